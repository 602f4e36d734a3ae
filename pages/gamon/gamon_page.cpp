// Gamon page controls, in the order a click tests them, its diamond switches
// and its paint section.
#include "pages/gamon/gamon_page.h"

#include <array>
#include <cstdio>
#include <string>

#include "image/keep_slots.h"
#include "ui/marks.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

constexpr int kMapFineMoveComment = 2;
constexpr ColorRef kInactive = Rgb(220, 220, 220);

// Label codes of the page's table.
enum GamonCode : int {
  kGamonTitle = 99,
  kFactorsMark = 1001,  // both marks draw as reset glyphs; these codes only name them
  kWholeMark = 1002,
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
};

using Row = ControlRow<GamonPageState>;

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
  c.shared.OpenRequest = 1;
  c.shared.KeepSelector = kGamonSourceSlot;
  GamonReset(c, gamon);
}

void MoveUp(PageContext& c, GamonPageState&) {
  c.shared.FineMoveRequest = kFineMoveUp;
}
void MoveLeft(PageContext& c, GamonPageState&) {
  c.shared.FineMoveRequest = kFineMoveLeft;
}
void MoveRight(PageContext& c, GamonPageState&) {
  c.shared.FineMoveRequest = kFineMoveRight;
}
void MoveDown(PageContext& c, GamonPageState&) {
  c.shared.FineMoveRequest = kFineMoveDown;
}
// The fine-move heading has no use here: it asks the Map page for its
// fine-move comment, shown when that page is next painted.
void RequestMapFineMoveComment(PageContext& c, GamonPageState&) {
  c.links.RequestMapComment(kMapFineMoveComment);
}

void RequestKeep(PageContext& c, GamonPageState&) {
  c.shared.KeepRequest = 1;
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

constexpr Row Heading(int code, std::string_view ja, std::string_view en, int y, int width = 88,
                      std::string (*textOf)(const SharedState&, const GamonPageState&) = nullptr,
                      int textOffsetY = 0) {
  return {.code = code,
          .japanese = ja,
          .english = en,
          .x = 4,
          .y = y,
          .width = width,
          .box = BoxStyle::Heading,
          .textOffsetY = textOffsetY,
          .textOf = textOf};
}

// The factors this page does not offer: all in the inactive grey.
constexpr Row Inactive(int code, std::string_view text, int x, int y) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = x,
          .y = y,
          .width = 41,
          .color = kInactive,
          .textColor = kInactive};
}

constexpr Row Arrow(int code, std::string_view text, int x, int y, ColorRef color,
                    void (*action)(PageContext&, GamonPageState&)) {
  return {.code = code,
          .japanese = text,
          .english = text,
          .x = x,
          .y = y,
          .width = 41,
          .color = color,
          .action = action};
}

