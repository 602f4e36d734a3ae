// Filter page: its controls in the order the paint draws them, resets and
// entry, the keep step, and the paint section that re-renders the source
// image with the light core and the colour power at every paint.
#include "pages/filter/filter_page.h"

#include <array>
#include <utility>

#include "image/keep_slots.h"
#include "pages/filter/color_power.h"
#include "pages/filter/filter_clicks.h"
#include "pages/filter/filter_steps.h"
#include "pages/filter/filter_widgets.h"
#include "pages/filter/light_core.h"
#include "ui/control_rows.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"
#include "ui/widget_rows.h"

namespace korvel {
namespace {

constexpr int kIntroductionComment = 2;
// Each topic the selector can hold is paired with two comment numbers for
// DrawCalculatorPageComments. ResetMark and Keep give the same number twice.
constexpr std::array<TopicComment<FilterTopic>, 7> kTopicComments{{
    {FilterTopic::LightCore, 24, 25},
    {FilterTopic::ColorPower, 26, 27},
    {FilterTopic::EachPower, 28, 29},
    {FilterTopic::Action, 30, 31},
    {FilterTopic::Step, 34, 35},
    {FilterTopic::ResetMark, 36, 36},
    {FilterTopic::Keep, 37, 37},
}};

// Label codes of the page's table.
enum FilterCode : int {
  kFilterTitle = 99,
  kGetImage = 0,
  kLightCoreHeading = 3,
  kTilde = 5,
  kLightCoreAction = 7,
  kColorPowerHeading = 8,
  kPowerAction = 51,
  kEachPowerHeading = 60,
  kScale1 = 70,
  kScale50 = 71,
  kScale100 = 72,
  kScale100Low = 73,
  kScale500 = 74,
  kScale1000 = 75,
  kQuickHeading = 80,
  kQuick1 = 81,
  kQuick50 = 82,
  kQuick200 = 83,
  kQuick400 = 84,
  kKeep = 88,
  kSpectrumCore = 103,
  kStepHeading = 40,
};

using Make = Rows<FilterPageState>;
using Row = Make::Row;

// The mode lives in the shared block as well, because the Top page's first
// capture tests it; the page's rules work on their own copy, brought in
// before and written back after every click, entry and paint.
class SharedModeScope {
 public:
  // Construction copies the shared mode in and the destructor writes it back. The scope must
  // therefore be the first local, so the write-back happens after every rule has run.
  SharedModeScope(SharedState& shared, FilterPageState& page) : shared_(shared), page_(page) {
    page_.LightCoreMode = shared_.LightCoreMode;
  }
  ~SharedModeScope() { shared_.LightCoreMode = page_.LightCoreMode; }
  // A copy would write the mode back a second time from its own destructor.
  SharedModeScope(const SharedModeScope&) = delete;
  SharedModeScope& operator=(const SharedModeScope&) = delete;

