// Filter widget clicks and drawing.
#include "pages/filter/filter_widgets.h"

#include <optional>

#include "pages/filter/filter_clicks.h"

namespace korvel {
namespace {

bool ClickPowerBelts(FilterSettings& s, int x, int y) {
  if (const std::optional<int> power = DoubleBeltValueAt(kPowerBelt, x, y)) {
    SetOnePower(s, *power);
    return true;
  }
  const DoubleBeltSwitch* belts[] = {&kRedBelt, &kGreenBelt, &kBlueBelt};
  for (int colour = 1; colour <= 3; ++colour) {
    if (const std::optional<int> power = DoubleBeltValueAt(*belts[colour - 1], x, y)) {
      SetColourPower(s, colour, *power);
      return true;
    }
  }
  return false;
}

}  // namespace

FilterWidgetClick ClickFilterWidgets(FilterSettings& s, Calculator& calc, int x, int y) {
  if (const int d = LeftRightDirectionAt(kStartDiamond, x, y); d != 0) {
    ClickCoreStartDiamond(s, d);
  } else if (kLightCoreBelt.Hit().ContainsStrict(x, y)) {
    ClickLightCoreBelt(s, x);
  } else if (const int e = LeftRightDirectionAt(kEndDiamond, x, y); e != 0) {
    ClickCoreEndDiamond(s, e);
  } else if (kStartBox.hit.ContainsStrict(x, y)) {
    ClickStartBox(s, calc);
  } else if (kEndBox.hit.ContainsStrict(x, y)) {
    ClickEndBox(s, calc);
  } else if (kPowerBox.hit.ContainsStrict(x, y)) {
    ClickPowerBox(s, calc);
  } else if (const int p = LeftRightDirectionAt(kPowerDiamond, x, y); p != 0) {
    ClickPowerDiamond(s, p);
  } else if (ClickPowerBelts(s, x, y)) {
  } else if (const std::optional<CalcKey> key = KeypadKeyAt(kFilterKeypad, x, y)) {
    return {true, PressCalculatorKey(calc, *key)};
  } else if (kStepBox.hit.ContainsStrict(x, y)) {
    ClickStepBox(s, calc);
  } else if (const int u = UpDownDirectionAt(kStepUpDown, x, y); u != 0) {
    ClickStepDiamond(s, u);
  } else {
    return {};
  }
  return {true, false};
}

void DrawLightCoreWidgets(Painter& painter, const FilterSettings& s) {
  DrawLeftRightSwitch(painter, kStartDiamond);
  DrawBelt(painter, kLightCoreBelt, {s.CoreStart, s.CoreEnd});
  DrawLeftRightSwitch(painter, kEndDiamond);
}

void DrawPowerWidgets(Painter& painter, const FilterSettings& s) {
  DrawValueBox(painter, kPowerBox, s.Power, s.PowerBoxSelected == 1);
  DrawLeftRightSwitch(painter, kPowerDiamond);
  DrawDoubleBeltUpper(painter, kPowerBelt, s.Power);
  DrawDoubleBeltLower(painter, kPowerBelt, s.Power);
  for (auto [belt, power] : {std::pair{&kRedBelt, s.PowerRed}, std::pair{&kGreenBelt, s.PowerGreen},
                             std::pair{&kBlueBelt, s.PowerBlue}}) {
    DrawDoubleBeltUpper(painter, *belt, power);
    DrawDoubleBeltLower(painter, *belt, power);
  }
}

void DrawStepWidgets(Painter& painter, const FilterSettings& s) {
  DrawValueBox(painter, kStepBox, s.StepValue, s.StepBoxSelected == 1);
  DrawUpDownSwitch(painter, kStepUpDown);
}

}  // namespace korvel
