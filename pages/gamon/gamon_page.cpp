// Gamon page controls and the labels of its graphs, in the order the paint
// draws them, and its paint section.
#include "pages/gamon/gamon_page.h"

#include <array>
#include <cstdio>
#include <string>

#include "image/keep_slots.h"
#include "ui/control_rows.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"
#include "ui/widget_rows.h"

namespace korvel {
namespace {

constexpr ColorRef kInactive = Rgb(220, 220, 220);

// Label codes of the page's table.
enum GamonCode : int {
  kGamonTitle = 99,
  kGetImage = 0,
  kViewHeading = 1,
  kScaleOne = 2,
  kScaleTwo = 3,
  kScaleFour = 4,
  kScaleEight = 5,
  kScaleSixteen = 6,
  kFineMoveHeading = 9,
  kUp = 10,
  kDown = 11,
  kLeft = 12,
  kRight = 13,
  kSaveHeading = 92,
  kKeep = 88,
  kGamonGraphTitle = 100,
  kRate = 110,
  kEachColourHeading = 200,
  kRedFactor = 210,
  kGreenFactor = 220,
  kBlueFactor = 230,
  kGrayFactor = 240,
  kAllColourHeading = 300,
  kTall = 310,
  kEachColourTitle = 202,
  kAllColourTitle = 302,
  kAxisZero = 500,
  kAxisTop = 510,
  kShadesCaption = 204,
};

using Make = Rows<GamonPageState>;
using Row = Make::Row;

void ResetFactors(PageContext&, GamonPageState& gamon) {
  ResetGamonFactors(gamon.factors);
}
void WholePicture(PageContext& c, GamonPageState&) {
  c.shared.ViewScale = 1;
}
void ScaleTwo(PageContext& c, GamonPageState&) {
  c.shared.ViewScale = 2;
}

void GetImage(PageContext& c, GamonPageState& gamon) {
  c.shared.OpenRequest = true;
  c.shared.KeepSelector = kGamonSourceSlot;
  GamonReset(c, gamon);
}

template <FineMove Direction>
void Move(PageContext& c, GamonPageState&) {
  c.shared.FineMoveRequest = Direction;
}
// The fine-move heading has no use here: it asks the Map page for its
// fine-move comment, shown when that page is next painted.
void RequestMapFineMoveComment(PageContext& c, GamonPageState&) {
  c.links.RequestMapFineMoveComment();
}

void RequestKeep(PageContext& c, GamonPageState&) {
  c.shared.KeepRequest = true;
}

bool ScaleTwoPressed(const SharedState& s, const GamonPageState&) {
  return s.ViewScale == 2;
}

// Japanese prints a factor with "%g", English right-aligned in four places.
std::string FactorText(const SharedState& s, const char* japanese, const char* english,
                       double factor) {
  char buffer[48];
  const bool isEnglish = s.UiLanguage == Language::English;
  std::snprintf(buffer, sizeof buffer, isEnglish ? "%s%4g" : "%s%g", isEnglish ? english : japanese,
                factor);
  return buffer;
}

std::string RateText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "色比 ", "rate ", g.factors.rate);
}
std::string RedText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "赤　 ", "red  ", g.factors.red);
}
std::string GreenText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "緑　 ", "green", g.factors.green);
}
std::string BlueText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "青　 ", "blue ", g.factors.blue);
}
std::string GrayText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "濃淡 ", "gray ", g.factors.gray);
}
std::string TallText(const SharedState& s, const GamonPageState& g) {
  return FactorText(s, "全背 ", "tall ", g.factors.tall);
}

// A factor's text in the current font, without a box.
constexpr Row Factor(int code, int y, Row::TextOf text) {
  return Make::Heading(code, "", "", 4, y, 68).ShowsText(text);
}

// The factors this page does not offer: all in the inactive grey.
constexpr Row Inactive(int code, std::string_view text, int x, int y) {
  return Make::Greyed(code, text, text, x, y, 41, kInactive);
}

constexpr Row Arrow(int code, std::string_view text, int x, int y, ColorRef color,
                    Row::Action action) {
  return Make::Label(code, text, text, x, y, 41, color).Does(action);
}

