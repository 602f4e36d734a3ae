// Develop page controls, in the order a click tests them, and its paint
// section: the development at the first paint, then the image shown
// through the chosen colour operation.
#include "pages/develop/develop_page.h"

#include <array>
#include <utility>

#include "image/bmp_files.h"
#include "image/keep_slots.h"
#include "image/plane_view.h"
#include "pages/develop/colour_operations.h"
#include "pages/develop/zoom_development.h"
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
// The Map page's view-area comment, shown once when it is next painted.
constexpr int kMapViewAreaComment = 1;

constexpr int kButtonWidth = 90;
constexpr int kButtonStep = 26;
constexpr int kExchangeTop = 112;
constexpr int kReversalTop = 288;

constexpr int kIntroductionComment = 9;
constexpr std::array<int, 7> kSelectorComments = {0, 47, 0, 49, 50, 51, 52};

void ShowIntroduction(PageContext& c, DevelopPageState&) {
  c.shared.PageCommentRequest = kPageDevelop;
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
  c.shared.KeepRequest = 1;
  develop.DevelopCommentSelector = kDevelopCommentKeep;
}
void RequestSave(PageContext& c, DevelopPageState& develop) {
  c.shared.SaveAsRequest = 1;
  develop.DevelopCommentSelector = kDevelopCommentSave;
}

constexpr ControlRow<DevelopPageState> Label(int code, std::string_view ja, std::string_view en,
                                             int y, BoxStyle box) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = kButtonWidth,
          .box = box};
}

// The buttons are hit from x 8, four pixels inside their box.
constexpr ControlRow<DevelopPageState> Button(int code, std::string_view ja, std::string_view en,
                                              int y, ColorRef color,
                                              void (*action)(PageContext&, DevelopPageState&),
                                              bool (*pressed)(const SharedState&,
                                                              const DevelopPageState&) = nullptr) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = kButtonWidth,
          .color = color,
          .pressed = pressed,
          .hit = {8, y, 92, y + kLabelHeight},
          .action = action};
}

template <int Operation>
constexpr ControlRow<DevelopPageState> OperationButton() {
  constexpr bool exchange = Operation < kFirstReversal;
  constexpr int slot = exchange ? Operation : Operation - kFirstReversal;
  constexpr std::string_view label = kColourOperations[Operation].label;
  return Button((exchange ? kFirstExchange : kFirstReversalCode) + slot, label, label,
                (exchange ? kExchangeTop : kReversalTop) + kButtonStep * slot,
                exchange ? Rgb(200, 200, 100) : Rgb(100, 200, 100), ChooseOperation<Operation>,
                OperationPressed<Operation>);
}

const std::array<ControlRow<DevelopPageState>, 20> kDevelopControls = {{
    {.code = kTitle,
     .japanese = "[ 現像 ]",
     .english = "[DEVELOP]",
     .x = 2,
     .y = 10,
     .width = 84,
     .hit = {4, 0, 92, 30},
     .action = ShowIntroduction},
    {.code = kResetMarkCode,
     .x = 10,
     .y = 30,
     .hit = {8, 30, 92, 60},
     .action = ResetByMark,
     .markUnit = 6,
     .markVariant = 2},
    Label(kSwapHeading, "◇ 色の変換", "swap colors", 69, BoxStyle::Raised),
    Label(kStayHeading, "[・]は無変換", "[・] stay", 90, BoxStyle::Heading),
    OperationButton<0>(),
    OperationButton<1>(),
    OperationButton<2>(),
    OperationButton<3>(),
    OperationButton<4>(),
    OperationButton<5>(),
    Label(kReversalHeading, "(・)は反転", "(・)reversal", 268, BoxStyle::Heading),
    OperationButton<6>(),
    OperationButton<7>(),
    OperationButton<8>(),
    OperationButton<9>(),
    OperationButton<10>(),
    OperationButton<11>(),
    OperationButton<12>(),
    Button(kKeep, "決定 KEEP4", "Set KEEP4", 496, Rgb(0, 220, 220), RequestKeep),
    Button(kSave, "決定保存", "Set Save", 522, Rgb(220, 220, 40), RequestSave),
}};

