// Add page controls, in the order a click tests them, and its paint section.
#include "pages/add/add_page.h"

#include <array>
#include <string>

#include "image/keep_slots.h"
#include "image/plane_view.h"
#include "ui/appoint_view.h"
#include "ui/calculator.h"
#include "ui/control_rows.h"
#include "ui/gray_range.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"
#include "ui/value_box.h"

namespace korvel {
namespace {

constexpr ColorRef kRangeColor = Rgb(200, 200, 40);
constexpr ColorRef kLevelColor = Rgb(220, 240, 40);
constexpr ColorRef kSetColor = Rgb(20, 240, 200);
constexpr ColorRef kIdleGrey = Rgb(220, 220, 220);
constexpr ColorRef kCaptionText = Rgb(128, 128, 128);
constexpr GrayBelt kBelt{.y0 = 316, .color = kRangeColor, .gap = 7};
constexpr Rect kAppointHit{4, 226, 92, 246};
constexpr Rect kLevelBeltHit{8, 434, 92, 454};
constexpr int kLevelBeltTop = 434;
constexpr int kLevelBeltBottom = 455;
constexpr int kCalculatorComment = 11;
// The keypad sits lower than the Filter page's; its label is never drawn lit.
constexpr KeypadLayout kAddKeypad{.labelY = 571,
                                  .labelHitLeft = 4,
                                  .digitRowY = {597, 617, 637},
                                  .zeroRowY = 657,
                                  .operatorRowY = 677,
                                  .plusText = "＋",
                                  .minusText = "－",
                                  .labelShowsLit = false,
                                  .entryX = 74,
                                  .entryY = 658};

// Help topics of the page's clicks and the comments that explain them.
enum AddTopic : int {
  kTopicReset = 1,
  kTopicNodColour = 2,
  kTopicSetArea = 3,
  kTopicAppoint = 4,
  kTopicBelt = 5,
  kTopicAddColour = 6,
  kTopicSave = 7,
  kTopicKeep = 8,
  kTopicRange = 9,
};
constexpr std::array<int, 10> kTopicComments = {0, 74, 75, 76, 77, 78, 80, 81, 82, 79};

// Label codes of the page's table; the hit-only areas have codes no label uses.
enum AddCode : int {
  kTitle = 99,
  kNodHeading = 107,
  kSetClass = 108,
  kSetA = 7,
  kSetB = 8,
  kSetC = 9,
  kSwatchArea = 170,
  kSetAreaHeading = 98,
  kAppointSwitch = 60,
  kReadoutArea = 161,
  kRangeCaption = 111,
  kFromBox = 31,
  kTilde = 44,
  kToBox = 32,
  kAddHeading = 45,
  kSoft = 4,
  kMiddle = 5,
  kHard = 6,
  kAddAgain = 33,
  kSaveHeading = 92,
  kKeep = 91,
};

using Row = ControlRow<AddPageState>;

void Topic(AddPageState& page, int topic) {
  page.AddCommentSelector = topic;
}

void ShowIntroduction(PageContext& c, AddPageState&) {
  c.shared.PageCommentRequest = kPageAdd;
}

void FullResetClick(PageContext& c, AddPageState& page) {
  FullResetAdd(page.add, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = 0;
  Topic(page, kTopicReset);
}

void ModeResetClick(PageContext& c, AddPageState& page) {
  ModeResetAdd(page.add, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = 0;
  Topic(page, kTopicReset);
}

void NodColourTopic(PageContext&, AddPageState& page) {
  Topic(page, kTopicNodColour);
}

void SelectSetA(PageContext&, AddPageState& page) {
  page.add.selectedSet = 1;
  Topic(page, kTopicNodColour);
}

void SetAreaTopic(PageContext&, AddPageState& page) {
  Topic(page, kTopicSetArea);
}

void ReadoutTopic(PageContext&, AddPageState& page) {
  Topic(page, kTopicAppoint);
}

void SelectFrom(PageContext& c, AddPageState& page) {
  page.add.range.selectedValue = kSelectedF;
  c.shared.calculator.CalculatorLit = 1;
  Topic(page, kTopicRange);
}

void SelectTo(PageContext& c, AddPageState& page) {
  page.add.range.selectedValue = kSelectedT;
  c.shared.calculator.CalculatorLit = 1;
  Topic(page, kTopicRange);
}

void RangeTopic(PageContext&, AddPageState& page) {
  Topic(page, kTopicRange);
}

void AddTopicClick(PageContext&, AddPageState& page) {
  Topic(page, kTopicAddColour);
}

void LevelClick(AddPageState& page, int level) {
  ClickAddLevel(page.add, level);
  Topic(page, kTopicAddColour);
}
void SoftClick(PageContext&, AddPageState& page) {
  LevelClick(page, kAddLevelSoft);
}
void MiddleClick(PageContext&, AddPageState& page) {
  LevelClick(page, kAddLevelMiddle);
}
void HardClick(PageContext&, AddPageState& page) {
  LevelClick(page, kAddLevelHard);
}

void AddAgainClick(PageContext&, AddPageState& page) {
  ClickAddAgain(page.add);
  Topic(page, kTopicAddColour);
}

void SaveTopic(PageContext&, AddPageState& page) {
  Topic(page, kTopicSave);
}

void KeepClick(PageContext& c, AddPageState& page) {
  c.shared.KeepRequest = 1;
  Topic(page, kTopicKeep);
}

bool Appointing(const SharedState& s, const AddPageState&) {
  return s.Appointment.appointing == 1;
}
bool SetAInUse(const SharedState&, const AddPageState& page) {
  return page.add.selectedSet == 1;
}
bool FromSelected(const SharedState&, const AddPageState& page) {
  return page.add.range.selectedValue == kSelectedF;
}
bool ToSelected(const SharedState&, const AddPageState& page) {
  return page.add.range.selectedValue == kSelectedT;
}
bool SoftOn(const SharedState&, const AddPageState& page) {
  return page.add.level == kAddLevelSoft;
}
bool MiddleOn(const SharedState&, const AddPageState& page) {
  return page.add.level == kAddLevelMiddle;
}
bool HardOn(const SharedState&, const AddPageState& page) {
  return page.add.level == kAddLevelHard;
}

std::string SetClassText(const SharedState&, const AddPageState& page) {
  return std::to_string(page.add.setClass) + "→";
}
std::string FromText(const SharedState&, const AddPageState& page) {
  return FormatValue(ValueFormat::Width3, page.add.range.f);
}
std::string ToText(const SharedState&, const AddPageState& page) {
  return FormatValue(ValueFormat::Width3, page.add.range.t);
}

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                      Rect hit, void (*action)(PageContext&, AddPageState&)) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .hit = hit,
          .action = action};
}

constexpr Row Box(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                  ColorRef color, bool (*pressed)(const SharedState&, const AddPageState&),
                  void (*action)(PageContext&, AddPageState&), Rect hit = {}) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = width,
          .color = color,
          .pressed = pressed,
          .hit = hit,
          .action = action};
}

