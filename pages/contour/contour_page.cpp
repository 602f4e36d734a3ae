// Contour page controls, in the order the paint draws them, and its paint
// section.
#include "pages/contour/contour_page.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "image/canvas_picture.h"
#include "image/keep_slots.h"
#include "pages/contour/contour_steps.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/range_panel.h"
#include "ui/tab_bar.h"
#include "ui/widget_rows.h"

namespace korvel {
namespace {

constexpr ColorRef kRangeColor = Rgb(128, 180, 192);
constexpr ColorRef kAppointColor = Rgb(200, 200, 40);
constexpr ColorRef kStepColor = Rgb(180, 255, 140);
constexpr ColorRef kOperationColor = Rgb(255, 200, 220);
constexpr GrayBelt kBelt{.y0 = 154, .color = kRangeColor, .gap = 8};
constexpr DiamondSwitch kStepSwitch{78, 249, kStepColor};
constexpr Rect kColourBar{8, 314, 78, 334};  // drawn from x 8, hit from x 2
// Passed with the introduction request to DrawCalculatorPageComments at the end of the paint.
constexpr int kIntroductionComment = 11;
// The keypad sits lower than the Filter page's; its label is never drawn lit.
constexpr KeypadLayout kContourKeypad{.labelY = 523,
                                      .labelHitLeft = 4,
                                      .digitRowY = {549, 569, 589},
                                      .zeroRowY = 609,
                                      .operatorRowY = 629,
                                      .labelShowsLit = false,
                                      .entryX = 74,
                                      .entryY = 609};

// Topic k is help comment 63 + k.
constexpr std::array<TopicComment<ContourTopic>, 10> kTopicComments = {{
    {ContourTopic::Reset, 64, 64},
    {ContourTopic::SetArea, 65, 65},
    {ContourTopic::Appoint, 66, 66},
    {ContourTopic::Belt, 67, 67},
    {ContourTopic::Range, 68, 68},
    {ContourTopic::Step, 69, 69},
    {ContourTopic::ColourType, 70, 70},
    {ContourTopic::Operation, 71, 71},
    {ContourTopic::Save, 72, 72},
    {ContourTopic::Keep, 73, 73},
}};

// Label codes of the page's table.
enum ContourCode : int {
  kSetAreaHeading = 98,
  kRangeCaption = 111,
  kFromBox = 42,
  kToBox = 43,
  kStepHeading = 46,
  kStepBox = 45,
  kColourHeading = 110,
  kNextColourType = 120,
  kBarCaption = 115,
  kOperationHeading = 48,
  kLimitArea = 40,
  kScan = 41,
  kClear = 49,
  kSaveHeading = 92,
  kKeep = 91,
};

using Panel = RangePanel<ContourPageState, &ContourPageState::contour>;
using Make = Panel::Make;
using Row = Panel::Row;

// The selector is read once by DrawCalculatorPageComments at the end of PaintContourPage.
void Topic(ContourPageState& page, ContourTopic topic) {
  page.ContourCommentSelector = topic;
}
// Each topic gets its own instantiation, so a row can name a plain action with no captured state.
template <ContourTopic Value>
void Explain(PageContext&, ContourPageState& page) {
  Topic(page, Value);
}

// The title asks for the introduction through the shared comment request, not through the page's
// topic selector.
void ShowIntroduction(PageContext& c, ContourPageState&) {
  c.shared.PageCommentRequest = CommentRequest::ContourIntroduction;
}

// Both marks: the range, step and operation start again; the colour type
// and the appointing flag stay.
void FullReset(PageContext& c, ContourPageState& page) {
  // ResetContour also clears the appointment in the shared read-out. The keypad then goes dark,
  // since no box is selected any more.
  ResetContour(page.contour, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = false;
  Topic(page, ContourTopic::Reset);
}

void AppointSwitch(PageContext& c, ContourPageState& page) {
  // The last read gray stays, so it enters the fresh range at once.
  ToggleAppoint(c.shared.Appointment, false);
  // The topic changes only when appointing is switched on. Switching it off leaves the earlier
  // topic in place.
  if (c.shared.Appointment.appointing) Topic(page, ContourTopic::Appoint);
}

// Choosing a value for the calculator switches the contours off until an
// operation is chosen again.
void SelectValue(ContourPageState& page, int selected, ContourTopic topic) {
  page.contour.range.selectedValue = selected;
  page.contour.operation = kContourOff;
  Topic(page, topic);
}

void SelectFrom(PageContext& c, ContourPageState& page) {
  SelectValue(page, kSelectedF, ContourTopic::Range);
  // The from and to boxes light the calculator. Choosing the step box leaves CalculatorLit as it
  // was.
  c.shared.calculator.CalculatorLit = true;
}
void SelectTo(PageContext& c, ContourPageState& page) {
  SelectValue(page, kSelectedT, ContourTopic::Range);
  c.shared.calculator.CalculatorLit = true;
}
void SelectStep(PageContext&, ContourPageState& page) {
  SelectValue(page, kSelectedDrawStep, ContourTopic::Step);
}

void StepClick(PageContext&, ContourPageState& page, int direction) {
  // Clearing the selection means no box matches, so a later calculator entry no longer goes into
  // drawStep while the switch changes it.
  page.contour.range.selectedValue = kSelectedNone;
  if (direction > 0) {
    StepUp(page.contour.drawStep);
  } else {
    StepDown(page.contour.drawStep);
  }
  Topic(page, ContourTopic::Step);
}

void NextType(PageContext&, ContourPageState& page) {
  page.contour.colourType = NextColourType(page.contour.colourType);
  Topic(page, ContourTopic::ColourType);
}

void LimitAreaClick(PageContext&, ContourPageState& page) {
  page.contour.operation = kContourLimitArea;
  Topic(page, ContourTopic::Operation);
}

void ScanClick(PageContext&, ContourPageState& page) {
  page.contour.operation = kContourScan;
  // Each click moves on one level. The counter is wrapped at paint time in DrawContours, not here.
  ++page.contour.scanCounter;
  Topic(page, ContourTopic::Operation);
}

void ClearClick(PageContext&, ContourPageState& page) {
  // Clear sets no topic and leaves scanCounter alone, so the next scan click carries on from the
  // following level.
  page.contour.operation = kContourOff;
}

void KeepClick(PageContext& c, ContourPageState& page) {
  // The flag is read during the next paint, first by RecordKeptContours and then by
  // ServeKeepRequest.
  c.shared.KeepRequest = true;
  Topic(page, ContourTopic::Keep);
}

bool StepSelected(const SharedState&, const ContourPageState& page) {
  return page.contour.range.selectedValue == kSelectedDrawStep;
}
bool LimitAreaOn(const SharedState&, const ContourPageState& page) {
  return page.contour.operation == kContourLimitArea;
}
bool ScanOn(const SharedState&, const ContourPageState& page) {
  return page.contour.operation == kContourScan;
}

std::string StepText(const SharedState& s, const ContourPageState& page) {
  // Pick chooses the Japanese or English word by UiLanguage. The step value is added after it.
  return std::string(Pick(s.UiLanguage, "飛値", "step")) +
         FormatValue(ValueFormat::SpaceWidth2, page.contour.drawStep);
}
std::string ScanText(const SharedState& s, const ContourPageState& page) {
  // The label shows the gray of the scan's level from ScanLabelValue, for example "scan  26".
  return std::string(Pick(s.UiLanguage, "SCAN ", " scan ")) +
         FormatValue(ValueFormat::Width3, ScanLabelValue(page.contour));
}

// The read-out in the page's current font, each value in its own colour.
const AppointReadoutLayout kReadoutLayout{
    .red = {.code = 61, .x = 4, .y = 108, .width = 30, .textColor = Rgb(255, 0, 0)},
    .green = {.code = 62, .x = 34, .y = 108, .width = 30, .textColor = Rgb(0, 255, 0)},
    .blue = {.code = 63, .x = 64, .y = 108, .width = 30, .textColor = Rgb(0, 0, 255)},
    .caption = {.code = 64, .x = 4, .y = 128, .width = 54, .textColor = kReadoutGrayText},
    .gray = {.code = 65, .x = 64, .y = 128, .width = 30, .textColor = kReadoutGrayText},
};

void DrawColourBar(PagePaint& paint, ContourPageState& page) {
  const int colourType = page.contour.colourType;
  // Each column is a one-pixel vertical line from x 8 upward. Type 1 gives 65 columns and the
  // other types 64, and column j is coloured at gradation position 4j.
  for (int j = 0; j < ColourBarColumns(colourType); ++j) {
    paint.painter.SelectPen(1, ColourBarColour(colourType, j));
    paint.painter.MoveTo(kColourBar.left + j, kColourBar.top);
    paint.painter.LineTo(kColourBar.left + j, kColourBar.bottom);
  }
}

// A calculator entry goes to the selected f, t or draw step; the range and
// the step are then tidied.
void DrawCalculatorEntryRow(PagePaint& paint, ContourPageState& page) {
  ContourState& contour = page.contour;
  const int selected = contour.range.selectedValue;
  // Each box pairs the value it writes with whether it is selected. At most one of the three tests
  // can hold at a time.
  const std::array<CalcTarget, 3> boxes = {{{selected == kSelectedF, &contour.range.f},
                                            {selected == kSelectedT, &contour.range.t},
                                            {selected == kSelectedDrawStep, &contour.drawStep}}};
  // The tidy step handed over runs NormaliseContourRange on the contour's own range and draw step.
  const CalcPaintOutcome outcome = CalculatorPaintStep(paint.shared.calculator, boxes, [&contour] {
    NormaliseContourRange(contour.range, contour.drawStep);
  });
  DrawCalculatorEntry(paint.painter, kContourKeypad, outcome);
}

// A click on the belt itself, not on its middle mark, explains the belt.
bool ClickBelt(PageContext& c, ContourPageState& page, int x, int y) {
  const BeltClick belt = ClickGrayBelt(kBelt, page.contour.range, c.shared.Appointment, x, y);
  // Returning false reports that the click missed the belt.
  if (belt == BeltClick::Missed) return false;
  // A click on the middle mark is still taken, but it does not change the help topic.
  if (belt != BeltClick::BeltMiddle) Topic(page, ContourTopic::Belt);
  return true;
}

constexpr Row Button(int code, std::string_view ja, std::string_view en, int y, ColorRef color,
                     Row::Action action) {
  // Every button sits at x 4 and is 88 pixels wide. Only the code, the texts, the y position, the
  // colour and the action differ.
  return Make::Label(code, ja, en, 4, y, 88, color).Does(action);
}

// Rows with no wrapper are drawn before the canvas, AfterCanvas rows after the canvas and its
// contours, and the two captions after the tab row. Because of this, the scan label and the step
// box show values that DrawContours may just have changed.
const Row kContourControls[] = {
    Panel::Title("[コンター]", "[CONTOUR]", ShowIntroduction),
    Make::Mark(2, 28, 8, {2, 28, 50, 58}, FullReset),
    Make::Mark(50, 28, 4, {50, 28, 98, 58}, FullReset),
    Button(kSetAreaHeading, "1)範囲指定", "1)set area", 62, kWhite, Explain<ContourTopic::SetArea>),
    Panel::AppointSwitch(82, 60, kAppointColor).Hits({4, 82, 92, 102}).Does(AppointSwitch),
    Make::Widget(Panel::DrawReadout<kReadoutLayout>, {2, 102, 98, 154})
        .Does(Explain<ContourTopic::Appoint>),
    Make::Heading(kStepHeading, "2)描写間隔", "2)draw step", 4, 229)
        .Does(Explain<ContourTopic::Step>),
    Make::Heading(kColourHeading, "3)配色", "3)color type", 4, 288)
        .Hits({4, 288, 92, 314})
        .Does(Explain<ContourTopic::ColourType>),
    Make::Label(kNextColourType, "↓", "↓", 78, 314, 20, Rgb(200, 200, 200)).Does(NextType),
    Make::Widget(DrawColourBar, {2, kColourBar.top, kColourBar.right, kColourBar.bottom})
        .Does(Explain<ContourTopic::ColourType>),
    Button(kOperationHeading, "4)操作", "4)operation", 353, kWhite,
           Explain<ContourTopic::Operation>),
    Button(kLimitArea, "制限全範囲", " limit area", 373, kOperationColor, LimitAreaClick)
        .PressedWhen(LimitAreaOn),
    Button(kClear, "　消　去", " clear", 425, kOperationColor, ClearClick),
    KeypadRow<ContourPageState, kContourKeypad>(),
    Make::Widget(DrawCalculatorEntryRow),
    // The canvas with its contours is shown; the range and step follow.
    AfterCanvas(Make::Widget(Panel::DrawBelt<kBelt>, GrayBeltLayout(kBelt).Area(), ClickBelt)),
    AfterCanvas(Panel::FromBox(kFromBox, 190, kRangeColor, SelectFrom)),
    AfterCanvas(Panel::Tilde(190)),
    AfterCanvas(Panel::ToBox(kToBox, 190, kRangeColor, SelectTo)),
    AfterCanvas(Make::Label(kStepBox, "", "", 4, 249, 72, kStepColor)
                    .PressedWhen(StepSelected)
                    .Does(SelectStep)
                    .ShowsText(StepText)),
    AfterCanvas(UpDownDiamondRow<ContourPageState, kStepSwitch, StepClick>()),
    AfterCanvas(Button(kScan, "", "", 399, kOperationColor, ScanClick)
                    .PressedWhen(ScanOn)
                    .ShowsText(ScanText)),
    AfterCanvas(
        Make::Heading(kSaveHeading, "5)保存", "5)save", 4, 464).Does(Explain<ContourTopic::Save>)),
    AfterCanvas(Button(kKeep, "決定KEEP6", "set KEEP6", 484, Rgb(20, 240, 200), KeepClick)),
    Panel::Caption(kRangeCaption, " min       Max", 176, 96).DrawnAt(DrawPhase::AfterTabRow),
    Panel::Caption(kBarCaption, " min    Max", 336, 66).DrawnAt(DrawPhase::AfterTabRow),
};

// "set KEEP6" takes the canvas, contours included, into the planes: the
// lines become the history's next step.
void RecordKeptContours(PagePaint& paint, const ContourPageState& page) {
  const History& history = paint.planes.histories.work;
  // Nothing is recorded without a keep request, without a work history, or when history->end is
  // set.
  if (!paint.shared.KeepRequest || !history || history->end) return;
  // ContourStep gives no step when the operation is off or when scan has not been clicked yet. The
  // width passed is that of the canvas picture, so the step can redraw the same lines at the
  // original's scale.
  if (std::optional<RecipeStep> step = ContourStep(page.contour, CanvasPictureOf(*history).width)) {
    paint.planes.histories.Step(std::move(*step));
  }
}

// The contours are drawn on the displayed bytes only; the planes keep the
// picture as it was.
void DrawContours(PagePaint& paint, ContourPageState& page) {
  // Wrapping before drawing means a counter past the last level draws level 0, and the scan label
  // drawn later in the same paint shows the wrapped value.
  if (page.contour.operation == kContourScan) WrapScanCounter(page.contour);
  // The canvas bytes have just been refilled from the planes, so contours from an earlier paint do
  // not build up.
  DrawContourOverlay(paint.CanvasPixels(), kCanvasWidth, kCanvasHeight, page.contour);
}

}  // namespace

// This reset also clears the appointment and darkens the keypad like the marks do, but it asks for
// the introduction instead of the Reset topic.
void ContourReset(PageContext& context, ContourPageState& page) {
  ResetContour(page.contour, context.shared.Appointment);
  context.shared.calculator.CalculatorLit = false;
  context.shared.PageCommentRequest = CommentRequest::ContourIntroduction;
}

void EnterContourPage(PageContext& context, ContourPageState& page, int /*from*/) {
  // Every entry resets the page, whichever page it comes from, while the colour type stays.
  ContourReset(context, page);
}

std::span<const ControlRow<ContourPageState>> ContourPageControls() {
  return kContourControls;
}

const KeypadLayout& ContourKeypadLayout() {
  return kContourKeypad;
}

const AppointReadoutLayout& ContourReadoutLayout() {
  return kReadoutLayout;
}

void PaintContourPage(PagePaint& paint, ContourPageState& page) {
  paint.shared.ImageTop = kCanvasTop;
  DrawRows<ContourPageState>(paint, page, kContourControls, DrawPhase::BeforeCanvas);
  // The canvas bytes are rebuilt from the work planes on each paint, before the overlay is drawn
  // on them.
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  DrawContours(paint, page);
  paint.ShowCanvas();
  // This reads KeepRequest, so it runs before the flag is handed to ServeKeepRequest. It also runs
  // after the overlay, so the kept step matches what the canvas shows.
  RecordKeptContours(paint, page);
  ServeKeepRequest(paint, paint.shared.KeepRequest, kAddBaseSlot);
  DrawRows<ContourPageState>(paint, page, kContourControls, DrawPhase::AfterCanvas);
  DrawTabRow(paint);
  DrawRows<ContourPageState>(paint, page, kContourControls, DrawPhase::AfterTabRow);
  // The introduction or the last clicked topic is shown here, after all the rows have been drawn.
  DrawCalculatorPageComments<ContourTopic>(
      paint.painter, paint.shared, {CommentRequest::ContourIntroduction, kIntroductionComment},
      kTopicComments, page.ContourCommentSelector);
}

bool ClickContourPage(PageContext& context, ContourPageState& page, int x, int y) {
  // Hits are tested against the same row table that the paint uses.
  return ClickControls<ContourPageState>(context, page, kContourControls, x, y);
}

}  // namespace korvel