// The left column in the order it is drawn; a click takes the first row
// whose rectangle holds it (none overlap).
const std::array<Row, 26> kGamonControls = {{
    {.code = kGamonTitle,
     .japanese = "[ 画紋 ]",
     .english = "[ GAMON ]",
     .x = 4,
     .y = 4,
     .hit = {4, 0, 92, 25}},
    {.code = kFactorsMark,
     .x = 2,
     .y = 30,
     .hit = {2, 30, 50, 60},
     .action = ResetFactors,
     .markUnit = 6,
     .markVariant = 5},
    {.code = kWholeMark,
     .x = 50,
     .y = 30,
     .hit = {50, 30, 98, 60},
     .action = WholePicture,
     .markUnit = 6,
     .markVariant = 4},
    {.code = kGetImage,
     .japanese = "画像呼出",
     .english = "get image",
     .x = 4,
     .y = 66,
     .color = Rgb(80, 160, 240),
     .hit = {4, 66, 98, 86},
     .action = GetImage},
    {.code = kViewHeading, .japanese = "視野(窓)", .english = "view area", .x = 4, .y = 92},
    Inactive(kScaleOne, "×1", 4, 112),
    {.code = kScaleTwo,
     .japanese = "×2",
     .english = "×2",
     .x = 4,
     .y = 138,
     .width = 41,
     .color = Rgb(128, 172, 204),
     .pressed = ScaleTwoPressed,
     .action = ScaleTwo},
    Inactive(kScaleFour, "×4", 51, 138),
    Inactive(kScaleEight, "×8", 4, 164),
    Inactive(kScaleSixteen, "×16", 51, 164),
    {.code = kFineMoveHeading,
     .japanese = "微動",
     .english = "fine move",
     .x = 4,
     .y = 190,
     .action = RequestMapFineMoveComment},
    Arrow(kUp, " ↑", 4, 210, Rgb(192, 212, 64), MoveUp),
    Arrow(kDown, " ↓", 51, 210, Rgb(188, 212, 72), MoveDown),
    Arrow(kLeft, " ←", 4, 236, Rgb(180, 212, 80), MoveLeft),
    Arrow(kRight, " →", 51, 236, Rgb(172, 212, 88), MoveRight),
    Heading(kSaveHeading, "保存", "save", 268),
    {.code = kKeep,
     .japanese = "像 KEEP10",
     .english = "  KEEP10",
     .x = 4,
     .y = 288,
     .color = Rgb(20, 240, 200),
     .hit = {4, 288, 98, 308},
     .action = RequestKeep},
    Heading(kGamonGraphTitle, "画紋グラフ", "Gamon Graph", 346),
    Heading(kRate, "", "", 366, 68, RateText),
    Heading(kEachColourHeading, "各色値分布", "Each Color", 398),
    Heading(kRedFactor, "", "", 418, 68, RedText, 4),
    Heading(kGreenFactor, "", "", 444, 68, GreenText),
    Heading(kBlueFactor, "", "", 470, 68, BlueText),
    Heading(kGrayFactor, "", "", 496, 68, GrayText),
    Heading(kAllColourHeading, "重色値分布", "All Color", 528),
    Heading(kTall, "", "", 548, 68, TallText),
}};

// A diamond switch beside a factor: its upper half doubles the factor, its
// lower half halves it, within the factor's range.
struct FactorSwitch {
  int y;
  ColorRef color;
  double GamonState::*factor;
  double (*up)(double);
  double (*down)(double);
};

constexpr int kSwitchLeft = 78;
constexpr int kSwitchSize = 20;

const std::array<FactorSwitch, 6> kFactorSwitches = {{
    {366, Rgb(240, 240, 10), &GamonState::rate, RateUp, RateDown},
    {418, Rgb(240, 200, 200), &GamonState::red, FactorUp, FactorDown},
    {444, Rgb(200, 240, 200), &GamonState::green, FactorUp, FactorDown},
    {470, Rgb(200, 200, 240), &GamonState::blue, FactorUp, FactorDown},
    {496, Rgb(220, 220, 220), &GamonState::gray, FactorUp, FactorDown},
    {548, Rgb(10, 240, 240), &GamonState::tall, FactorUp, FactorDown},
}};

bool ClickFactorSwitch(GamonState& factors, int x, int y) {
  if (!(kSwitchLeft < x && x < kSwitchLeft + kSwitchSize)) return false;
  const int half = kSwitchSize / 2;
  for (const FactorSwitch& s : kFactorSwitches) {
    double& factor = factors.*s.factor;
    if (s.y < y && y < s.y + half) {
      factor = s.up(factor);
      return true;
    }
    if (s.y + half < y && y < s.y + kSwitchSize) {
      factor = s.down(factor);
      return true;
    }
  }
  return false;
}

