// Filter control clicks.
#include "pages/filter/filter_clicks.h"

namespace korvel {
namespace {

void SelectCoreBox(FilterSettings& s, Calculator& calc, int mode) {
  s.LightCoreMode = mode;
  s.PowerBoxSelected = 0;
  s.StepBoxSelected = 0;
  calc.CalculatorLit = 1;
}

}  // namespace

void ClickStartBox(FilterSettings& s, Calculator& calc) {
  if (s.LightCoreMode == kStartBoxSelected) {
    s.LightCoreMode = kLightCoreIdle;
    calc.CalculatorLit = 0;
  } else {
    SelectCoreBox(s, calc, kStartBoxSelected);
  }
  s.FilterCommentSelector = kTopicLightCore;
}

void ClickEndBox(FilterSettings& s, Calculator& calc) {
  if (s.LightCoreMode == kEndBoxSelected) {
    s.LightCoreMode = kLightCoreIdle;
    calc.CalculatorLit = 0;
    return;
  }
  SelectCoreBox(s, calc, kEndBoxSelected);
  s.FilterCommentSelector = kTopicLightCore;
}

void ClickPowerBox(FilterSettings& s, Calculator& calc) {
  if (s.PowerBoxSelected == 1) {
    s.PowerBoxSelected = 0;
    calc.CalculatorLit = 0;
    return;
  }
  s.PowerBoxSelected = 1;
  s.LightCoreMode = kLightCoreIdle;
  s.StepBoxSelected = 0;
  calc.CalculatorLit = 1;
  s.FilterCommentSelector = kTopicColorPower;
}

void ClickStepBox(FilterSettings& s, Calculator& calc) {
  if (s.StepBoxSelected == 1) {
    s.StepBoxSelected = 0;
    calc.CalculatorLit = 0;
    return;
  }
  s.StepBoxSelected = 1;
  s.PowerBoxSelected = 0;
  s.LightCoreMode = kLightCoreIdle;
  calc.CalculatorLit = 1;
  s.FilterCommentSelector = kTopicStep;
}

void ToggleLightCore(FilterSettings& s) {
  if (s.LightCoreMode == kLightCoreOn) {
    s.LightCoreMode = kLightCoreIdle;
    return;
  }
  s.LightCoreMode = kLightCoreOn;
  s.FilterCommentSelector = kTopicLightCore;
}

void ToggleSpectrumCore(FilterSettings& s) {
  s.SpectrumCore = s.SpectrumCore == 1 ? 0 : 1;
  if (s.SpectrumCore == 1) s.FilterCommentSelector = kTopicLightCore;
}

void ToggleColorPower(FilterSettings& s) {
  s.ColorPowerOn = s.ColorPowerOn == 1 ? 0 : 1;
  if (s.ColorPowerOn == 1) s.FilterCommentSelector = kTopicAction;
}

void ClickCoreStartDiamond(FilterSettings& s, int direction) {
  StepCoreStart(s, direction);
  s.LightCoreMode = kLightCoreOn;
  s.FilterCommentSelector = kTopicLightCore;
}

void ClickCoreEndDiamond(FilterSettings& s, int direction) {
  StepCoreEnd(s, direction);
  s.LightCoreMode = kLightCoreOn;
  s.FilterCommentSelector = kTopicLightCore;
}

void ClickLightCoreBelt(FilterSettings& s, int x) {
  ClickCoreBelt(s, x);
  s.LightCoreMode = kLightCoreOn;
  s.FilterCommentSelector = kTopicLightCore;
}

void ClickPowerDiamond(FilterSettings& s, int direction) {
  StepPower(s, direction);
  s.FilterCommentSelector = kTopicColorPower;
}

void SetOnePower(FilterSettings& s, int power) {
  s.PerColourMode = 0;
  s.Power = power;
  s.FilterCommentSelector = kTopicColorPower;
}

void SetColourPower(FilterSettings& s, int colour, int power) {
  s.PerColourMode = colour;
  if (colour == 1) s.PowerRed = power;
  if (colour == 2) s.PowerGreen = power;
  if (colour == 3) s.PowerBlue = power;
  s.FilterCommentSelector = kTopicEachPower;
}

void ChooseQuickPower(FilterSettings& s, int power) {
  s.ColorPowerOn = 1;
  s.PerColourMode = 0;
  s.Power = power;
}

bool QuickPowerPressed(const FilterSettings& s, int power) {
  return s.Power == power && s.ColorPowerOn == 1 && s.PerColourMode == 0;
}

void ClickStepDiamond(FilterSettings& s, int direction) {
  StepStepValue(s, direction);
  s.FilterCommentSelector = kTopicStep;
}

}  // namespace korvel
