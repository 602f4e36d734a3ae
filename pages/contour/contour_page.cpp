// Contour page controls, in the order a click tests them, and its paint section.
#include "pages/contour/contour_page.h"

#include <array>
#include <string>

#include "image/keep_slots.h"
#include "image/plane_view.h"
#include "ui/appoint_view.h"
#include "ui/belt_switch.h"
#include "ui/calculator.h"
#include "ui/control_rows.h"
#include "ui/diamond_switch.h"
#include "ui/gray_range.h"
#include "ui/help_comments.h"
#include "ui/marks.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"
#include "ui/value_box.h"

namespace korvel {
namespace {

constexpr ColorRef kRangeColor = Rgb(128, 180, 192);
constexpr ColorRef kAppointColor = Rgb(200, 200, 40);
constexpr ColorRef kStepColor = Rgb(180, 255, 140);
constexpr ColorRef kOperationColor = Rgb(255, 200, 220);
constexpr ColorRef kCaptionText = Rgb(128, 128, 128);
constexpr GrayBelt kBelt{.y0 = 154, .color = kRangeColor, .gap = 8};
constexpr int kStepSwitchX = 78;
constexpr int kStepSwitchY = 249;
constexpr int kColourBarX = 8;
constexpr int kColourBarTop = 314;
constexpr int kColourBarBottom = 334;
constexpr int kCalculatorComment = 11;
constexpr int kFirstTopicComment = 63;  // topic k is help comment 63 + k
// The keypad sits lower than the Filter page's; its label is never drawn lit.
constexpr KeypadLayout kContourKeypad{.labelY = 523,
                                      .labelHitLeft = 4,
                                      .digitRowY = {549, 569, 589},
                                      .zeroRowY = 609,
                                      .operatorRowY = 629,
                                      .labelShowsLit = false,
                                      .entryX = 74,
                                      .entryY = 609};

// Help topics of the page's clicks.
enum ContourTopic : int {
  kTopicReset = 1,
  kTopicSetArea = 2,
  kTopicAppoint = 3,
  kTopicBelt = 4,
  kTopicRange = 5,
  kTopicStep = 6,
  kTopicColourType = 7,
  kTopicOperation = 8,
  kTopicSave = 9,
  kTopicKeep = 10,
};

// Label codes of the page's table; the hit-only areas have codes no label uses.
enum ContourCode : int {
  kTitle = 99,
  kSetAreaHeading = 98,
  kAppointSwitch = 60,
  kReadoutArea = 161,
  kRangeCaption = 111,
  kFromBox = 42,
  kTilde = 44,
  kToBox = 43,
  kStepHeading = 46,
  kStepBox = 45,
  kStepUpArea = 145,
  kStepDownArea = 146,
  kColourHeading = 110,
  kColourBarArea = 170,
  kNextColourType = 120,
  kBarCaption = 115,
  kOperationHeading = 48,
  kLimitArea = 40,
  kScan = 41,
  kClear = 49,
  kSaveHeading = 92,
  kKeep = 91,
};

using Row = ControlRow<ContourPageState>;

void Topic(ContourPageState& page, int topic) {
  page.ContourCommentSelector = topic;
}

void ShowIntroduction(PageContext& c, ContourPageState&) {
  c.shared.PageCommentRequest = kPageContour;
}

// Both marks: the range, step and operation start again; the colour type
// and the appointing flag stay.
void FullReset(PageContext& c, ContourPageState& page) {
  ResetContour(page.contour, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = 0;
  Topic(page, kTopicReset);
}

void SetAreaTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicSetArea);
}

void AppointSwitch(PageContext& c, ContourPageState& page) {
  // The last read gray stays, so it enters the fresh range at once.
  ToggleAppoint(c.shared.Appointment, false);
  if (c.shared.Appointment.appointing == 1) Topic(page, kTopicAppoint);
}

void ReadoutTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicAppoint);
}

// Choosing a value for the calculator switches the contours off until an
// operation is chosen again.
void SelectValue(ContourPageState& page, int selected, int topic) {
  page.contour.range.selectedValue = selected;
  page.contour.operation = kContourOff;
  Topic(page, topic);
}

void SelectFrom(PageContext& c, ContourPageState& page) {
  SelectValue(page, kSelectedF, kTopicRange);
  c.shared.calculator.CalculatorLit = 1;
}
void SelectTo(PageContext& c, ContourPageState& page) {
  SelectValue(page, kSelectedT, kTopicRange);
  c.shared.calculator.CalculatorLit = 1;
}
void SelectStep(PageContext&, ContourPageState& page) {
  SelectValue(page, kSelectedDrawStep, kTopicStep);
}

void StepHeadingTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicStep);
}

void StepUpClick(PageContext&, ContourPageState& page) {
  page.contour.range.selectedValue = kSelectedNone;
  StepUp(page.contour.drawStep);
  Topic(page, kTopicStep);
}

void StepDownClick(PageContext&, ContourPageState& page) {
  page.contour.range.selectedValue = kSelectedNone;
  StepDown(page.contour.drawStep);
  Topic(page, kTopicStep);
}

void ColourTypeTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicColourType);
}

void NextType(PageContext&, ContourPageState& page) {
  page.contour.colourType = NextColourType(page.contour.colourType);
  Topic(page, kTopicColourType);
}

void OperationTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicOperation);
}

void LimitAreaClick(PageContext&, ContourPageState& page) {
  page.contour.operation = kContourLimitArea;
  Topic(page, kTopicOperation);
}

void ScanClick(PageContext&, ContourPageState& page) {
  page.contour.operation = kContourScan;
  ++page.contour.scanCounter;
  Topic(page, kTopicOperation);
}

void ClearClick(PageContext&, ContourPageState& page) {
  page.contour.operation = kContourOff;
}

void SaveTopic(PageContext&, ContourPageState& page) {
  Topic(page, kTopicSave);
}

void KeepClick(PageContext& c, ContourPageState& page) {
  c.shared.KeepRequest = 1;
  Topic(page, kTopicKeep);
}

bool Appointing(const SharedState& s, const ContourPageState&) {
  return s.Appointment.appointing == 1;
}
bool FromSelected(const SharedState&, const ContourPageState& page) {
  return page.contour.range.selectedValue == kSelectedF;
}
bool ToSelected(const SharedState&, const ContourPageState& page) {
  return page.contour.range.selectedValue == kSelectedT;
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

std::string FromText(const SharedState&, const ContourPageState& page) {
  return FormatValue(ValueFormat::Width3, page.contour.range.f);
}
std::string ToText(const SharedState&, const ContourPageState& page) {
  return FormatValue(ValueFormat::Width3, page.contour.range.t);
}
std::string StepText(const SharedState& s, const ContourPageState& page) {
  return std::string(Pick(s.UiLanguage, "飛値", "step")) +
         FormatValue(ValueFormat::SpaceWidth2, page.contour.drawStep);
}
std::string ScanText(const SharedState& s, const ContourPageState& page) {
  return std::string(Pick(s.UiLanguage, "SCAN ", " scan ")) +
         FormatValue(ValueFormat::Width3, ScanLabelValue(page.contour));
}

constexpr Row Plain(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                    void (*action)(PageContext&, ContourPageState&)) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .action = action};
}

constexpr auto HitOnly = &HitOnlyRow<ContourPageState>;

constexpr Row Caption(int code, std::string_view text, int y, int width) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = 2,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .font = LabelFont::Height10,
          .textColor = kCaptionText};
}

constexpr Row Button(int code, std::string_view ja, std::string_view en, int y, ColorRef color,
                     bool (*pressed)(const SharedState&, const ContourPageState&),
                     void (*action)(PageContext&, ContourPageState&)) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .color = color,
          .pressed = pressed,
          .hit = {4, y, 92, y + 20},
          .action = action};
}

constexpr Row ValueBoxRow(int code, int x,
                          bool (*pressed)(const SharedState&, const ContourPageState&),
                          void (*action)(PageContext&, ContourPageState&),
                          std::string (*textOf)(const SharedState&, const ContourPageState&)) {
  return {.code = code,
          .x = x,
          .y = 190,
          .width = 36,
          .color = kRangeColor,
          .pressed = pressed,
          .action = action,
          .textOf = textOf};
}