// The labels, then the switches beside their factors (they do not overlap).
void DrawLeftColumn(PagePaint& paint, const GamonPageState& gamon) {
  for (const Row& row : kGamonControls) {
    if (row.code == kFactorsMark || row.code == kWholeMark) {
      ResetMark(paint.painter, row.x, row.y, row.markUnit, row.markVariant);
    } else {
      DrawControl(paint, gamon, row);
    }
  }
  for (const FactorSwitch& s : kFactorSwitches) {
    UpDownDiamond(paint.painter, kSwitchLeft, s.y, s.color, kSwitchSize);
  }
}

constexpr BoxStyle kRaised = BoxStyle::Raised;

const std::array<GamonGraphLabel, 14> kGraphLabels = {{
    {100, "画紋グラフ", "Gamon Graph", 220, 390, 120, BoxStyle::Heading},
    {202, "各色値(灰色は濃淡値)分布", "each color & shades", 490, 390, 400, kRaised},
    {302, "重(RGB)色値分布", "all (RGB) Color", 840, 390, 200, kRaised},
    {500, "0", "0", 132, 678, 14, kRaised},
    {500, "0", "0", 118, 656, 14, kRaised},
    {500, "0", "0", 453, 678, 14, kRaised},
    {500, "0", "0", 584, 678, 14, kRaised},
    {500, "0", "0", 773, 678, 14, kRaised},
    {510, "255", "255", 375, 678, 40, kRaised},
    {510, "255", "255", 112, 392, 40, kRaised},
    {510, "255", "255", 545, 678, 40, kRaised},
    {510, "255", "255", 690, 678, 40, kRaised},
    {510, "255", "255", 1000, 678, 40, kRaised},
    {204, "(濃淡値)", "(shades)", 610, 684, 80, kRaised},
}};

void DrawGraphLabels(PagePaint& paint) {
  for (const GamonGraphLabel& label : kGraphLabels) {
    ControlLook look;
    look.code = label.code;
    look.x = label.x;
    look.y = label.y;
    look.width = label.width;
    look.box = label.box;
    DrawLabel(paint, look, Pick(paint.language(), label.japanese, label.english), false);
  }
}

}  // namespace

void GamonReset(PageContext& context, GamonPageState& gamon) {
  ResetGamonFactors(gamon.factors);
  context.shared.ViewScale = kGamonEntryViewScale;
}

void EnterGamonPage(PageContext& context, GamonPageState& gamon, int /*from*/) {
  GamonReset(context, gamon);
  context.shared.RecallRequest = 0;
}

std::span<const ControlRow<GamonPageState>> GamonPageControls() {
  return kGamonControls;
}

std::span<const GamonGraphLabel> GamonGraphLabels() {
  return kGraphLabels;
}

void PaintGamonPage(PagePaint& paint, GamonPageState& gamon) {
  SharedState& s = paint.shared;
  s.ImageTop = kCanvasTop;
  DrawLeftColumn(paint, gamon);
  if (s.KeepSelector == kGamonSourceSlot) {
    ReadKeepSlot(paint.Keeps(), kGamonSourceSlot, paint.planes);
    s.KeepSelector = kNoKeepSelector;
  }
  ComposeGamonDisplay(paint.planes, paint.CanvasPixels(), *gamon.tables, s.viewArea,
                      s.FineMoveRequest, {s.ViewScale, s.SourceWidth, s.SourceHeight},
                      gamon.factors);
  // A list left open on the Map page shows here too, over the tall switch.
  if (s.ColourListShown == 1) FrameColourList(paint.painter, s.UiLanguage);
  paint.ShowCanvas();
  DrawGraphLabels(paint);
  DrawTabRow(paint);
  ServeKeepRequest(paint, paint.shared.KeepRequest, kGamonKeepSlot);
}

bool ClickGamonPage(PageContext& context, GamonPageState& gamon, int x, int y) {
  if (ClickControls<GamonPageState>(context, gamon, kGamonControls, x, y)) return true;
  if (ClickFactorSwitch(gamon.factors, x, y)) return true;
  if (!OnHalfSizeView(x, y)) return false;
  CentreGamonViewOn(context.shared.viewArea, x, y);
  return true;
}

}  // namespace korvel