constexpr auto HitOnly = &HitOnlyRow<AddPageState>;

constexpr Row ValueBoxRow(int code, int x, bool (*pressed)(const SharedState&, const AddPageState&),
                          void (*action)(PageContext&, AddPageState&),
                          std::string (*textOf)(const SharedState&, const AddPageState&)) {
  return {.code = code,
          .x = x,
          .y = 349,
          .width = 36,
          .color = kRangeColor,
          .pressed = pressed,
          .action = action,
          .textOf = textOf};
}

// In the order a click tests them. The two reset marks come second and third;
// the appoint switch, the gray belt and the level belt read the click's x and
// are tested by the page's click itself.
const std::array<Row, 23> kAddControls = {{
    Box(kTitle, "[ 色加味 ]", "[ ADD ]", 4, 4, 88, kWhite, nullptr, ShowIntroduction,
        {2, 0, 98, 28}),
    {.code = kResetMarkCode,
     .x = 2,
     .y = 24,
     .hit = {2, 24, 50, 54},
     .action = FullResetClick,
     .markUnit = 6,
     .markVariant = 5},
    {.code = kResetMarkCode,
     .x = 50,
     .y = 24,
     .hit = {50, 24, 98, 54},
     .action = ModeResetClick,
     .markUnit = 6,
     .markVariant = 4},
    Heading(kNodHeading, "1)配色", "1)nod color", 2, 66, 54, {}, NodColourTopic),
    {.code = kSetClass, .x = 62, .y = 60, .width = 30, .color = kIdleGrey, .textOf = SetClassText},
    Box(kSetA, "Ａ", "Ａ", 8, 86, 24, kSetColor, SetAInUse, SelectSetA),
    Box(kSetB, "Ｂ", "Ｂ", 38, 86, 24, kIdleGrey, nullptr, nullptr),
    Box(kSetC, "Ｃ", "Ｃ", 68, 86, 24, kIdleGrey, nullptr, nullptr),
    HitOnly(kSwatchArea, {4, 106, 98, 206}, NodColourTopic),
    Heading(kSetAreaHeading, "2)範囲指定", "2)set area", 4, 206, 88, {4, 206, 98, 226},
            SetAreaTopic),
    {.code = kAppointSwitch,
     .japanese = "アポイント",
     .english = " appoint",
     .x = 4,
     .y = 226,
     .width = 88,
     .color = kRangeColor,
     .pressed = Appointing},
    HitOnly(kReadoutArea, {4, 246, 98, 316}, ReadoutTopic),
    {.code = kRangeCaption,
     .japanese = " min       Max",
     .english = " min       Max",
     .x = 2,
     .y = 337,
     .width = 96,
     .box = BoxStyle::Heading,
     .font = LabelFont::Height10,
     .textColor = kCaptionText,
     .hit = {2, 336, 98, 349},
     .action = RangeTopic},
    ValueBoxRow(kFromBox, 2, FromSelected, SelectFrom, FromText),
    {.code = kTilde,
     .japanese = "～",
     .english = "～",
     .x = 40,
     .y = 349,
     .width = 20,
     .box = BoxStyle::Heading},
    ValueBoxRow(kToBox, 62, ToSelected, SelectTo, ToText),
    Heading(kAddHeading, "3)色加味", "3)add color", 4, 388, 88, {2, 388, 98, 408}, AddTopicClick),
    Box(kSoft, "軟", "sft", 8, 408, 24, kLevelColor, SoftOn, SoftClick),
    Box(kMiddle, "中", "md", 38, 408, 24, kLevelColor, MiddleOn, MiddleClick),
    Box(kHard, "硬", "hd", 68, 408, 24, kLevelColor, HardOn, HardClick),
    Box(kAddAgain, "　実　行", " add", 8, 460, 84, kLevelColor, nullptr, AddAgainClick),
    Heading(kSaveHeading, "4)保存", "4)save", 4, 499, 88, {2, 499, 98, 519}, SaveTopic),
    Box(kKeep, "決定KEEP7", "set KEEP7", 8, 519, 84, kSetColor, nullptr, KeepClick,
        {4, 519, 92, 539}),
}};

