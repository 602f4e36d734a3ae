// Map page controls, in the order a click tests them, and its paint section.
#include "pages/map/map_page.h"

#include <array>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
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

// Help comment numbers: the introduction, then per selector the Japanese
// and the English text (the same number where one text serves both).
constexpr int kIntroductionComment = 8;
struct CommentPair {
  int japanese;
  int english;
};
constexpr std::array<CommentPair, 6> kSelectorComments = {{
    {0, 0},
    {38, 39},
    {40, 41},
    {42, 43},
    {44, 45},
    {46, 46},
}};

void ShowIntroduction(PageContext& c, MapPageState&) {
  c.shared.PageCommentRequest = kPageMap;
}
void ResetByMark(PageContext& c, MapPageState& map) {
  ResetMapByMark(map, c.shared);
}
// The dialog runs at the next paint; the picture then loaded is kept as
// slot 2, which this page takes up as the working image.
void GetImage(PageContext& c, MapPageState&) {
  c.shared.OpenRequest = 1;
  c.shared.KeepSelector = kMapSourceSlot;
}
void ViewAreaComment(PageContext&, MapPageState& map) {
  map.MapCommentSelector = kMapCommentViewArea;
}
void ChooseFourfold(PageContext& c, MapPageState& map) {
  c.shared.ViewScale = 4;
  map.MapCommentSelector = kMapCommentViewArea;
}
void FineMoveComment(PageContext&, MapPageState& map) {
  map.MapCommentSelector = kMapCommentFineMove;
}
template <int Direction>
void FineMove(PageContext& c, MapPageState& map) {
  c.shared.FineMoveRequest = Direction;
  map.MapCommentSelector = kMapCommentFineMove;
}
void Act(PageContext& c, MapPageState&) {
  c.links.EnterPage(c, kPageDevelop);
}
void RequestKeep(PageContext& c, MapPageState& map) {
  c.shared.KeepRequest = 1;
  map.MapCommentSelector = kMapCommentKeep;
}
void ToggleColourList(PageContext& c, MapPageState& map) {
  c.shared.ColourListShown = c.shared.ColourListShown == 0 ? 1 : 0;
  map.MapCommentSelector = kMapCommentFrameColour;
}

bool FourfoldPressed(const SharedState& s, const MapPageState&) {
  return s.ViewScale == 4;
}

// A boxed control in the paint's current font and the default text colour.
constexpr ControlRow<MapPageState> Button(int code, std::string_view ja, std::string_view en, int x,
                                          int y, int width, ColorRef color,
                                          void (*action)(PageContext&, MapPageState&),
                                          bool (*pressed)(const SharedState&,
                                                          const MapPageState&) = nullptr) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .color = color,
          .pressed = pressed,
          .action = action};
}

// A factor this page does not offer: box and text in the inactive grey.
constexpr ControlRow<MapPageState> Inactive(int code, std::string_view text, int x, int y) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = x,
          .y = y,
          .width = kSmallWidth,
          .color = kInactiveGrey,
          .textColor = kInactiveGrey};
}

constexpr ControlRow<MapPageState> Heading(int code, std::string_view ja, std::string_view en,
                                           int x, int y, int width,
                                           void (*action)(PageContext&, MapPageState&),
                                           LabelFont font = LabelFont::Current) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .font = font,
          .action = action};
}

const std::array<ControlRow<MapPageState>, 20> kMapControls = {{
    {.code = kTitle,
     .japanese = "[マップ]",
     .english = "[ MAP ]",
     .x = 4,
     .y = 4,
     .hit = {4, 0, 92, 30},
     .action = ShowIntroduction},
    {.code = kResetMarkCode,
     .x = 10,
     .y = 30,
     .hit = {4, 30, 92, 60},
     .action = ResetByMark,
     .markUnit = 6,
     .markVariant = 1},
    Button(kGetImage, "画像呼出", "get image", 4, 66, 88, Rgb(80, 160, 240), GetImage),
    Heading(kViewAreaHeading, "視野(窓)", "view area", 4, 98, 88, ViewAreaComment),
    Inactive(kScale1, "× 1", 4, 118),
    Inactive(kScale2, "× 2", 4, 144),
    Button(kScale4, "× 4", "× 4", kRightHalfX, 144, kSmallWidth, Rgb(128, 180, 192), ChooseFourfold,
           FourfoldPressed),
    Inactive(kScale8, "× 8", 4, 170),
    Inactive(kScale16, "×16", kRightHalfX, 170),
    Inactive(kScale32, "×32", 4, 196),
    Inactive(kScale64, "×64", kRightHalfX, 196),
    Heading(kFineMoveHeading, "微動", "fine move", 4, 228, 88, FineMoveComment),
    Button(kUp, " ↑", " ↑", 4, 248, kSmallWidth, Rgb(192, 212, 64), FineMove<kFineMoveUp>),
    Button(kDown, " ↓", " ↓", kRightHalfX, 248, kSmallWidth, Rgb(188, 212, 72),
           FineMove<kFineMoveDown>),
    Button(kLeft, " ←", " ←", 4, 274, kSmallWidth, Rgb(180, 212, 80), FineMove<kFineMoveLeft>),
    Button(kRight, " →", " →", kRightHalfX, 274, kSmallWidth, Rgb(172, 212, 88),
           FineMove<kFineMoveRight>),
    Heading(kZoomHeading, "拡大クッキリン", "zoom smoothly", 2, 306, 96, nullptr,
            LabelFont::Height12),
    Button(kAct, "　実　行", "　act", 4, 326, 88, Rgb(240, 255, 0), Act),
    Button(kKeep, "像 KEEP3", "  KEEP3", 4, 472, 88, Rgb(0, 220, 220), RequestKeep),
    Button(kFrameColourButton, "窓枠の色", "color(□)", 4, 498, 88, Rgb(192, 192, 64),
           ToggleColourList),
}};