 private:
  SharedState& shared_;
  FilterPageState& page_;
};

// DrawFilterComments pairs this request with kIntroductionComment.
void ShowIntroduction(PageContext& c, FilterPageState&) {
  c.shared.PageCommentRequest = CommentRequest::FilterOrFruitIntroduction;
}
// Both marks hand the calculator to their reset and end on the same ResetMark topic.
void FullResetMark(PageContext& c, FilterPageState& s) {
  FullReset(s, c.shared.calculator);
  s.FilterCommentSelector = FilterTopic::ResetMark;
}
void ModeResetMark(PageContext& c, FilterPageState& s) {
  ModeReset(s, c.shared.calculator);
  s.FilterCommentSelector = FilterTopic::ResetMark;
}
// The marker outlives the open request. FilterKeepStep writes the source slot only while it is
// set, and RenderSource at the next paint reads that slot and clears it.
void GetImage(PageContext& c, FilterPageState& s) {
  c.shared.OpenRequest = true;
  s.OpenKeepMarker = true;
}
// One instance per topic gives each heading its own action.
template <FilterTopic Topic>
void Explain(PageContext&, FilterPageState& s) {
  s.FilterCommentSelector = Topic;
}
void SwitchSpectrumCore(PageContext&, FilterPageState& s) {
  ToggleSpectrumCore(s);
}
void SwitchLightCore(PageContext&, FilterPageState& s) {
  ToggleLightCore(s);
}
void SwitchColorPower(PageContext&, FilterPageState& s) {
  ToggleColorPower(s);
}
template <int Power>
void Quick(PageContext&, FilterPageState& s) {
  ChooseQuickPower(s, Power);
}
// The request stays on the shared block until the paint's ServeKeepRequest takes it up with the
// source slot.
void RequestKeep(PageContext& c, FilterPageState& s) {
  c.shared.ColourKeepRequest = true;
  s.FilterCommentSelector = FilterTopic::Keep;
}

bool SpectrumCorePressed(const SharedState&, const FilterPageState& s) {
  return s.SpectrumCore;
}
bool LightCorePressed(const SharedState&, const FilterPageState& s) {
  return s.LightCoreMode == CoreMode::On;
}
bool ColorPowerPressed(const SharedState&, const FilterPageState& s) {
  return s.ColorPowerOn;
}
template <int Power>
bool QuickPressed(const SharedState&, const FilterPageState& s) {
  return QuickPowerPressed(s, Power);
}

// Every heading made here has width 84; only the code, texts, position and text colour differ.
constexpr Row Heading(int code, std::string_view ja, std::string_view en, int x, int y,
                      ColorRef text) {
  return Make::Heading(code, ja, en, x, y, 84).TextIn(text);
}

// Both language texts are the same string.
constexpr Row QuickRow(int code, std::string_view text, int x, int y, Rect hit,
                       Make::Row::Pressed pressed, Make::Row::Action action) {
  return Make::Label(code, text, text, x, y, 42, kPowerColor)
      .TextIn(kPowerColor)
      .PressedWhen(pressed)
      .Hits(hit)
      .Does(action);
}

// The scale under the colour-power belt, over the tab row's font.
constexpr Row ScaleMark(int code, std::string_view text, int x, int y, int width = 20) {
  return Make::Heading(code, text, text, x, y, width)
      .InFont(LabelFont::Height10)
      .TextIn(kPowerColor)
      .DrawnAt(DrawPhase::AfterTabRow);
}

// The calculator's step of the paint: a pending entry goes to the selected
// box, the values are clamped, and the typed number is shown.
void DrawCalculatorEntryRow(PagePaint& paint, FilterPageState& s) {
  // The row sits in the BeforeCanvas phase, so a pending entry reaches the settings before
  // ApplyColorPower reads the powers.
  DrawCalculatorEntry(paint.painter, kFilterKeypad,
                      ApplyFilterCalculator(s, paint.shared.calculator));
}

// Each row is drawn in the phase it is marked for, by one of the three DrawRows calls in
// PaintFilterPage. ClickFilterPage tests clicks against this same array.
const Row kFilterControls[] = {
    Make::Label(kFilterTitle, "[フィルタ]", "[FILTER]", 8, 2, 84, kWhite)
        .Hits({4, 0, 92, 22})
        .Does(ShowIntroduction),
    Make::Mark(2, 22, 2, {2, 22, 50, 52}, FullResetMark),
    Make::Mark(52, 22, 9, {50, 22, 98, 52}, ModeResetMark),
    Make::Label(kGetImage, "画像呼出", "get image", 4, 55, 84, Rgb(80, 160, 240))
        .Hits({4, 55, 92, 75})
        .Does(GetImage),
    Heading(kLightCoreHeading, "光　核", "light core", 4, 85, kLightCoreText)
        .Hits({4, 81, 72, 101})
        .Does(Explain<FilterTopic::LightCore>),
    Make::Label(kSpectrumCore, ">|<", ">|<", 72, 81, 26, kLightCoreColor)
        .TextIn(kLightCoreText)
        .PressedWhen(SpectrumCorePressed)
        .Does(SwitchSpectrumCore),
    Make::Label(kLightCoreAction, "　実　行", "　action", 4, 159, 88, kLightCoreColor)
        .TextIn(kLightCoreText)
        .PressedWhen(LightCorePressed)
        .Does(SwitchLightCore),
    Heading(kColorPowerHeading, "色の強弱", "color power", 4, 185, kPowerColor)
        .Hits({4, 185, 98, 205})
        .Does(Explain<FilterTopic::ColorPower>),
    Make::Label(kPowerAction, "　実　行", "  action", 4, 369, 84, kPowerColor)
        .TextIn(kPowerColor)
        .PressedWhen(ColorPowerPressed)
        .Hits({4, 367, 92, 387})
        .Does(SwitchColorPower),
    Heading(kQuickHeading, "クイック", "  quick", 4, 400, kPowerColor),
    QuickRow(kQuick1, "  1", 4, 421, {4, 421, 46, 442}, QuickPressed<1>, Quick<1>),
    QuickRow(kQuick50, " 50", 50, 421, {50, 421, 92, 442}, QuickPressed<50>, Quick<50>),
    QuickRow(kQuick200, "200", 4, 447, {4, 446, 46, 468}, QuickPressed<200>, Quick<200>),
    QuickRow(kQuick400, "400", 50, 447, {50, 446, 92, 468}, QuickPressed<400>, Quick<400>),
    Heading(kEachPowerHeading, "各色の強弱", "each power", 6, 271, kPowerColor)
        .Hits({4, 271, 98, 291})
        .Does(Explain<FilterTopic::EachPower>),
    KeypadRow<FilterPageState, kFilterKeypad>(),
    LeftRightGlyphRow<FilterPageState, kStepLabelDiamond>(),
    Make::Widget(DrawCalculatorEntryRow),
    // The canvas is shown; the value widgets follow.
    AfterCanvas(LeftRightDiamondRow<FilterPageState, kStartDiamond, StepStartDiamond>()),
    AfterCanvas(Make::Widget(DrawCoreBeltRow, kLightCoreBelt.Area(), ClickCoreBeltRow)),
    AfterCanvas(LeftRightDiamondRow<FilterPageState, kEndDiamond, StepEndDiamond>()),
    AfterCanvas(Make::Widget(DrawStartBoxRow, kStartBox.hit).Does(ClickStartBoxRow)),
    AfterCanvas(Heading(kTilde, "～", "～", 40, 133, kLightCoreText)),
    AfterCanvas(Make::Widget(DrawEndBoxRow, kEndBox.hit).Does(ClickEndBoxRow)),
    AfterCanvas(Make::Widget(DrawPowerBoxRow, kPowerBox.hit).Does(ClickPowerBoxRow)),
    AfterCanvas(LeftRightDiamondRow<FilterPageState, kPowerDiamond, StepPowerDiamond>()),
    AfterCanvas(Make::Widget(DrawPowerBeltRow, kPowerBelt.Area(), ClickPowerBeltRow)),
    AfterCanvas(Make::Widget(DrawRedBeltRow, kRedBelt.Area(), ClickRedBeltRow)),
    AfterCanvas(Make::Widget(DrawGreenBeltRow, kGreenBelt.Area(), ClickGreenBeltRow)),
    AfterCanvas(Make::Widget(DrawBlueBeltRow, kBlueBelt.Area(), ClickBlueBeltRow)),
    AfterCanvas(Make::Label(kStepHeading, "の飛び値", "step", 26, 661, 72, kWhite)
                    .TextIn(kStepColor)
                    .Hits({4, 661, 98, 681})
                    .Does(Explain<FilterTopic::Step>)),
    AfterCanvas(Make::Widget(DrawStepBoxRow, kStepBox.hit).Does(ClickStepBoxRow)),
    AfterCanvas(UpDownDiamondRow<FilterPageState, kStepUpDown, StepStepDiamond>()),
    AfterCanvas(Make::Label(kKeep, "決定 KEEP1", "set KEEP1", 4, 479, 84, Rgb(0, 220, 220))
                    .Hits({4, 479, 92, 499})
                    .Does(RequestKeep)),
    ScaleMark(kScale1, "1", 2, 228),
    ScaleMark(kScale50, "50", 42, 228),
    ScaleMark(kScale100, "100", 78, 228),
    ScaleMark(kScale100Low, "100", 0, 258),
    ScaleMark(kScale500, "500", 38, 258),
    ScaleMark(kScale1000, "1000", 72, 258, 26),
};

// Steps 2 and 3 of the section: take up a newly opened picture as the
// page's source, then start again from the source, light-cored if on.
void RenderSource(PagePaint& paint, FilterPageState& s) {
  if (s.OpenKeepMarker) {
    // A keep file that cannot be read has said so; the old source stays.
    if (ReadKeepSlot(paint.Keeps(), kFilterSourceSlot, paint.planes)) {
      SaveWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
    }
    // The marker is cleared whether or not the read worked, so a failed read is not tried again at
    // the next paint.
    s.OpenKeepMarker = false;
  }
  // Because the work planes are restored at every paint, the light core and colour power never
  // pile up: each paint applies them once to the snapshot.
  RestoreWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  // The bitmap gets the restored source here, before either treatment touches the work planes.
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  if (s.LightCoreMode == CoreMode::On) {
    const bool blank = LightCore(ViewOf(paint.planes.work), s.CoreStart, s.CoreEnd);
    // The blank result of LightCore is recorded in the history step together with the range.
    paint.planes.histories.Step(LightCoreStep(s.CoreStart, s.CoreEnd, blank));
  }
}

void ApplyColorPower(PagePaint& paint, FilterPageState& s) {
  if (!s.ColorPowerOn) return;
  const bool perColour = s.PerColourMode != PowerMode::One;
  // In a per-colour mode, Power is overwritten at each paint. Example: PerColourMode Red with
  // powers 200, 100 and 50 applies {200, 100, 50} and stores FoldedPower(200, 100, 50) in Power.
  if (perColour) s.Power = FoldedPower(s.PowerRed, s.PowerGreen, s.PowerBlue);
  const ColorPowers powers = perColour ? ColorPowers{s.PowerRed, s.PowerGreen, s.PowerBlue}
                                       : ColorPowers{s.Power, s.Power, s.Power};
  ColorPower(ViewOf(paint.planes.work), powers);
  paint.planes.histories.Step(ColorPowerStep(powers));
}

void DrawFilterComments(PagePaint& paint, FilterPageState& s) {
  DrawCalculatorPageComments<FilterTopic>(
      paint.painter, paint.shared,
      {CommentRequest::FilterOrFruitIntroduction, kIntroductionComment}, kTopicComments,
      s.FilterCommentSelector);
}

}  // namespace

// The range 0..255 and power 100 are the starting values. LightCoreMode and PerColourMode are left
// as they are.
void ResetLightCoreAndPower(FilterPageState& filter) {
  filter.CoreStart = 0;
  filter.CoreEnd = 255;
  filter.ColorPowerOn = false;
  filter.Power = 100;
}

// No SharedModeScope runs here, so the mode FullReset leaves is copied to the shared block by hand
// at the end.
void FilterReset(PageContext& context, FilterPageState& filter) {
  context.shared.FirstCapture = CaptureStep::Wanted;
  context.shared.PageCommentRequest = CommentRequest::FilterOrFruitIntroduction;
  context.shared.TransformActive = false;
  FullReset(filter, context.shared.calculator);
  context.shared.LightCoreMode = filter.LightCoreMode;
}

// This does nothing unless a get image is pending. Then the freshly opened canvas bytes go to the
// source slot, which RenderSource reads at the next paint.
void FilterKeepStep(PageContext& context, FilterPageState& filter, ConstCanvasBytes fresh) {
  if (!filter.OpenKeepMarker) return;
  WriteKeepSlot(context.Keeps(), kFilterSourceSlot, KeepSource::CanvasBytes, fresh, context.planes,
                context.shared.ViewScale);
}

// The page works on whatever the snapshot holds: entering takes none.
void EnterFilterPage(PageContext& context, FilterPageState& filter, int /*from*/) {
  FilterReset(context, filter);
}

std::span<const ControlRow<FilterPageState>> FilterPageControls() {
  return kFilterControls;
}

void PaintFilterPage(PagePaint& paint, FilterPageState& s) {
  // It is declared first so its destructor writes the mode back after every step below.
  SharedModeScope mode(paint.shared, s);
  paint.shared.ImageTop = kCanvasTop;
  // RenderSource runs before the BeforeCanvas rows. The light core therefore uses CoreStart and
  // CoreEnd as they stood before this paint's calculator entry, while ApplyColorPower, which runs
  // later, sees the entry's powers.
  RenderSource(paint, s);
  DrawRows<FilterPageState>(paint, s, kFilterControls, DrawPhase::BeforeCanvas);
  CollapseSpectrumCore(s);
  UpdateMiddleMark(s);
  // The statistics come from the light-cored work planes, before the colour power changes them.
  RefreshChannelStats(paint.stats, paint.planes.work, kCanvasWidth, kCanvasHeight);
  ApplyColorPower(paint, s);
  // The work planes are shown only after both treatments have run.
  ShowWorkPlanes(paint);
  ServeKeepRequest(paint, paint.shared.ColourKeepRequest, kFilterSourceSlot);
  DrawRows<FilterPageState>(paint, s, kFilterControls, DrawPhase::AfterCanvas);
  // DrawTabRow runs between the AfterCanvas and AfterTabRow phases, so the scale marks are drawn
  // over the tab row.
  DrawTabRow(paint);
  DrawRows<FilterPageState>(paint, s, kFilterControls, DrawPhase::AfterTabRow);
  DrawFilterComments(paint, s);
}

bool ClickFilterPage(PageContext& context, FilterPageState& s, int x, int y) {
  // The scope brings the shared mode in before the click rules read it and writes any change back
  // on return.
  SharedModeScope mode(context.shared, s);
  return ClickControls<FilterPageState>(context, s, kFilterControls, x, y);
}

}  // namespace korvel
