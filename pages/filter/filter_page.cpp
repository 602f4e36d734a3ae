// Filter page: its labelled controls in click order, resets and entry, the
// keep step, and the paint section that re-renders the source image with the
// light core and the colour power at every paint.
#include "pages/filter/filter_page.h"

#include <array>

#include "image/keep_slots.h"
#include "pages/filter/color_power.h"
#include "pages/filter/filter_clicks.h"
#include "pages/filter/filter_widgets.h"
#include "pages/filter/light_core.h"
#include "ui/help_comments.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kCalculatorComment = 11;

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

using Row = ControlRow<FilterPageState>;

// The mode lives in the shared block as well, because the Top page's first
// capture tests it; the page's rules work on their own copy, brought in
// before and written back after every click, entry and paint.
class SharedModeScope {
 public:
  SharedModeScope(SharedState& shared, FilterPageState& page) : shared_(shared), page_(page) {
    page_.LightCoreMode = shared_.LightCoreMode;
  }
  ~SharedModeScope() { shared_.LightCoreMode = page_.LightCoreMode; }
  SharedModeScope(const SharedModeScope&) = delete;
  SharedModeScope& operator=(const SharedModeScope&) = delete;

 private:
  SharedState& shared_;
  FilterPageState& page_;
};

void ShowIntroduction(PageContext& c, FilterPageState&) {
  c.shared.PageCommentRequest = kPageFilter;
}
void FullResetMark(PageContext& c, FilterPageState& s) {
  FullReset(s, c.shared.calculator);
  s.FilterCommentSelector = kTopicResetMark;
}
void ModeResetMark(PageContext& c, FilterPageState& s) {
  ModeReset(s, c.shared.calculator);
  s.FilterCommentSelector = kTopicResetMark;
}
void GetImage(PageContext& c, FilterPageState&) {
  c.shared.OpenRequest = 1;
  c.shared.OpenKeepMarker = kOpenKeepMarkerSet;
}
void ExplainLightCore(PageContext&, FilterPageState& s) {
  s.FilterCommentSelector = kTopicLightCore;
}
void ExplainColorPower(PageContext&, FilterPageState& s) {
  s.FilterCommentSelector = kTopicColorPower;
}
void ExplainEachPower(PageContext&, FilterPageState& s) {
  s.FilterCommentSelector = kTopicEachPower;
}
void ExplainStep(PageContext&, FilterPageState& s) {
  s.FilterCommentSelector = kTopicStep;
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
void RequestKeep(PageContext& c, FilterPageState& s) {
  c.shared.ColourKeepRequest = 1;
  s.FilterCommentSelector = kTopicKeep;
}

bool SpectrumCorePressed(const SharedState&, const FilterPageState& s) {
  return s.SpectrumCore == 1;
}
bool LightCorePressed(const SharedState&, const FilterPageState& s) {
  return s.LightCoreMode == kLightCoreOn;
}
bool ColorPowerPressed(const SharedState&, const FilterPageState& s) {
  return s.ColorPowerOn == 1;
}
template <int Power>
bool QuickPressed(const SharedState&, const FilterPageState& s) {
  return QuickPowerPressed(s, Power);
}

constexpr ColorRef kHeadingFrame = kWhite;

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int x, int y,
                      ColorRef text, Rect hit, void (*action)(PageContext&, FilterPageState&)) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = x,
          .y = y,
          .width = 84,
          .color = kHeadingFrame,
          .box = BoxStyle::Heading,
          .textColor = text,
          .hit = hit,
          .action = action};
}

constexpr Row QuickRow(int code, std::string_view text, int x, int y, Rect hit,
                       bool (*pressed)(const SharedState&, const FilterPageState&),
                       void (*action)(PageContext&, FilterPageState&)) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = x,
          .y = y,
          .width = 42,
          .color = kPowerColor,
          .textColor = kPowerColor,
          .pressed = pressed,
          .hit = hit,
          .action = action};
}

constexpr Row ScaleMark(int code, std::string_view text, int x, int y, int width = 20) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = x,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .font = LabelFont::Height10,
          .textColor = kPowerColor};
}

constexpr Row kFullResetRow{.code = kResetMarkCode,
                            .x = 2,
                            .y = 22,
                            .hit = {2, 22, 50, 52},
                            .action = FullResetMark,
                            .markUnit = 6,
                            .markVariant = 2};
constexpr Row kModeResetRow{.code = kResetMarkCode,
                            .x = 52,
                            .y = 22,
                            .hit = {50, 22, 98, 52},
                            .action = ModeResetMark,
                            .markUnit = 6,
                            .markVariant = 9};