// A diamond switch beside a factor: its upper half doubles the factor, its
// lower half halves it, within the factor's range.
template <double GamonState::*Factor, double (*Up)(double), double (*Down)(double)>
void StepFactor(PageContext&, GamonPageState& gamon, int direction) {
  double& factor = gamon.factors.*Factor;
  factor = direction > 0 ? Up(factor) : Down(factor);
}

constexpr int kSwitchLeft = 78;
constexpr DiamondSwitch kRateSwitch{kSwitchLeft, 366, Rgb(240, 240, 10)};
constexpr DiamondSwitch kRedSwitch{kSwitchLeft, 418, Rgb(240, 200, 200)};
constexpr DiamondSwitch kGreenSwitch{kSwitchLeft, 444, Rgb(200, 240, 200)};
constexpr DiamondSwitch kBlueSwitch{kSwitchLeft, 470, Rgb(200, 200, 240)};
constexpr DiamondSwitch kGraySwitch{kSwitchLeft, 496, Rgb(220, 220, 220)};
constexpr DiamondSwitch kTallSwitch{kSwitchLeft, 548, Rgb(10, 240, 240)};

template <const DiamondSwitch& Diamond, double GamonState::*Field>
constexpr Row FactorSwitch() {
  return UpDownDiamondRow<GamonPageState, Diamond, StepFactor<Field, FactorUp, FactorDown>>();
}

// Titles and axis labels over the graphs, drawn on the window after the
// canvas, so a kept display does not hold them.
constexpr Row GraphLabel(int code, std::string_view ja, std::string_view en, int x, int y,
                         int width) {
  return Make::Label(code, ja, en, x, y, width, kWhite).DrawnAt(DrawPhase::AfterCanvas);
}
constexpr Row AxisZero(int x, int y) {
  return GraphLabel(kAxisZero, "0", "0", x, y, 14);
}
constexpr Row AxisTop(int x, int y) {
  return GraphLabel(kAxisTop, "255", "255", x, y, 40);
}

// A click on the half-size view centres the view area there.
bool ClickHalfSizeView(PageContext& c, GamonPageState&, int x, int y) {
  CentreGamonViewOn(c.shared.viewArea, x, y);
  return true;
}