// The read-out in the page's current font; the green value has no box.
const AppointReadoutLayout kReadoutLayout{
    .red = {.code = 61, .x = 4, .y = 252, .width = 30, .textColor = Rgb(255, 0, 0)},
    .green = {.code = 62,
              .x = 34,
              .y = 252,
              .width = 30,
              .box = BoxStyle::Heading,
              .textColor = Rgb(0, 255, 0)},
    .blue = {.code = 63, .x = 64, .y = 252, .width = 30, .textColor = Rgb(0, 0, 255)},
    .caption = {.code = 64, .x = 8, .y = 272, .width = 50, .textColor = kReadoutGrayText},
    .gray = {.code = 65, .x = 64, .y = 272, .width = 30, .textColor = kReadoutGrayText},
    .rangeLine = ControlLook{.code = 66,
                             .x = 8,
                             .y = 292,
                             .width = 84,
                             .box = BoxStyle::Heading,
                             .textColor = kReadoutRangeText},
};

void Draw(PagePaint& paint, const AddPageState& page, std::initializer_list<int> codes) {
  DrawControls<AddPageState>(paint, page, kAddControls, codes);
}

// Seven rows per set, the small grays at the top.
void DrawSwatches(Painter& painter) {
  const auto& sets = BuiltInNodColourSets();
  const int xs[3] = {8, 38, 68};
  for (std::size_t set = 0; set < sets.size(); ++set) {
    for (int k = 0; k < kNodColourCount; ++k) {
      const NodColour& c = sets[set][static_cast<std::size_t>(k)];
      const int y = 112 + 13 * k + 7;
      painter.SelectPen(5, Rgb(c.red, c.green, c.blue));
      painter.MoveTo(xs[set], y);
      painter.LineTo(xs[set] + 24, y);
    }
  }
}