// In the order a click tests them; the value widgets between them never
// overlap these.
const std::array<Row, 27> kFilterControls = {{
    {.code = kFilterTitle,
     .japanese = "[フィルタ]",
     .english = "[FILTER]",
     .x = 8,
     .y = 2,
     .width = 84,
     .hit = {4, 0, 92, 22},
     .action = ShowIntroduction},
    kFullResetRow,
    kModeResetRow,
    {.code = kGetImage,
     .japanese = "画像呼出",
     .english = "get image",
     .x = 4,
     .y = 55,
     .width = 84,
     .color = Rgb(80, 160, 240),
     .hit = {4, 55, 92, 75},
     .action = GetImage},
    Heading(kLightCoreHeading, "光　核", "light core", 4, 85, kLightCoreText, {4, 81, 72, 101},
            ExplainLightCore),
    {.code = kSpectrumCore,
     .japanese = ">|<",
     .english = ">|<",
     .x = 72,
     .y = 81,
     .width = 26,
     .color = kLightCoreColor,
     .textColor = kLightCoreText,
     .pressed = SpectrumCorePressed,
     .action = SwitchSpectrumCore},
    Heading(kTilde, "～", "～", 40, 133, kLightCoreText, {}, nullptr),
    {.code = kLightCoreAction,
     .japanese = "　実　行",
     .english = "　action",
     .x = 4,
     .y = 159,
     .width = 88,
     .color = kLightCoreColor,
     .textColor = kLightCoreText,
     .pressed = LightCorePressed,
     .action = SwitchLightCore},
    Heading(kColorPowerHeading, "色の強弱", "color power", 4, 185, kPowerColor, {4, 185, 98, 205},
            ExplainColorPower),
    Heading(kEachPowerHeading, "各色の強弱", "each power", 6, 271, kPowerColor, {4, 271, 98, 291},
            ExplainEachPower),
    {.code = kPowerAction,
     .japanese = "　実　行",
     .english = "  action",
     .x = 4,
     .y = 369,
     .width = 84,
     .color = kPowerColor,
     .textColor = kPowerColor,
     .pressed = ColorPowerPressed,
     .hit = {4, 367, 92, 387},
     .action = SwitchColorPower},
    Heading(kQuickHeading, "クイック", "  quick", 4, 400, kPowerColor, {}, nullptr),
    QuickRow(kQuick1, "  1", 4, 421, {4, 421, 46, 442}, QuickPressed<1>, Quick<1>),
    QuickRow(kQuick50, " 50", 50, 421, {50, 421, 92, 442}, QuickPressed<50>, Quick<50>),
    QuickRow(kQuick200, "200", 4, 447, {4, 446, 46, 468}, QuickPressed<200>, Quick<200>),
    QuickRow(kQuick400, "400", 50, 447, {50, 446, 92, 468}, QuickPressed<400>, Quick<400>),
    {.code = kKeep,
     .japanese = "決定 KEEP1",
     .english = "set KEEP1",
     .x = 4,
     .y = 479,
     .width = 84,
     .color = Rgb(0, 220, 220),
     .hit = {4, 479, 92, 499},
     .action = RequestKeep},
    {.code = kStepHeading,
     .japanese = "の飛び値",
     .english = "step",
     .x = 26,
     .y = 661,
     .width = 72,
     .textColor = kStepColor,
     .hit = {4, 661, 98, 681},
     .action = ExplainStep},
    ScaleMark(kScale1, "1", 2, 228),
    ScaleMark(kScale50, "50", 42, 228),
    ScaleMark(kScale100, "100", 78, 228),
    ScaleMark(kScale100Low, "100", 0, 258),
    ScaleMark(kScale500, "500", 38, 258),
    ScaleMark(kScale1000, "1000", 72, 258, 26),
}};

void Draw(PagePaint& paint, const FilterPageState& s, std::initializer_list<int> codes) {
  DrawControls<FilterPageState>(paint, s, kFilterControls, codes);
}

// Steps 2 and 3 of the section: take up a newly opened picture as the
// page's source, then start again from the source, light-cored if on.
void RenderSource(PagePaint& paint, const FilterPageState& s) {
  SharedState& shared = paint.shared;
  if (shared.OpenKeepMarker == kOpenKeepMarkerSet) {
    // A keep file that cannot be read has said so; the old source stays.
    if (ReadKeepSlot(paint.Keeps(), kFilterSourceSlot, paint.planes)) {
      SaveWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
    }
    shared.OpenKeepMarker = 0;
  }
  RestoreWorkPlanes(paint.planes, kCanvasWidth, kCanvasHeight);
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  if (s.LightCoreMode == kLightCoreOn) LightCore(ViewOf(paint.planes.work), s.CoreStart, s.CoreEnd);
}

void ApplyColorPower(PagePaint& paint, FilterPageState& s) {
  if (s.ColorPowerOn != 1) return;
  if (s.PerColourMode != 0) s.Power = FoldedPower(s.PowerRed, s.PowerGreen, s.PowerBlue);
  const ColorPowers powers = s.PerColourMode != 0
                                 ? ColorPowers{s.PowerRed, s.PowerGreen, s.PowerBlue}
                                 : ColorPowers{s.Power, s.Power, s.Power};
  ColorPower(ViewOf(paint.planes.work), powers);
}