// The left column, the switches beside their factors, then the graphs'
// labels; a click takes the first row whose rectangle holds it (none
// overlap).
const Row kGamonControls[] = {
    Make::Label(kGamonTitle, "[ 画紋 ]", "[ GAMON ]", 4, 4, 88, kWhite),
    Make::Mark(2, 30, 5, {2, 30, 50, 60}, ResetFactors),
    Make::Mark(50, 30, 4, {50, 30, 98, 60}, WholePicture),
    Make::Label(kGetImage, "画像呼出", "get image", 4, 66, 88, Rgb(80, 160, 240))
        .Hits({4, 66, 98, 86})
        .Does(GetImage),
    Make::Label(kViewHeading, "視野(窓)", "view area", 4, 92, 88, kWhite),
    Inactive(kScaleOne, "×1", 4, 112),
    Make::Label(kScaleTwo, "×2", "×2", 4, 138, 41, Rgb(128, 172, 204))
        .PressedWhen(ScaleTwoPressed)
        .Does(ScaleTwo),
    Inactive(kScaleFour, "×4", 51, 138),
    Inactive(kScaleEight, "×8", 4, 164),
    Inactive(kScaleSixteen, "×16", 51, 164),
    Make::Label(kFineMoveHeading, "微動", "fine move", 4, 190, 88, kWhite)
        .Does(RequestMapFineMoveComment),
    Arrow(kUp, " ↑", 4, 210, Rgb(192, 212, 64), Move<FineMove::Up>),
    Arrow(kDown, " ↓", 51, 210, Rgb(188, 212, 72), Move<FineMove::Down>),
    Arrow(kLeft, " ←", 4, 236, Rgb(180, 212, 80), Move<FineMove::Left>),
    Arrow(kRight, " →", 51, 236, Rgb(172, 212, 88), Move<FineMove::Right>),
    Make::Heading(kSaveHeading, "保存", "save", 4, 268),
    Make::Label(kKeep, "像 KEEP10", "  KEEP10", 4, 288, 88, Rgb(20, 240, 200))
        .Hits({4, 288, 98, 308})
        .Does(RequestKeep),
    Make::Heading(kGamonGraphTitle, "画紋グラフ", "Gamon Graph", 4, 346),
    Factor(kRate, 366, RateText),
    Make::Heading(kEachColourHeading, "各色値分布", "Each Color", 4, 398),
    Factor(kRedFactor, 418, RedText).TextDown(4),
    Factor(kGreenFactor, 444, GreenText),
    Factor(kBlueFactor, 470, BlueText),
    Factor(kGrayFactor, 496, GrayText),
    Make::Heading(kAllColourHeading, "重色値分布", "All Color", 4, 528),
    Factor(kTall, 548, TallText),
    UpDownDiamondRow<GamonPageState, kRateSwitch,
                     StepFactor<&GamonState::rate, RateUp, RateDown>>(),
    FactorSwitch<kRedSwitch, &GamonState::red>(),
    FactorSwitch<kGreenSwitch, &GamonState::green>(),
    FactorSwitch<kBlueSwitch, &GamonState::blue>(),
    FactorSwitch<kGraySwitch, &GamonState::gray>(),
    FactorSwitch<kTallSwitch, &GamonState::tall>(),
    Make::Widget(nullptr, kHalfSizeViewRect, ClickHalfSizeView),
    Make::Heading(kGamonGraphTitle, "画紋グラフ", "Gamon Graph", 220, 390, 120)
        .DrawnAt(DrawPhase::AfterCanvas),
    GraphLabel(kEachColourTitle, "各色値(灰色は濃淡値)分布", "each color & shades", 490, 390, 400),
    GraphLabel(kAllColourTitle, "重(RGB)色値分布", "all (RGB) Color", 840, 390, 200),
    AxisZero(132, 678),
    AxisZero(118, 656),
    AxisZero(453, 678),
    AxisZero(584, 678),
    AxisZero(773, 678),
    AxisTop(375, 678),
    AxisTop(112, 392),
    AxisTop(545, 678),
    AxisTop(690, 678),
    AxisTop(1000, 678),
    GraphLabel(kShadesCaption, "(濃淡値)", "(shades)", 610, 684, 80),
};

}  // namespace

void GamonReset(PageContext& context, GamonPageState& gamon) {
  ResetGamonFactors(gamon.factors);
  context.shared.ViewScale = kGamonEntryViewScale;
}

void EnterGamonPage(PageContext& context, GamonPageState& gamon, int /*from*/) {
  GamonReset(context, gamon);
}

std::span<const ControlRow<GamonPageState>> GamonPageControls() {
  return kGamonControls;
}

void PaintGamonPage(PagePaint& paint, GamonPageState& gamon) {
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawRows<GamonPageState>(paint, gamon, kGamonControls, DrawPhase::BeforeCanvas);
  if (s.KeepSelector == kGamonSourceSlot) {
    ReadKeepSlot(paint.Keeps(), kGamonSourceSlot, paint.planes);
    s.KeepSelector = kNoKeepSelector;
  }
  ComposeGamonDisplay(paint.planes, paint.CanvasPixels(), *gamon.tables, s.viewArea,
                      s.FineMoveRequest, {s.ViewScale, s.SourceWidth, s.SourceHeight},
                      gamon.factors);
  // A list left open on the Map page shows here too, over the tall switch.
  if (s.ColourListShown) FrameColourList(paint.painter, s.UiLanguage);
  paint.ShowCanvas();
  DrawRows<GamonPageState>(paint, gamon, kGamonControls, DrawPhase::AfterCanvas);
  DrawTabRow(paint);
  ServeKeepRequest(paint, paint.shared.KeepRequest, kGamonKeepSlot);
}

bool ClickGamonPage(PageContext& context, GamonPageState& gamon, int x, int y) {
  return ClickControls<GamonPageState>(context, gamon, kGamonControls, x, y);
}

}  // namespace korvel