// In the order a click tests them. The two reset marks come first and second.
const std::array<Row, 24> kContourControls = {{
    {.code = kTitle,
     .japanese = "[コンター]",
     .english = "[CONTOUR]",
     .x = 4,
     .y = 4,
     .hit = {2, 0, 98, 28},
     .action = ShowIntroduction},
    {.code = kResetMarkCode,
     .x = 2,
     .y = 28,
     .hit = {2, 28, 50, 58},
     .action = FullReset,
     .markUnit = 6,
     .markVariant = 8},
    {.code = kResetMarkCode,
     .x = 50,
     .y = 28,
     .hit = {50, 28, 98, 58},
     .action = FullReset,
     .markUnit = 6,
     .markVariant = 4},
    Button(kSetAreaHeading, "1)範囲指定", "1)set area", 62, kWhite, nullptr, SetAreaTopic),
    {.code = kAppointSwitch,
     .japanese = "アポイント",
     .english = " appoint",
     .x = 4,
     .y = 82,
     .width = 60,
     .color = kAppointColor,
     .pressed = Appointing,
     .hit = {4, 82, 92, 102},
     .action = AppointSwitch},
    HitOnly(kReadoutArea, {2, 102, 98, 154}, ReadoutTopic),
    Caption(kRangeCaption, " min       Max", 176, 96),
    ValueBoxRow(kFromBox, 2, FromSelected, SelectFrom, FromText),
    {.code = kTilde,
     .japanese = "～",
     .english = "～",
     .x = 40,
     .y = 190,
     .width = 20,
     .box = BoxStyle::Heading},
    ValueBoxRow(kToBox, 62, ToSelected, SelectTo, ToText),
    Plain(kStepHeading, "2)描写間隔", "2)draw step", 4, 229, 88, StepHeadingTopic),
    {.code = kStepBox,
     .x = 4,
     .y = 249,
     .width = 72,
     .color = kStepColor,
     .pressed = StepSelected,
     .action = SelectStep,
     .textOf = StepText},
    HitOnly(kStepUpArea, {78, 249, 98, 259}, StepUpClick),
    HitOnly(kStepDownArea, {78, 259, 98, 269}, StepDownClick),
    {.code = kColourHeading,
     .japanese = "3)配色",
     .english = "3)color type",
     .x = 4,
     .y = 288,
     .box = BoxStyle::Heading,
     .hit = {4, 288, 92, 314},
     .action = ColourTypeTopic},
    HitOnly(kColourBarArea, {2, 314, 78, 334}, ColourTypeTopic),
    {.code = kNextColourType,
     .japanese = "↓",
     .english = "↓",
     .x = 78,
     .y = 314,
     .width = 20,
     .color = Rgb(200, 200, 200),
     .action = NextType},
    Caption(kBarCaption, " min    Max", 336, 66),
    Button(kOperationHeading, "4)操作", "4)operation", 353, kWhite, nullptr, OperationTopic),
    Button(kLimitArea, "制限全範囲", " limit area", 373, kOperationColor, LimitAreaOn,
           LimitAreaClick),
    {.code = kScan,
     .x = 4,
     .y = 399,
     .color = kOperationColor,
     .pressed = ScanOn,
     .hit = {4, 399, 92, 419},
     .action = ScanClick,
     .textOf = ScanText},
    Button(kClear, "　消　去", " clear", 425, kOperationColor, nullptr, ClearClick),
    Plain(kSaveHeading, "5)保存", "5)save", 4, 464, 88, SaveTopic),
    Button(kKeep, "決定KEEP6", "set KEEP6", 484, Rgb(20, 240, 200), nullptr, KeepClick),
}};

// The read-out in the page's current font, each value in its own colour.
const AppointReadoutLayout kReadoutLayout{
    .red = {.code = 61, .x = 4, .y = 108, .width = 30, .textColor = Rgb(255, 0, 0)},
    .green = {.code = 62, .x = 34, .y = 108, .width = 30, .textColor = Rgb(0, 255, 0)},
    .blue = {.code = 63, .x = 64, .y = 108, .width = 30, .textColor = Rgb(0, 0, 255)},
    .caption = {.code = 64, .x = 4, .y = 128, .width = 54, .textColor = kReadoutGrayText},
    .gray = {.code = 65, .x = 64, .y = 128, .width = 30, .textColor = kReadoutGrayText},
};

void Draw(PagePaint& paint, const ContourPageState& page, std::initializer_list<int> codes) {
  DrawControls<ContourPageState>(paint, page, kContourControls, codes);
}

void DrawColourBar(Painter& painter, int colourType) {
  for (int j = 0; j < ColourBarColumns(colourType); ++j) {
    painter.SelectPen(1, ColourBarColour(colourType, j));
    painter.MoveTo(kColourBarX + j, kColourBarTop);
    painter.LineTo(kColourBarX + j, kColourBarBottom);
  }
}

