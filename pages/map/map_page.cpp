// Map page controls, in the order the paint draws them, and its paint
// section.
#include "pages/map/map_page.h"

#include <array>
#include <utility>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

// Label codes.
enum MapLabel : int {
  kTitle = 99,
  kGetImage = 0,
  kViewAreaHeading = 1,
  kScale1 = 2,
  kScale2 = 3,
  kScale4 = 4,
  kScale8 = 5,
  kScale16 = 6,
  kScale32 = 7,
  kScale64 = 8,
  kFineMoveHeading = 9,
  kUp = 10,
  kDown = 11,
  kLeft = 12,
  kRight = 13,
  kZoomHeading = 40,
  kAct = 50,
  kKeep = 88,
  kFrameColourButton = 14,
};

// The picture fetched by "get image" and the image from before a
// development pass through slot 2; the page's own keep is slot 3.

constexpr ColorRef kInactiveGrey = Rgb(220, 220, 220);
constexpr int kSmallWidth = 41;
constexpr int kRightHalfX = 51;

constexpr int kIntroductionComment = 8;
constexpr std::array<TopicComment<MapTopic>, 5> kTopicComments = {{
    {MapTopic::ViewArea, 38, 39},
    {MapTopic::FineMove, 40, 41},
    {MapTopic::Keep, 42, 43},
    {MapTopic::FrameColour, 44, 45},
    {MapTopic::ResetMark, 46, 46},
}};

using Make = Rows<MapPageState>;
using Row = Make::Row;

void ShowIntroduction(PageContext& c, MapPageState&) {
  c.shared.PageCommentRequest = CommentRequest::MapIntroduction;
}
void ResetByMark(PageContext& c, MapPageState& map) {
  ResetMapByMark(map, c.shared);
}
// The dialog runs at the next paint; the picture then loaded is kept as
// slot 2, which this page takes up as the working image.
void GetImage(PageContext& c, MapPageState&) {
  c.shared.OpenRequest = true;
  c.shared.KeepSelector = kMapSourceSlot;
}
template <MapTopic Topic>
void Explain(PageContext&, MapPageState& map) {
  map.MapCommentSelector = Topic;
}
void ChooseFourfold(PageContext& c, MapPageState& map) {
  c.shared.ViewScale = 4;
  map.MapCommentSelector = MapTopic::ViewArea;
}
template <FineMove Direction>
void Move(PageContext& c, MapPageState& map) {
  c.shared.FineMoveRequest = Direction;
  map.MapCommentSelector = MapTopic::FineMove;
}
void Act(PageContext& c, MapPageState&) {
  c.links.EnterPage(c, kPageDevelop);
}
void RequestKeep(PageContext& c, MapPageState& map) {
  c.shared.KeepRequest = true;
  map.MapCommentSelector = MapTopic::Keep;
}
void ToggleColourList(PageContext& c, MapPageState& map) {
  c.shared.ColourListShown = !c.shared.ColourListShown;
  map.MapCommentSelector = MapTopic::FrameColour;
}

bool FourfoldPressed(const SharedState& s, const MapPageState&) {
  return s.ViewScale == 4;
}

// The rows of the frame colour list answer whether or not the list is shown.
void DrawColourList(PagePaint& paint, MapPageState&) {
  if (paint.shared.ColourListShown) FrameColourList(paint.painter, paint.language());
}
bool ClickColourList(PageContext&, MapPageState& map, int x, int y) {
  const int row = FrameColourListRowAt(x, y);
  if (row < 0) return false;
  map.FrameColour = row;
  map.MapCommentSelector = MapTopic::FrameColour;
  return true;
}
constexpr Rect kColourListArea{0, kFrameColourListTop, kFrameColourListRight,
                               FrameColourListRow(kFrameColourCount - 1).bottom};

// A click on the picture centres the view area there.
bool ClickPicture(PageContext& c, MapPageState&, int x, int y) {
  CentreViewAreaOnClick(c.shared.viewArea, x, y);
  return true;
}

// A boxed control in the paint's current font and the default text colour.
constexpr Row Button(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                     ColorRef color, Row::Action action) {
  return Make::Label(code, ja, en, x, y, width, color).Does(action);
}

// A factor this page does not offer: box and text in the inactive grey.
constexpr Row Inactive(int code, std::string_view text, int x, int y) {
  return Make::Greyed(code, text, text, x, y, kSmallWidth, kInactiveGrey);
}

