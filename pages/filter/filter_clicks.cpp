// Filter control clicks.
#include "pages/filter/filter_clicks.h"

namespace korvel {
namespace {

// Both box selections are values of LightCoreMode, so selecting the start or end box also takes
// the light core out of CoreMode::On. The comment topic is left to the caller.
void SelectCoreBox(FilterSettings& s, Calculator& calc, CoreMode mode) {
  s.LightCoreMode = mode;
  s.PowerBoxSelected = false;
  s.StepBoxSelected = false;
  calc.CalculatorLit = true;
}

}  // namespace

// A second click returns to Idle and dims the calculator. Unlike the other three boxes, this one
// sets the LightCore topic on deselecting as well.
void ClickStartBox(FilterSettings& s, Calculator& calc) {
  if (s.LightCoreMode == CoreMode::StartBoxSelected) {
    s.LightCoreMode = CoreMode::Idle;
    calc.CalculatorLit = false;
  } else {
    SelectCoreBox(s, calc, CoreMode::StartBoxSelected);
  }
  s.FilterCommentSelector = FilterTopic::LightCore;
}

// Deselecting returns early and leaves the comment topic as it was.
void ClickEndBox(FilterSettings& s, Calculator& calc) {
  if (s.LightCoreMode == CoreMode::EndBoxSelected) {
    s.LightCoreMode = CoreMode::Idle;
    calc.CalculatorLit = false;
    return;
  }
  SelectCoreBox(s, calc, CoreMode::EndBoxSelected);
  s.FilterCommentSelector = FilterTopic::LightCore;
}

// Setting Idle both ends a start or end box selection and switches a running light core off.
void ClickPowerBox(FilterSettings& s, Calculator& calc) {
  if (s.PowerBoxSelected) {
    s.PowerBoxSelected = false;
    calc.CalculatorLit = false;
    return;
  }
  s.PowerBoxSelected = true;
  s.LightCoreMode = CoreMode::Idle;
  s.StepBoxSelected = false;
  calc.CalculatorLit = true;
  s.FilterCommentSelector = FilterTopic::ColorPower;
}

void ClickStepBox(FilterSettings& s, Calculator& calc) {
  if (s.StepBoxSelected) {
    s.StepBoxSelected = false;
    calc.CalculatorLit = false;
    return;
  }
  s.StepBoxSelected = true;
  s.PowerBoxSelected = false;
  s.LightCoreMode = CoreMode::Idle;
  calc.CalculatorLit = true;
  s.FilterCommentSelector = FilterTopic::Step;
}

// From Idle or either box selection this switches the light core on. Only switching it on moves
// the comment topic.
void ToggleLightCore(FilterSettings& s) {
  if (s.LightCoreMode == CoreMode::On) {
    s.LightCoreMode = CoreMode::Idle;
    return;
  }
  s.LightCoreMode = CoreMode::On;
  s.FilterCommentSelector = FilterTopic::LightCore;
}

void ToggleSpectrumCore(FilterSettings& s) {
  s.SpectrumCore = !s.SpectrumCore;
  if (s.SpectrumCore) s.FilterCommentSelector = FilterTopic::LightCore;
}

void ToggleColorPower(FilterSettings& s) {
  s.ColorPowerOn = !s.ColorPowerOn;
  if (s.ColorPowerOn) s.FilterCommentSelector = FilterTopic::Action;
}

// StepCoreStart comes first, then On. Because both box selections share LightCoreMode, this also
// ends any start or end box selection.
void ClickCoreStartDiamond(FilterSettings& s, int direction) {
  StepCoreStart(s, direction);
  s.LightCoreMode = CoreMode::On;
  s.FilterCommentSelector = FilterTopic::LightCore;
}

void ClickCoreEndDiamond(FilterSettings& s, int direction) {
  StepCoreEnd(s, direction);
  s.LightCoreMode = CoreMode::On;
  s.FilterCommentSelector = FilterTopic::LightCore;
}

void ClickLightCoreBelt(FilterSettings& s, int x) {
  ClickCoreBelt(s, x);
  s.LightCoreMode = CoreMode::On;
  s.FilterCommentSelector = FilterTopic::LightCore;
}

void ClickPowerDiamond(FilterSettings& s, int direction) {
  StepPower(s, direction);
  s.FilterCommentSelector = FilterTopic::ColorPower;
}

void SetOnePower(FilterSettings& s, int power) {
  s.PerColourMode = PowerMode::One;
  s.Power = power;
  s.FilterCommentSelector = FilterTopic::ColorPower;
}

// Any other value, such as PowerMode::One, still becomes the mode but stores no power.
void SetColourPower(FilterSettings& s, PowerMode colour, int power) {
  s.PerColourMode = colour;
  if (colour == PowerMode::Red) s.PowerRed = power;
  if (colour == PowerMode::Green) s.PowerGreen = power;
  if (colour == PowerMode::Blue) s.PowerBlue = power;
  s.FilterCommentSelector = FilterTopic::EachPower;
}

// Unlike the other power controls, this one leaves the comment topic alone.
void ChooseQuickPower(FilterSettings& s, int power) {
  s.ColorPowerOn = true;
  s.PerColourMode = PowerMode::One;
  s.Power = power;
}

// Example: with Power 50 and colour power on but PerColourMode Red, none of the quick buttons is
// lit.
bool QuickPowerPressed(const FilterSettings& s, int power) {
  return s.Power == power && s.ColorPowerOn && s.PerColourMode == PowerMode::One;
}

void ClickStepDiamond(FilterSettings& s, int direction) {
  StepStepValue(s, direction);
  s.FilterCommentSelector = FilterTopic::Step;
}

}  // namespace korvel
