// Develop page controls, in the order the paint draws them, and its paint
// section: the development at the first paint, then the image shown
// through the chosen colour operation.
#include "pages/develop/develop_page.h"

#include <array>
#include <optional>
#include <utility>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "image/plane_view.h"
#include "pages/develop/colour_operations.h"
#include "pages/develop/develop_steps.h"
#include "pages/develop/zoom_development.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

// Label codes; operation k's button is 120 + k (exchanges) or 150 + k - 6
// (reversals).
enum DevelopLabel : int {
  kTitle = 99,
  kSwapHeading = 100,
  kStayHeading = 110,
  kFirstExchange = 120,
  kReversalHeading = 140,
  kFirstReversalCode = 150,
  kKeep = 188,
  kSave = 130,
};

// The image from before the development waits in slot 2 for the way back
// to the Map page; the page's own keep is slot 4.

constexpr int kButtonWidth = 90;
constexpr int kButtonStep = 26;
constexpr int kExchangeTop = 112;
constexpr int kReversalTop = 288;

constexpr int kIntroductionComment = 9;
constexpr std::array<TopicComment<DevelopTopic>, 5> kTopicComments = {{
    {DevelopTopic::ResetMark, 47, 47},
    {DevelopTopic::Keep, 49, 49},
    {DevelopTopic::Save, 50, 50},
    {DevelopTopic::Exchanges, 51, 51},
    {DevelopTopic::Reversals, 52, 52},
}};

using Make = Rows<DevelopPageState>;
using Row = Make::Row;

void ShowIntroduction(PageContext& c, DevelopPageState&) {
  c.shared.PageCommentRequest = CommentRequest::DevelopIntroduction;
}
void ResetByMark(PageContext& c, DevelopPageState& develop) {
  ResetDevelopByMark(develop, c.shared);
}
template <int Operation>
void ChooseOperation(PageContext&, DevelopPageState& develop) {
  SelectColourOperation(develop, Operation);
}
template <int Operation>
bool OperationPressed(const SharedState&, const DevelopPageState& develop) {
  return develop.DevelopOperation == Operation;
}
void RequestKeep(PageContext& c, DevelopPageState& develop) {
  c.shared.KeepRequest = true;
  develop.DevelopCommentSelector = DevelopTopic::Keep;
}
void RequestSave(PageContext& c, DevelopPageState& develop) {
  c.shared.SaveAsRequest = true;
  develop.DevelopCommentSelector = DevelopTopic::Save;
}

// The buttons are hit from x 8, four pixels inside their box.
constexpr Row Button(int code, std::string_view ja, std::string_view en, int y, ColorRef color,
                     Row::Action action) {
  return AfterCanvas(Make::Label(code, ja, en, 4, y, kButtonWidth, color)
                         .Hits({8, y, 92, y + kLabelHeight})
                         .Does(action));
}

template <int Operation>
constexpr Row OperationButton() {
  constexpr bool exchange = Operation < kFirstReversal;
  constexpr int slot = exchange ? Operation : Operation - kFirstReversal;
  constexpr std::string_view label = kColourOperations[Operation].label;
  return Button((exchange ? kFirstExchange : kFirstReversalCode) + slot, label, label,
                (exchange ? kExchangeTop : kReversalTop) + kButtonStep * slot,
                exchange ? Rgb(200, 200, 100) : Rgb(100, 200, 100), ChooseOperation<Operation>)
      .PressedWhen(OperationPressed<Operation>);
}

// The page draws its controls once the canvas is shown.
const Row kDevelopControls[] = {
    AfterCanvas(Make::Label(kTitle, "[ 現像 ]", "[DEVELOP]", 2, 10, 84, kWhite)
                    .Hits({4, 0, 92, 30})
                    .Does(ShowIntroduction)),
    AfterCanvas(Make::Mark(10, 30, 2, {8, 30, 92, 60}, ResetByMark)),
    AfterCanvas(
        Make::Label(kSwapHeading, "◇ 色の変換", "swap colors", 4, 69, kButtonWidth, kWhite)),
    AfterCanvas(Make::Heading(kStayHeading, "[・]は無変換", "[・] stay", 4, 90, kButtonWidth)),
    OperationButton<0>(),
    OperationButton<1>(),
    OperationButton<2>(),
    OperationButton<3>(),
    OperationButton<4>(),
    OperationButton<5>(),
    AfterCanvas(
        Make::Heading(kReversalHeading, "(・)は反転", "(・)reversal", 4, 268, kButtonWidth)),
    OperationButton<6>(),
    OperationButton<7>(),
    OperationButton<8>(),
    OperationButton<9>(),
    OperationButton<10>(),
    OperationButton<11>(),
    OperationButton<12>(),
    Button(kKeep, "決定 KEEP4", "Set KEEP4", 496, Rgb(0, 220, 220), RequestKeep),
    Button(kSave, "決定保存", "Set Save", 522, Rgb(220, 220, 40), RequestSave),
};