// Drawn after the transform, so it shows the weights just used.
void DrawLevelBelt(Painter& painter, const AddColourState& add) {
  painter.SelectPen(3, kLevelColor);
  painter.MoveTo(kLevelBeltLeft, kLevelBeltTop);
  painter.LineTo(kLevelBeltRight, kLevelBeltTop);
  painter.LineTo(kLevelBeltRight, kLevelBeltBottom);
  painter.LineTo(kLevelBeltLeft, kLevelBeltBottom);
  painter.LineTo(kLevelBeltLeft, kLevelBeltTop);
  const int x = kLevelBeltLeft + LevelBeltIndicator(add);
  painter.MoveTo(x, kLevelBeltTop);
  painter.LineTo(x, kLevelBeltBottom);
}

// The base image is kept at the first paint after entry and brought back by
// the level clicks and the reset marks. A base that cannot be read leaves the
// planes as they are; the keep slot has said why.
void ServeBaseImage(PagePaint& paint, AddColourState& add) {
  if (add.baseSaveRequest == 1) {
    WriteKeepSlot(paint.Keeps(), kAddBaseSlot, KeepSource::WorkPlanes, {}, paint.planes,
                  paint.shared.ViewScale);
    add.baseSaveRequest = 0;
  }
  if (add.baseReloadRequest == 1) {
    ReadKeepSlot(paint.Keeps(), kAddBaseSlot, paint.planes);
    add.baseReloadRequest = 0;
  }
}

// A calculator entry goes to the selected f or t; the range is then tidied.
void ApplyCalculatorEntry(PagePaint& paint, AddColourState& add) {
  const int selected = add.range.selectedValue;
  const std::array<CalcTarget, 2> boxes = {
      {{selected == kSelectedF, &add.range.f}, {selected == kSelectedT, &add.range.t}}};
  const CalcPaintOutcome outcome =
      CalculatorPaintStep(paint.shared.calculator, boxes, [&add] { NormaliseAddRange(add.range); });
  DrawCalculatorEntry(paint.painter, kAddKeypad, outcome);
}

void DrawComments(PagePaint& paint, AddPageState& page) {
  SharedState& s = paint.shared;
  if (s.PageCommentRequest == kPageAdd || s.PageCommentRequest == kCalculatorComment) {
    page.AddCommentSelector = 0;
    DrawHelpComment(paint.painter, s.PageCommentRequest == kPageAdd ? 12 : 14, s.UiLanguage);
    s.PageCommentRequest = kNoPageComment;
  }
  if (page.AddCommentSelector >= kTopicReset && page.AddCommentSelector <= kTopicRange) {
    DrawHelpComment(paint.painter,
                    kTopicComments[static_cast<std::size_t>(page.AddCommentSelector)],
                    s.UiLanguage);
  }
  page.AddCommentSelector = 0;
}

// Turning appointing on starts from nothing read; turning it off needs a
// click a little further right.
bool ClickAppointSwitch(PageContext& c, AddPageState& page, int x, int y) {
  AppointReadout& readout = c.shared.Appointment;
  const int left = readout.appointing == 1 ? 8 : kAppointHit.left;
  if (!(left < x && x < kAppointHit.right && kAppointHit.top < y && y < kAppointHit.bottom)) {
    return false;
  }
  ToggleAppoint(readout, true);
  if (readout.appointing == 1) Topic(page, kTopicAppoint);
  return true;
}