const Row kMapControls[] = {
    Make::Label(kTitle, "[マップ]", "[ MAP ]", 4, 4, 88, kWhite)
        .Hits({4, 0, 92, 30})
        .Does(ShowIntroduction),
    Make::Mark(10, 30, 1, {4, 30, 92, 60}, ResetByMark),
    Button(kGetImage, "画像呼出", "get image", 4, 66, 88, Rgb(80, 160, 240), GetImage),
    Make::Heading(kViewAreaHeading, "視野(窓)", "view area", 4, 98)
        .Does(Explain<MapTopic::ViewArea>),
    Inactive(kScale1, "× 1", 4, 118),
    Inactive(kScale2, "× 2", 4, 144),
    Button(kScale4, "× 4", "× 4", kRightHalfX, 144, kSmallWidth, Rgb(128, 180, 192), ChooseFourfold)
        .PressedWhen(FourfoldPressed),
    Inactive(kScale8, "× 8", 4, 170),
    Inactive(kScale16, "×16", kRightHalfX, 170),
    Inactive(kScale32, "×32", 4, 196),
    Inactive(kScale64, "×64", kRightHalfX, 196),
    Make::Heading(kFineMoveHeading, "微動", "fine move", 4, 228).Does(Explain<MapTopic::FineMove>),
    Button(kUp, " ↑", " ↑", 4, 248, kSmallWidth, Rgb(192, 212, 64), Move<FineMove::Up>),
    Button(kDown, " ↓", " ↓", kRightHalfX, 248, kSmallWidth, Rgb(188, 212, 72),
           Move<FineMove::Down>),
    Button(kLeft, " ←", " ←", 4, 274, kSmallWidth, Rgb(180, 212, 80), Move<FineMove::Left>),
    Button(kRight, " →", " →", kRightHalfX, 274, kSmallWidth, Rgb(172, 212, 88),
           Move<FineMove::Right>),
    Button(kAct, "　実　行", "　act", 4, 326, 88, Rgb(240, 255, 0), Act),
    Button(kKeep, "像 KEEP3", "  KEEP3", 4, 472, 88, Rgb(0, 220, 220), RequestKeep),
    Button(kFrameColourButton, "窓枠の色", "color(□)", 4, 498, 88, Rgb(192, 192, 64),
           ToggleColourList),
    Make::Widget(DrawColourList, kColourListArea, ClickColourList).DrawnAt(DrawPhase::AfterCanvas),
    Make::Widget(nullptr, kCanvasRect, ClickPicture),
    Make::Heading(kZoomHeading, "拡大クッキリン", "zoom smoothly", 2, 306, 96)
        .InFont(LabelFont::Height12)
        .DrawnAt(DrawPhase::AfterTabRow),
};

void TakeUpReturnSlot(PagePaint& paint, MapPageState& map) {
  SharedState& s = paint.shared;
  if (s.KeepSelector == kMapSourceSlot) {
    ReadKeepSlot(paint.Keeps(), kMapSourceSlot, paint.planes);
    s.KeepSelector = kNoKeepSelector;
  }
  if (map.MapReturnFlag) {
    ReadKeepSlot(paint.Keeps(), kMapSourceSlot, paint.planes);
    map.MapReturnFlag = false;
  }
}

// Both comments start at the same line and each clears only behind its own
// text, so one drawn over the other would read as a jumble. A topic asked for
// before the page was entered (the view area from the Develop page, the fine
// move from the Gamon page) is the more particular help: it is shown in place
// of the introduction, which is answered all the same.
void DrawMapComments(PagePaint& paint, MapPageState& map) {
  SharedState& s = paint.shared;
  const MapTopic topic = std::exchange(map.MapCommentSelector, MapTopic::None);
  const bool introduction = TakeCommentRequest(s, CommentRequest::MapIntroduction);
  if (topic != MapTopic::None) {
    DrawTopicComment<MapTopic>(paint.painter, kTopicComments, topic, s.UiLanguage);
  } else if (introduction) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  }
}

}  // namespace

void MapReset(PageContext& context, MapPageState& map) {
  ResetMapOnEntry(map, context.shared);
}

void EnterMapPage(PageContext& context, MapPageState& map, int from) {
  MapReset(context, map);
  // Back from the Develop page the image kept before the development returns.
  if (from == kPageDevelop) map.MapReturnFlag = true;
}

std::span<const ControlRow<MapPageState>> MapPageControls() {
  return kMapControls;
}

void PaintMapPage(PagePaint& paint, MapPageState& map) {
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawRows<MapPageState>(paint, map, kMapControls, DrawPhase::BeforeCanvas);
  TakeUpReturnSlot(paint, map);
  ShowWorkPlanes(paint);
  ViewAreaUpdate(s.viewArea, s.FineMoveRequest, s.ViewScale, s.SourceWidth, s.SourceHeight);
  DrawRows<MapPageState>(paint, map, kMapControls, DrawPhase::AfterCanvas);
  ViewFrame(paint.painter, s.viewArea, FrameColourOf(map.FrameColour));
  // The frame is on the window only: what is kept or saved is the picture.
  ServeKeepAndSaveRequests(paint, kMapKeepSlot);
  DrawTabRow(paint);
  DrawRows<MapPageState>(paint, map, kMapControls, DrawPhase::AfterTabRow);
  DrawMapComments(paint, map);
}

bool ClickMapPage(PageContext& context, MapPageState& map, int x, int y) {
  return ClickControls<MapPageState>(context, map, kMapControls, x, y);
}

}  // namespace korvel
