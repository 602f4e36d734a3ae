// Add page controls, in the order the paint draws them, and its paint
// section.
#include "pages/add/add_page.h"

#include <array>
#include <string>

#include "image/keep_slots.h"
#include "pages/add/add_steps.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/range_panel.h"
#include "ui/tab_bar.h"
#include "ui/widget_rows.h"

namespace korvel {
namespace {

constexpr ColorRef kRangeColor = Rgb(200, 200, 40);
constexpr ColorRef kLevelColor = Rgb(220, 240, 40);
constexpr ColorRef kSetColor = Rgb(20, 240, 200);
constexpr ColorRef kIdleGrey = Rgb(220, 220, 220);
// The range belt starts at y 316, just under the read-out widget's area, which ends there.
constexpr GrayBelt kBelt{.y0 = 316, .color = kRangeColor, .gap = 7};
constexpr Rect kAppointHit{4, 226, 92, 246};
// The level belt as drawn; its bottom line takes no clicks.
constexpr Rect kLevelBelt{kLevelBeltLeft, 434, kLevelBeltRight, 455};
// The same rectangle as the drawn belt, less its bottom row: clicks are taken for y 434 to 454.
constexpr Rect kLevelBeltHit{kLevelBelt.left, kLevelBelt.top, kLevelBelt.right,
                             kLevelBelt.bottom - 1};
// The comment number passed with CommentRequest::AddIntroduction to DrawCalculatorPageComments at
// the end of each paint.
constexpr int kIntroductionComment = 12;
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

// Each topic gives the same comment number twice; the entries are not in number order, since Range
// (79) comes last.
constexpr std::array<TopicComment<AddTopic>, 9> kTopicComments = {{
    {AddTopic::Reset, 74, 74},
    {AddTopic::NodColour, 75, 75},
    {AddTopic::SetArea, 76, 76},
    {AddTopic::Appoint, 77, 77},
    {AddTopic::Belt, 78, 78},
    {AddTopic::AddColour, 80, 80},
    {AddTopic::Save, 81, 81},
    {AddTopic::Keep, 82, 82},
    {AddTopic::Range, 79, 79},
}};

// Label codes of the page's table.
enum AddCode : int {
  kNodHeading = 107,
  kSetClass = 108,
  kSetA = 7,
  // B and C are given no action in the rows below, so a click on them changes nothing.
  kSetB = 8,
  kSetC = 9,
  kSetAreaHeading = 98,
  kRangeCaption = 111,
  kFromBox = 31,
  kToBox = 32,
  kAddHeading = 45,
  kSoft = 4,
  kMiddle = 5,
  kHard = 6,
  kAddAgain = 33,
  kSaveHeading = 92,
  kKeep = 91,
};

using Panel = RangePanel<AddPageState, &AddPageState::add>;
using Make = Panel::Make;
using Row = Panel::Row;

// The selector is read only by DrawCalculatorPageComments at the end of PaintAddPage, so the new
// topic shows at the next paint.
void Topic(AddPageState& page, AddTopic topic) {
  page.AddCommentSelector = topic;
}
// Turns a topic fixed at compile time into a function with the row action's signature, so each
// heading can name its topic without any stored state.
template <AddTopic Value>
void Explain(PageContext&, AddPageState& page) {
  Topic(page, Value);
}

// Raises the introduction request and leaves the selected topic as it was.
void ShowIntroduction(PageContext& c, AddPageState&) {
  c.shared.PageCommentRequest = CommentRequest::AddIntroduction;
}

// Unlighting the calculator undoes what SelectFrom and SelectTo switch on, so the keypad no longer
// points at f or t after a reset.
void FullResetClick(PageContext& c, AddPageState& page) {
  FullResetAdd(page.add, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = false;
  Topic(page, AddTopic::Reset);
}

void ModeResetClick(PageContext& c, AddPageState& page) {
  ModeResetAdd(page.add, c.shared.Appointment);
  c.shared.calculator.CalculatorLit = false;
  Topic(page, AddTopic::Reset);
}

// LoadNodColours copies set A into the page's colours at each paint while selectedSet is 1.
void SelectSetA(PageContext&, AddPageState& page) {
  page.add.selectedSet = 1;
  Topic(page, AddTopic::NodColour);
}

// DrawCalculatorEntryRow sends the keypad's entry to the box whose selected flag matches, here f.
void SelectFrom(PageContext& c, AddPageState& page) {
  page.add.range.selectedValue = kSelectedF;
  c.shared.calculator.CalculatorLit = true;
  Topic(page, AddTopic::Range);
}

void SelectTo(PageContext& c, AddPageState& page) {
  page.add.range.selectedValue = kSelectedT;
  c.shared.calculator.CalculatorLit = true;
  Topic(page, AddTopic::Range);
}

// One function per level, so each level button can carry its own click action as a plain function.
template <int Level>
void LevelClick(PageContext&, AddPageState& page) {
  ClickAddLevel(page.add, Level);
  Topic(page, AddTopic::AddColour);
}
// The button looks pressed only during the paint that follows the click, because EndAddPaint sets
// the level back to none when that paint ends.
template <int Level>
bool LevelOn(const SharedState&, const AddPageState& page) {
  return page.add.level == Level;
}

// No base reload is requested, so each press mixes again into the already mixed image. With
// weights 7 and 1 and a colour of 0, an own value of 200 goes to 175 and then to 153.
void AddAgainClick(PageContext&, AddPageState& page) {
  ClickAddAgain(page.add);
  Topic(page, AddTopic::AddColour);
}

// ServeKeepRequest in PaintAddPage handles this after the canvas is stored, writing it to
// kAddKeepSlot.
void KeepClick(PageContext& c, AddPageState& page) {
  c.shared.KeepRequest = true;
  Topic(page, AddTopic::Keep);
}

bool SetAInUse(const SharedState&, const AddPageState& page) {
  return page.add.selectedSet == 1;
}

// setClass 2, as every reset leaves it, gives "2→".
std::string SetClassText(const SharedState&, const AddPageState& page) {
  return std::to_string(page.add.setClass) + "→";
}

// Turning appointing on starts from nothing read; turning it off needs a
// click a little further right.
bool ClickAppointSwitch(PageContext& c, AddPageState& page, int x, int y) {
  // The hit's left edge is 4 while appointing is off and 8 while it is on. A click at x 6 (y
  // inside) turns appointing on, but cannot turn it off.
  AppointReadout& readout = c.shared.Appointment;
  const Rect hit{readout.appointing ? 8 : kAppointHit.left, kAppointHit.top, kAppointHit.right,
                 kAppointHit.bottom};
  if (!hit.ContainsStrict(x, y)) return false;
  ToggleAppoint(readout, true);
  // The Appoint topic is shown only when this click turned appointing on.
  if (readout.appointing) Topic(page, AddTopic::Appoint);
  return true;
}

bool ClickBelt(PageContext& c, AddPageState& page, int x, int y) {
  if (ClickGrayBelt(kBelt, page.add.range, c.shared.Appointment, x, y) == BeltClick::Missed) {
    return false;
  }
  // Any belt hit drops the f or t selection and unlights the calculator, so a later keypad entry
  // changes neither value.
  page.add.range.selectedValue = kSelectedNone;
  c.shared.calculator.CalculatorLit = false;
  Topic(page, AddTopic::Belt);
  return true;
}

// Takes every click passed to it. x 50 gives colour weight 42 and own weight 42.
bool ClickLevelBeltRow(PageContext&, AddPageState& page, int x, int) {
  ClickLevelBelt(page.add, x);
  Topic(page, AddTopic::AddColour);
  return true;
}

// Drawn after the transform, so it shows the weights just used.
void DrawLevelBelt(PagePaint& paint, AddPageState& page) {
  Painter& painter = paint.painter;
  painter.SelectPen(3, kLevelColor);
  painter.MoveTo(kLevelBelt.left, kLevelBelt.top);
  painter.LineTo(kLevelBelt.right, kLevelBelt.top);
  painter.LineTo(kLevelBelt.right, kLevelBelt.bottom);
  painter.LineTo(kLevelBelt.left, kLevelBelt.bottom);
  painter.LineTo(kLevelBelt.left, kLevelBelt.top);
  // With weights 7 and 1 the indicator stands at 8 + 84·1/8 = 18. Hard (0 and 1) puts it on the
  // right edge at 92.
  const int x = kLevelBelt.left + LevelBeltIndicator(page.add);
  painter.MoveTo(x, kLevelBelt.top);
  painter.LineTo(x, kLevelBelt.bottom);
}

// Seven rows per set, the small grays at the top.
void DrawSwatches(PagePaint& paint, AddPageState&) {
  const auto& sets = BuiltInNodColourSets();
  // Three columns 30 apart, each 24 wide, in the order the built-in sets are stored.
  const int xs[3] = {8, 38, 68};
  for (std::size_t set = 0; set < sets.size(); ++set) {
    for (int k = 0; k < kNodColourCount; ++k) {
      const NodColour& c = sets[set][static_cast<std::size_t>(k)];
      // k 0 to 6 gives y 119 to 197, inside the widget's area of 106 to 206.
      const int y = 112 + 13 * k + 7;
      paint.painter.SelectPen(5, Rgb(c.red, c.green, c.blue));
      paint.painter.MoveTo(xs[set], y);
      paint.painter.LineTo(xs[set] + 24, y);
    }
  }
}

// A calculator entry goes to the selected f or t; the range is then tidied.
void DrawCalculatorEntryRow(PagePaint& paint, AddPageState& page) {
  AddColourState& add = page.add;
  const int selected = add.range.selectedValue;
  // The targets point straight into add.range, so a finished entry lands in f or t. At most one
  // flag is true, because selectedValue names a single box.
  const std::array<CalcTarget, 2> boxes = {
      {{selected == kSelectedF, &add.range.f}, {selected == kSelectedT, &add.range.t}}};
  const CalcPaintOutcome outcome =
      CalculatorPaintStep(paint.shared.calculator, boxes, [&add] { NormaliseAddRange(add.range); });
  DrawCalculatorEntry(paint.painter, kAddKeypad, outcome);
}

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

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int x, int y, int width,
                      Rect hit, Row::Action action) {
  // Lets a heading take clicks over a rectangle wider than the box it draws.
  return Make::Heading(code, ja, en, x, y, width).Hits(hit).Does(action);
}

template <int Level>
constexpr Row LevelButton(int code, std::string_view ja, std::string_view en, int x) {
  // All three buttons share row y 408 and width 24; only x, the code and the level differ.
  return Make::Label(code, ja, en, x, 408, 24, kLevelColor)
      .PressedWhen(LevelOn<Level>)
      .Does(LevelClick<Level>);
}

// One table serves drawing and clicks. PaintAddPage draws it in three passes by phase: the
// unmarked rows before the canvas, the AfterCanvas rows after it, and the caption after the tab
// row. ClickAddPage hands clicks to the same rows.
const Row kAddControls[] = {
    Panel::Title("[ 色加味 ]", "[ ADD ]", ShowIntroduction),
    Make::Mark(2, 24, 5, {2, 24, 50, 54}, FullResetClick),
    Make::Mark(50, 24, 4, {50, 24, 98, 54}, ModeResetClick),
    Make::Heading(kNodHeading, "1)配色", "1)nod color", 2, 66, 54)
        .Does(Explain<AddTopic::NodColour>),
    Make::Label(kSetClass, "", "", 62, 60, 30, kIdleGrey).ShowsText(SetClassText),
    Make::Label(kSetA, "Ａ", "Ａ", 8, 86, 24, kSetColor).PressedWhen(SetAInUse).Does(SelectSetA),
    Make::Label(kSetB, "Ｂ", "Ｂ", 38, 86, 24, kIdleGrey),
    Make::Label(kSetC, "Ｃ", "Ｃ", 68, 86, 24, kIdleGrey),
    Make::Widget(DrawSwatches, {4, 106, 98, 206}).Does(Explain<AddTopic::NodColour>),
    Heading(kSetAreaHeading, "2)範囲指定", "2)set area", 4, 206, 88, {4, 206, 98, 226},
            Explain<AddTopic::SetArea>),
    Panel::AppointSwitch(226, 88, kRangeColor).Hits(kAppointHit).Clicks(ClickAppointSwitch),
    Heading(kAddHeading, "3)色加味", "3)add color", 4, 388, 88, {2, 388, 98, 408},
            Explain<AddTopic::AddColour>),
    LevelButton<kAddLevelSoft>(kSoft, "軟", "sft", 8),
    LevelButton<kAddLevelMiddle>(kMiddle, "中", "md", 38),
    LevelButton<kAddLevelHard>(kHard, "硬", "hd", 68),
    Make::Label(kAddAgain, "　実　行", " add", 8, 460, 84, kLevelColor).Does(AddAgainClick),
    Heading(kSaveHeading, "4)保存", "4)save", 4, 499, 88, {2, 499, 98, 519},
            Explain<AddTopic::Save>),
    KeypadRow<AddPageState, kAddKeypad>(),
    Make::Widget(Panel::DrawReadout<kReadoutLayout>, {4, 246, 98, 316})
        .Does(Explain<AddTopic::Appoint>),
    Make::Widget(DrawCalculatorEntryRow),
    Panel::FromBox(kFromBox, 349, kRangeColor, SelectFrom),
    Panel::Tilde(349),
    Panel::ToBox(kToBox, 349, kRangeColor, SelectTo),
    // The canvas with the added colour is shown; the belts and keep follow.
    AfterCanvas(Make::Widget(Panel::DrawBelt<kBelt>, GrayBeltLayout(kBelt).Area(), ClickBelt)),
    AfterCanvas(Make::Label(kKeep, "決定KEEP7", "set KEEP7", 8, 519, 84, kSetColor)
                    .Hits({4, 519, 92, 539})
                    .Does(KeepClick)),
    AfterCanvas(Make::Widget(DrawLevelBelt, kLevelBeltHit, ClickLevelBeltRow)),
    Panel::Caption(kRangeCaption, " min       Max", 337, 96)
        .Hits({2, 336, 98, 349})
        .Does(Explain<AddTopic::Range>)
        .DrawnAt(DrawPhase::AfterTabRow),
};

// The base image is kept at the first paint after entry and brought back by
// the level clicks and the reset marks. A base that cannot be read leaves the
// planes as they are; the keep slot has said why.
void ServeBaseImage(PagePaint& paint, AddColourState& add) {
  // The save is served before the reload. If both were requested in one paint, the reload would
  // read back what was just written.
  if (add.baseSaveRequest == 1) {
    WriteKeepSlot(paint.Keeps(), kAddBaseSlot, KeepSource::WorkPlanes, {}, paint.planes,
                  paint.shared.ViewScale);
    add.baseSaveRequest = 0;
  }
  if (add.baseReloadRequest == 1) {
    // ResetAddPage asks only for a save, while the level clicks and both reset marks ask only for
    // a reload. A level click therefore mixes into the base image, not into the last result.
    ReadKeepSlot(paint.Keeps(), kAddBaseSlot, paint.planes);
    add.baseReloadRequest = 0;
  }
}

}  // namespace

// The entry and this reset both raise the introduction request, so the page opens on its
// introduction comment.
void AddReset(PageContext& context, AddPageState& page) {
  ResetAddPage(page.add, context.shared.Appointment);
  context.shared.calculator.CalculatorLit = false;
  context.shared.PageCommentRequest = CommentRequest::AddIntroduction;
}

// The page the user came from is not used; every entry resets the same way.
void EnterAddPage(PageContext& context, AddPageState& page, int /*from*/) {
  AddReset(context, page);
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
  AddColourState& add = page.add;
  paint.shared.ImageTop = kCanvasTop;
  // The colours must be loaded before AddColourSettingsOf copies them into the settings below.
  LoadNodColours(add);
  // The before-canvas pass runs the calculator entry row, so an f or t just typed is stored and
  // tidied before the transform reads the range.
  DrawRows<AddPageState>(paint, page, kAddControls, DrawPhase::BeforeCanvas);
  // Served before the mix, so a level click's reload puts the base image back before the colour is
  // added to it.
  ServeBaseImage(paint, add);
  if (add.addRequest == 1) {
    // Turns soft, middle or hard into weights. Middle gives 3 and 1, so an own value of 200 mixed
    // with colour 0 becomes (600 + 0) / 4 = 150.
    ApplyLevelWeights(add);
    const AddColourSettings settings = AddColourSettingsOf(add);
    AddColour(ViewOf(paint.planes.work), settings);
    // The same settings are recorded as a step, so the history holds exactly the weights, range
    // and colours just applied.
    paint.planes.histories.Step(AddColourStep(settings));
  }
  // The canvas bitmap is refreshed on every paint, whether or not anything was added.
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  // The level belt is drawn in this pass, after the transform, so its indicator shows the weights
  // just used.
  DrawRows<AddPageState>(paint, page, kAddControls, DrawPhase::AfterCanvas);
  ServeKeepRequest(paint, paint.shared.KeepRequest, kAddKeepSlot);
  DrawTabRow(paint);
  DrawRows<AddPageState>(paint, page, kAddControls, DrawPhase::AfterTabRow);
  DrawCalculatorPageComments<AddTopic>(paint.painter, paint.shared,
                                       {CommentRequest::AddIntroduction, kIntroductionComment},
                                       kTopicComments, page.AddCommentSelector);
  // Must stay last: the level buttons' pressed look and the add request both need the level and
  // request still set for this paint's drawing and transform.
  EndAddPaint(add);
}

bool ClickAddPage(PageContext& context, AddPageState& page, int x, int y) {
  // Whether a row took the click comes back from ClickControls.
  return ClickControls<AddPageState>(context, page, kAddControls, x, y);
}

}  // namespace korvel