bool ClickBelt(PageContext& c, AddPageState& page, int x, int y) {
  if (ClickGrayBelt(kBelt, page.add.range, c.shared.Appointment, x, y) == BeltClick::Missed) {
    return false;
  }
  page.add.range.selectedValue = kSelectedNone;
  c.shared.calculator.CalculatorLit = 0;
  Topic(page, kTopicBelt);
  return true;
}

bool ClickKeypad(PageContext& c, int x, int y) {
  const std::optional<CalcKey> key = KeypadKeyAt(kAddKeypad, x, y);
  if (!key) return false;
  if (PressCalculatorKey(c.shared.calculator, *key))
    c.shared.PageCommentRequest = kCalculatorComment;
  return true;
}

bool ClickLevelBeltAt(AddPageState& page, int x, int y) {
  if (!kLevelBeltHit.ContainsStrict(x, y)) return false;
  ClickLevelBelt(page.add, x);
  Topic(page, kTopicAddColour);
  return true;
}

}  // namespace

void AddReset(PageContext& context, AddPageState& page) {
  ResetAddPage(page.add, context.shared.Appointment);
  context.shared.calculator.CalculatorLit = 0;
  context.shared.PageCommentRequest = kPageAdd;
}

void EnterAddPage(PageContext& context, AddPageState& page, int /*from*/) {
  AddReset(context, page);
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<AddPageState>> AddPageControls() {
  return kAddControls;
}

const KeypadLayout& AddKeypadLayout() {
  return kAddKeypad;
}

const AppointReadoutLayout& AddReadoutLayout() {
  return kReadoutLayout;
}

void PaintAddPage(PagePaint& paint, AddPageState& page) {
  SharedState& s = paint.shared;
  AddColourState& add = page.add;
  s.ImageTop = kCanvasTop;
  LoadNodColours(add);
  Draw(paint, page, {kTitle});
  DrawControl(paint, page, kAddControls[1]);
  DrawControl(paint, page, kAddControls[2]);
  Draw(paint, page, {kNodHeading, kSetClass, kSetA, kSetB, kSetC});
  DrawSwatches(paint.painter);
  Draw(paint, page,
       {kSetAreaHeading, kAppointSwitch, kAddHeading, kSoft, kMiddle, kHard, kAddAgain,
        kSaveHeading});
  DrawKeypad(paint.painter, kAddKeypad, s.calculator, paint.language() == Language::English);
  if (s.Appointment.appointing == 1) {
    const PlaneSet& work = paint.planes.work;
    ReadAtPointer(s.Appointment, ViewOf(work), s.PointerX, s.PointerY);
    DrawAppointReadout(paint, kReadoutLayout);
    FoldAppointment(s.Appointment, add.range);
  }
  ApplyCalculatorEntry(paint, add);
  Draw(paint, page, {kFromBox, kTilde, kToBox});
  ServeBaseImage(paint, add);
  if (add.addRequest == 1) {
    ApplyLevelWeights(add);
    AddColour(ViewOf(paint.planes.work), AddColourSettingsOf(add));
  }
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  DrawGrayBelt(paint.painter, kBelt, add.range);
  Draw(paint, page, {kKeep});
  DrawLevelBelt(paint.painter, add);
  ServeKeepRequest(paint, paint.shared.KeepRequest, kAddKeepSlot);
  DrawTabRow(paint);
  Draw(paint, page, {kRangeCaption});
  DrawComments(paint, page);
  EndAddPaint(add);
}

bool ClickAddPage(PageContext& context, AddPageState& page, int x, int y) {
  return ClickControls<AddPageState>(context, page, kAddControls, x, y) ||
         ClickAppointSwitch(context, page, x, y) || ClickBelt(context, page, x, y) ||
         ClickLevelBeltAt(page, x, y) || ClickKeypad(context, x, y);
}

}  // namespace korvel