void TakeUpReturnSlot(PagePaint& paint) {
  SharedState& s = paint.shared;
  if (s.KeepSelector == kMapSourceSlot) {
    ReadKeepSlot(paint.Keeps(), kMapSourceSlot, paint.planes);
    s.KeepSelector = kNoKeepSelector;
  }
  if (s.MapReturnFlag == 1) {
    ReadKeepSlot(paint.Keeps(), kMapSourceSlot, paint.planes);
    s.MapReturnFlag = 0;
  }
}

void ShowAreaAndFrame(PagePaint& paint, const MapPageState& map) {
  SharedState& s = paint.shared;
  ViewAreaUpdate(s.viewArea, s.FineMoveRequest, s.ViewScale, s.SourceWidth, s.SourceHeight);
  if (s.ColourListShown == 1) FrameColourList(paint.painter, paint.language());
  ViewFrame(paint.painter, s.viewArea, FrameColourOf(map.FrameColour));
}

// The shown image (without the frame, which is drawn on the window only)
// becomes the working image before it is kept or saved.
void ServeKeepAndSave(PagePaint& paint) {
  ServeKeepRequest(paint, paint.shared.KeepRequest, kMapKeepSlot);
  ServeSaveRequest(paint, paint.shared.SaveAsRequest);
}

void DrawMapComments(PagePaint& paint, MapPageState& map) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest == kPageMap) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  const int selector = map.MapCommentSelector;
  if (selector > 0 && selector < static_cast<int>(kSelectorComments.size())) {
    const CommentPair& pair = kSelectorComments[selector];
    DrawHelpComment(paint.painter, s.UiLanguage == Language::English ? pair.english : pair.japanese,
                    s.UiLanguage);
  }
  map.MapCommentSelector = kMapCommentNone;
}

}  // namespace

void MapReset(PageContext& context, MapPageState& map) {
  ResetMapOnEntry(map, context.shared);
}

void EnterMapPage(PageContext& context, MapPageState& map, int from) {
  MapReset(context, map);
  // Back from the Develop page the image kept before the development returns.
  if (from == kPageDevelop) context.shared.MapReturnFlag = 1;
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<MapPageState>> MapPageControls() {
  return kMapControls;
}

void PaintMapPage(PagePaint& paint, MapPageState& map) {
  paint.shared.ImageTop = kCanvasTop;
  DrawControls<MapPageState>(paint, map, kMapControls,
                             {kTitle, kResetMarkCode, kGetImage, kViewAreaHeading, kScale1, kScale2,
                              kScale4, kScale8, kScale16, kScale32, kScale64, kFineMoveHeading, kUp,
                              kDown, kLeft, kRight, kAct, kKeep, kFrameColourButton});
  TakeUpReturnSlot(paint);
  ShowWorkPlanes(paint);
  ShowAreaAndFrame(paint, map);
  ServeKeepAndSave(paint);
  DrawTabRow(paint);
  DrawControls<MapPageState>(paint, map, kMapControls, {kZoomHeading});
  DrawMapComments(paint, map);
}

// The controls first, then the rows of the frame colour list (which answer
// whether or not the list is shown), then the picture.
bool ClickMapPage(PageContext& context, MapPageState& map, int x, int y) {
  if (ClickControls<MapPageState>(context, map, kMapControls, x, y)) return true;
  if (const int row = FrameColourListRowAt(x, y); row >= 0) {
    map.FrameColour = row;
    map.MapCommentSelector = kMapCommentFrameColour;
    return true;
  }
  if (OnMapPicture(x, y)) {
    CentreViewAreaOnClick(context.shared.viewArea, x, y);
    return true;
  }
  return false;
}

}  // namespace korvel