// The contours are drawn on the displayed bytes only; the planes keep the
// picture as it was.
void DrawContours(PagePaint& paint, ContourPageState& page) {
  if (page.contour.operation == kContourScan) WrapScanCounter(page.contour);
  DrawContourOverlay(paint.CanvasPixels(), kCanvasWidth, kCanvasHeight, page.contour);
}

// A calculator entry goes to the selected f, t or draw step; the range and
// the step are then tidied.
void ApplyCalculatorEntry(PagePaint& paint, ContourPageState& page) {
  ContourState& contour = page.contour;
  const int selected = contour.range.selectedValue;
  const std::array<CalcTarget, 3> boxes = {{{selected == kSelectedF, &contour.range.f},
                                            {selected == kSelectedT, &contour.range.t},
                                            {selected == kSelectedDrawStep, &contour.drawStep}}};
  const CalcPaintOutcome outcome = CalculatorPaintStep(paint.shared.calculator, boxes, [&contour] {
    NormaliseContourRange(contour.range, contour.drawStep);
  });
  DrawCalculatorEntry(paint.painter, kContourKeypad, outcome);
}

void DrawComments(PagePaint& paint, ContourPageState& page) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest == kPageContour || s.PageCommentRequest == kCalculatorComment) {
    page.ContourCommentSelector = 0;
    DrawHelpComment(paint.painter, s.PageCommentRequest == kPageContour ? 11 : 14, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  if (page.ContourCommentSelector >= kTopicReset && page.ContourCommentSelector <= kTopicKeep) {
    DrawHelpComment(paint.painter, kFirstTopicComment + page.ContourCommentSelector, s.UiLanguage);
  }
  page.ContourCommentSelector = 0;
}

}  // namespace

void ContourReset(PageContext& context, ContourPageState& page) {
  ResetContour(page.contour, context.shared.Appointment);
  context.shared.calculator.CalculatorLit = 0;
  context.shared.PageCommentRequest = kPageContour;
}

void EnterContourPage(PageContext& context, ContourPageState& page, int /*from*/) {
  ContourReset(context, page);
  context.shared.RecallRequest = 0;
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
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawControl(paint, page, kContourControls[0]);
  DrawControl(paint, page, kContourControls[1]);
  DrawControl(paint, page, kContourControls[2]);
  Draw(paint, page, {kSetAreaHeading, kAppointSwitch});
  if (s.Appointment.appointing == 1) {
    const PlaneSet& work = paint.planes.work;
    ReadAtPointer(s.Appointment, ViewOf(work), s.PointerX, s.PointerY);
    DrawAppointReadout(paint, kReadoutLayout);
    FoldAppointment(s.Appointment, page.contour.range);
  }
  Draw(paint, page, {kStepHeading, kColourHeading, kNextColourType});
  DrawColourBar(paint.painter, page.contour.colourType);
  Draw(paint, page, {kOperationHeading, kLimitArea, kClear});
  DrawKeypad(paint.painter, kContourKeypad, s.calculator, paint.language() == Language::English);
  ApplyCalculatorEntry(paint, page);
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  DrawContours(paint, page);
  paint.ShowCanvas();
  ServeKeepRequest(paint, paint.shared.KeepRequest, kAddBaseSlot);
  DrawGrayBelt(paint.painter, kBelt, page.contour.range);
  Draw(paint, page, {kFromBox, kTilde, kToBox, kStepBox});
  UpDownDiamond(paint.painter, kStepSwitchX, kStepSwitchY, kStepColor, 20);
  Draw(paint, page, {kScan, kSaveHeading, kKeep});
  DrawTabRow(paint);
  Draw(paint, page, {kRangeCaption, kBarCaption});
  DrawComments(paint, page);
}

bool ClickContourPage(PageContext& context, ContourPageState& page, int x, int y) {
  if (ClickControls<ContourPageState>(context, page, kContourControls, x, y)) return true;
  const BeltClick belt = ClickGrayBelt(kBelt, page.contour.range, context.shared.Appointment, x, y);
  if (belt != BeltClick::Missed) {
    if (belt != BeltClick::BeltMiddle) Topic(page, kTopicBelt);
    return true;
  }
  const std::optional<CalcKey> key = KeypadKeyAt(kContourKeypad, x, y);
  if (!key) return false;
  if (PressCalculatorKey(context.shared.calculator, *key)) {
    context.shared.PageCommentRequest = kCalculatorComment;
  }
  return true;
}

}  // namespace korvel