// Each topic has one comment per language; only the current one draws.
void DrawTopicComment(Painter& painter, int topic, Language language) {
  struct TopicComments {
    int topic, japanese, english;
  };
  constexpr std::array<TopicComments, 7> kTopics{{{kTopicLightCore, 24, 25},
                                                  {kTopicColorPower, 26, 27},
                                                  {kTopicEachPower, 28, 29},
                                                  {kTopicAction, 30, 31},
                                                  {kTopicStep, 34, 35},
                                                  {kTopicResetMark, 36, 36},
                                                  {kTopicKeep, 37, 37}}};
  for (const TopicComments& t : kTopics) {
    if (t.topic != topic) continue;
    DrawHelpComment(painter, language == Language::English ? t.english : t.japanese, language);
  }
}

void DrawFilterComments(PagePaint& paint, FilterPageState& s) {
  SharedState& shared = paint.shared;
  if (shared.PageCommentRequest == kPageFilter) {
    s.FilterCommentSelector = kFilterNoTopic;
    DrawHelpComment(paint.painter, 2, shared.UiLanguage);
    shared.PageCommentRequest = kNoPageComment;
  }
  if (shared.PageCommentRequest == kCalculatorComment) {
    s.FilterCommentSelector = kFilterNoTopic;
    DrawHelpComment(paint.painter, 14, shared.UiLanguage);
    shared.PageCommentRequest = kNoPageComment;
  }
  DrawTopicComment(paint.painter, s.FilterCommentSelector, shared.UiLanguage);
  s.FilterCommentSelector = kFilterNoTopic;
}

}  // namespace

void ResetLightCoreAndPower(FilterPageState& filter) {
  filter.CoreStart = 0;
  filter.CoreEnd = 255;
  filter.ColorPowerOn = 0;
  filter.Power = 100;
}

void FilterReset(PageContext& context, FilterPageState& filter) {
  context.shared.FirstCapture = 1;
  context.shared.PageCommentRequest = kPageFilter;
  context.shared.TransformActive = 0;
  FullReset(filter, context.shared.calculator);
  context.shared.LightCoreMode = filter.LightCoreMode;
}

void FilterKeepStep(PageContext& context, FilterPageState&, ConstCanvasBytes fresh) {
  if (context.shared.OpenKeepMarker != kOpenKeepMarkerSet) return;
  WriteKeepSlot(context.Keeps(), kFilterSourceSlot, KeepSource::CanvasBytes, fresh, context.planes,
                context.shared.ViewScale);
}

// The page works on whatever the snapshot holds: entering takes none.
void EnterFilterPage(PageContext& context, FilterPageState& filter, int /*from*/) {
  FilterReset(context, filter);
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<FilterPageState>> FilterPageControls() {
  return kFilterControls;
}

void PaintFilterPage(PagePaint& paint, FilterPageState& s) {
  SharedModeScope mode(paint.shared, s);
  Calculator& calc = paint.shared.calculator;
  Painter& painter = paint.painter;
  paint.shared.ImageTop = kCanvasTop;
  RenderSource(paint, s);

  Draw(paint, s, {kFilterTitle});
  DrawControl(paint, s, kFullResetRow);
  DrawControl(paint, s, kModeResetRow);
  Draw(paint, s,
       {kGetImage, kLightCoreHeading, kSpectrumCore, kLightCoreAction, kColorPowerHeading,
        kPowerAction, kQuickHeading, kQuick1, kQuick50, kQuick200, kQuick400, kEachPowerHeading});
  DrawKeypad(painter, kFilterKeypad, calc, paint.language() == Language::English);
  DrawLeftRightSwitch(painter, kStepLabelDiamond);

  DrawCalculatorEntry(painter, kFilterKeypad, ApplyFilterCalculator(s, calc));
  CollapseSpectrumCore(s);
  UpdateMiddleMark(s);
  RefreshChannelStats(paint.stats, paint.planes.work, kCanvasWidth, kCanvasHeight);
  ApplyColorPower(paint, s);
  ShowWorkPlanes(paint);
  ServeKeepRequest(paint, paint.shared.ColourKeepRequest, kFilterSourceSlot);

  DrawLightCoreWidgets(painter, s);
  DrawValueBox(painter, kStartBox, s.CoreStart, s.LightCoreMode == kStartBoxSelected);
  Draw(paint, s, {kTilde});
  DrawValueBox(painter, kEndBox, s.CoreEnd, s.LightCoreMode == kEndBoxSelected);
  DrawPowerWidgets(painter, s);
  Draw(paint, s, {kStepHeading});
  DrawStepWidgets(painter, s);
  Draw(paint, s, {kKeep});
  DrawTabRow(paint);
  Draw(paint, s, {kScale1, kScale50, kScale100, kScale100Low, kScale500, kScale1000});
  DrawFilterComments(paint, s);
}

bool ClickFilterPage(PageContext& context, FilterPageState& s, int x, int y) {
  SharedModeScope mode(context.shared, s);
  if (ClickControls<FilterPageState>(context, s, kFilterControls, x, y)) return true;
  const FilterWidgetClick widget = ClickFilterWidgets(s, context.shared.calculator, x, y);
  if (widget.calculatorComment) context.shared.PageCommentRequest = kCalculatorComment;
  return widget.hit;
}

}  // namespace korvel