void DevelopOrStore(PagePaint& paint) {
  SharedState& s = paint.shared;
  if (s.DevelopRequest == 1) {
    ZoomDevelopment(paint.planes, paint.CanvasPixels(),
                    {s.viewArea, s.ViewScale, s.LastPictureHeight});
    s.DevelopRequest = 0;
  } else {
    StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  }
}

// The operation changes only what is shown; the working image stays.
void ShowThroughOperation(PagePaint& paint, const DevelopPageState& develop) {
  if (develop.DevelopOperationOn != 1) return;
  ColourOperation(ViewOf(std::as_const(paint.planes.work)), develop.DevelopOperation,
                  paint.CanvasPixels());
  paint.ShowCanvas();
}

// Keeping or saving makes the image as shown, operation included, the
// working image.
void ServeKeepAndSave(PagePaint& paint) {
  ServeKeepRequest(paint, paint.shared.KeepRequest, kKeyeEntrySlot);
  ServeSaveRequest(paint, paint.shared.SaveAsRequest);
}

void DrawDevelopComments(PagePaint& paint, DevelopPageState& develop) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest == kPageDevelop) {
    DrawHelpComment(paint.painter, kIntroductionComment, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  const int selector = develop.DevelopCommentSelector;
  if (selector > 0 && selector < static_cast<int>(kSelectorComments.size()) &&
      kSelectorComments[selector] != 0) {
    DrawHelpComment(paint.painter, kSelectorComments[selector], s.UiLanguage);
  }
  develop.DevelopCommentSelector = kDevelopCommentNone;
}

}  // namespace

void DevelopReset(PageContext& context, DevelopPageState& develop) {
  ResetDevelopOnEntry(develop, context.shared);
  context.links.RequestMapComment(kMapViewAreaComment);
}

void EnterDevelopPage(PageContext& context, DevelopPageState& develop, int /*from*/) {
  // The image before the development is kept for the way back to the Map page.
  WriteKeepSlot(context.Keeps(), kMapSourceSlot, KeepSource::WorkPlanes, {}, context.planes,
                context.shared.ViewScale);
  DevelopReset(context, develop);
  context.shared.DevelopRequest = 1;
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<DevelopPageState>> DevelopPageControls() {
  return kDevelopControls;
}

void PaintDevelopPage(PagePaint& paint, DevelopPageState& develop) {
  paint.shared.ImageTop = kCanvasTop;
  DevelopOrStore(paint);
  paint.ShowCanvas();
  DrawControls<DevelopPageState>(paint, develop, kDevelopControls,
                                 {kTitle,
                                  kResetMarkCode,
                                  kSwapHeading,
                                  kStayHeading,
                                  kFirstExchange,
                                  kFirstExchange + 1,
                                  kFirstExchange + 2,
                                  kFirstExchange + 3,
                                  kFirstExchange + 4,
                                  kFirstExchange + 5,
                                  kReversalHeading,
                                  kFirstReversalCode,
                                  kFirstReversalCode + 1,
                                  kFirstReversalCode + 2,
                                  kFirstReversalCode + 3,
                                  kFirstReversalCode + 4,
                                  kFirstReversalCode + 5,
                                  kFirstReversalCode + 6,
                                  kKeep,
                                  kSave});
  ShowThroughOperation(paint, develop);
  ServeKeepAndSave(paint);
  DrawTabRow(paint);
  DrawDevelopComments(paint, develop);
}

bool ClickDevelopPage(PageContext& context, DevelopPageState& develop, int x, int y) {
  return ClickControls<DevelopPageState>(context, develop, kDevelopControls, x, y);
}

}  // namespace korvel