// The development is the history's next step: the area it kept, on the
// picture as the canvas showed it before.
void RecordDevelopment(PlaneHistories& histories, const DevelopmentSettings& settings) {
  const History& before = histories.work;
  if (!before || before->end) return;
  constexpr int kFourfold = 4;
  const int zoom = settings.viewScale == kFourfold ? kFourfold : 1;
  if (std::optional<RecipeStep> step =
          DevelopAreaStep(DevelopedArea(settings), CanvasPictureOf(*before), zoom)) {
    histories.Step(std::move(*step));
  }
}

void DevelopOrStore(PagePaint& paint, DevelopPageState& develop) {
  const SharedState& s = paint.shared;
  if (develop.DevelopRequest) {
    const DevelopmentSettings settings{s.viewArea, s.ViewScale, s.LastPictureHeight};
    ZoomDevelopment(paint.planes, paint.CanvasPixels(), settings);
    RecordDevelopment(paint.planes.histories, settings);
    develop.DevelopRequest = false;
  } else {
    StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  }
}

// A keep or a save takes the image as shown into the planes: once per
// paint, however many of the two were asked for, the operation becomes a
// step. Operation 0 shows the image as it is.
void RecordShownOperation(PagePaint& paint, const DevelopPageState& develop) {
  const SharedState& s = paint.shared;
  if (!develop.DevelopOperationOn || develop.DevelopOperation == 0) return;
  if (!s.KeepRequest && !s.SaveAsRequest) return;
  paint.planes.histories.Step(DevelopColourStep(develop.DevelopOperation));
}

// The operation changes only what is shown; the working image stays.
void ShowThroughOperation(PagePaint& paint, const DevelopPageState& develop) {
  if (!develop.DevelopOperationOn) return;
  ColourOperation(ViewOf(std::as_const(paint.planes.work)), develop.DevelopOperation,
                  paint.CanvasPixels());
  paint.ShowCanvas();
}

void DrawDevelopComments(PagePaint& paint, DevelopPageState& develop) {
  SharedState& s = paint.shared;
  if (TakeCommentRequest(s, CommentRequest::DevelopIntroduction)) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
  }
  DrawTopicComment<DevelopTopic>(paint.painter, kTopicComments,
                                 std::exchange(develop.DevelopCommentSelector, DevelopTopic::None),
                                 s.UiLanguage);
}

}  // namespace

void DevelopReset(PageContext& context, DevelopPageState& develop) {
  ResetDevelopOnEntry(develop, context.shared);
  context.links.RequestMapViewAreaComment();
}

void EnterDevelopPage(PageContext& context, DevelopPageState& develop, int /*from*/) {
  // The image before the development is kept for the way back to the Map page.
  WriteKeepSlot(context.Keeps(), kMapSourceSlot, KeepSource::WorkPlanes, {}, context.planes,
                context.shared.ViewScale);
  DevelopReset(context, develop);
  develop.DevelopRequest = true;
}

std::span<const ControlRow<DevelopPageState>> DevelopPageControls() {
  return kDevelopControls;
}

void PaintDevelopPage(PagePaint& paint, DevelopPageState& develop) {
  paint.shared.ImageTop = kCanvasTop;
  DevelopOrStore(paint, develop);
  paint.ShowCanvas();
  DrawRows<DevelopPageState>(paint, develop, kDevelopControls, DrawPhase::AfterCanvas);
  ShowThroughOperation(paint, develop);
  // What is kept or saved is the image as shown, operation included.
  RecordShownOperation(paint, develop);
  ServeKeepAndSaveRequests(paint, kKeyeEntrySlot);
  DrawTabRow(paint);
  DrawDevelopComments(paint, develop);
}

bool ClickDevelopPage(PageContext& context, DevelopPageState& develop, int x, int y) {
  return ClickControls<DevelopPageState>(context, develop, kDevelopControls, x, y);
}

}  // namespace korvel
