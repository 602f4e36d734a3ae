// Filter page values: calculator entries with the page's clamps, the
// light-core diamonds and belt, the spectrum core, resets and the value-box
// selection rules.
#include "pages/filter/filter_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "pages/filter/filter_clicks.h"

namespace korvel {
namespace {

// Works on FilterSettings and a Calculator directly, without the page. Pressing keys only changes
// the calculator. The settings change when Paint applies the calculator's pending outcome, as a
// repaint of the page would.
struct FilterFixture : ::testing::Test {
  FilterSettings s;
  Calculator calc;

  void Type(int number) {
    // std::to_string yields the digits most significant first, so Type(300) presses 3, 0, 0, and d
    // - '0' turns each character into its digit.
    for (char d : std::to_string(number)) PressCalculatorKey(calc, DigitKey(d - '0'));
  }
  CalcPaintOutcome Paint() { return ApplyFilterCalculator(s, calc); }
};

// The start is 0 plus 300, which is 300. The start is clamped to at most 254 so that the end, 255,
// stays above it.
TEST_F(FilterFixture, StartPlusThreeHundredIsClampedToTheTop) {
  ClickStartBox(s, calc);
  Type(300);
  PressCalculatorKey(calc, CalcKey::Add);
  Paint();
  EXPECT_EQ(s.CoreStart, 254);
  EXPECT_EQ(s.CoreEnd, 255);
}

// The end is 255 minus 255, which is 0. The end must stay strictly above the start of 0, so it
// becomes 1.
TEST_F(FilterFixture, EndMinusItsWholeValueLeavesOne) {
  ClickEndBox(s, calc);
  Type(255);
  PressCalculatorKey(calc, CalcKey::Subtract);
  Paint();
  EXPECT_EQ(s.CoreStart, 0);
  EXPECT_EQ(s.CoreEnd, 1);
}

// The start is 20 plus 20, which is 40 and equals the end. The end is pushed to 41 so that the
// start stays strictly below it.
TEST_F(FilterFixture, StartRaisedOntoTheEndPushesTheEnd) {
  s.CoreStart = 20;
  s.CoreEnd = 40;
  ClickStartBox(s, calc);
  Type(20);
  PressCalculatorKey(calc, CalcKey::Add);
  Paint();
  EXPECT_EQ(s.CoreStart, 40);
  EXPECT_EQ(s.CoreEnd, 41);
}

// All clear drops each box to its lower limit, which is 1 for the power and 2 for the step (next
// test). Only the power box loses its selection.
TEST_F(FilterFixture, AllClearOnThePowerBoxGivesOneAndDeselects) {
  ClickPowerBox(s, calc);
  PressCalculatorKey(calc, CalcKey::AllClear);
  Paint();
  EXPECT_EQ(s.Power, 1);
  EXPECT_FALSE(s.PowerBoxSelected);
}

TEST_F(FilterFixture, AllClearOnTheStepBoxGivesTwoAndKeepsTheSelection) {
  ClickStepBox(s, calc);
  PressCalculatorKey(calc, CalcKey::AllClear);
  Paint();
  EXPECT_EQ(s.StepValue, 2);
  EXPECT_TRUE(s.StepBoxSelected);
}

// With no box selected, the addition of 5 waits. A digit typed while it waits is dropped, and
// selecting the start box later applies 0 plus 5.
TEST_F(FilterFixture, PendingPlusGoesToTheStartBoxSelectedLater) {
  Type(5);
  PressCalculatorKey(calc, CalcKey::Add);
  Paint();
  PressCalculatorKey(calc, CalcKey::Digit9);  // lost: an operation is pending
  Paint();
  EXPECT_EQ(s.CoreStart, 0);
  ClickStartBox(s, calc);
  Paint();
  EXPECT_EQ(s.CoreStart, 5);
  EXPECT_EQ(s.CoreEnd, 255);
}

// The power is 100 plus 5000, clamped to its maximum of 1000. The step is 8 minus 99, which is
// -91, clamped to its minimum of 2. The second entry goes to the step box alone, so the power
// keeps 1000.
TEST_F(FilterFixture, PowerAndStepEntriesAreClamped) {
  ClickPowerBox(s, calc);
  Type(5000);
  PressCalculatorKey(calc, CalcKey::Add);
  Paint();
  EXPECT_EQ(s.Power, 1000);
  ClickStepBox(s, calc);
  Type(99);
  PressCalculatorKey(calc, CalcKey::Subtract);
  Paint();
  EXPECT_EQ(s.StepValue, 2);
  EXPECT_EQ(s.Power, 1000);
}

struct ClampCase {
  int start, end, power, step;
  int wantStart, wantEnd, wantPower, wantStep;
};

// The rows show the ranges: start 0 to 254, end from start plus 1 to 255, power 1 to 1000 and step
// 2 to 98. Examples are start equal to end (50 and 50 give 50 and 51), an end below the start (-20
// gives 1), and a start of 255, which is lowered to 254 under an end of 255.
TEST(FilterClamps, EveryRangeRuleInOrder) {
  const ClampCase cases[] = {
      {-5, 100, 100, 8, 0, 100, 100, 8},      {50, 50, 0, 1, 50, 51, 1, 2},
      {10, 300, 2000, 99, 10, 255, 1000, 98}, {0, -20, 100, 8, 0, 1, 100, 8},
      {300, 400, 100, 8, 254, 255, 100, 8},   {255, 255, 100, 8, 254, 255, 100, 8},
  };
  for (const ClampCase& c : cases) {
    FilterSettings s;
    s.CoreStart = c.start;
    s.CoreEnd = c.end;
    s.Power = c.power;
    s.StepValue = c.step;
    ClampFilterValues(s);
    EXPECT_EQ(s.CoreStart, c.wantStart) << c.start << ".." << c.end;
    EXPECT_EQ(s.CoreEnd, c.wantEnd) << c.start << ".." << c.end;
    EXPECT_EQ(s.Power, c.wantPower) << c.power;
    EXPECT_EQ(s.StepValue, c.wantStep) << c.step;
  }
}

// click receives direction as +1 or -1 and moves its value by the step. The expected start and end
// are checked after that single click.
struct DiamondCase {
  const char* name;
  void (*click)(FilterSettings&, int);
  int direction;
  int start, end, step;
  int wantStart, wantEnd;
};

// Each diamond moves its value by the step of 8. For example, 250 + 8 is pinned to 254, and 100 +
// 8 = 108 passes the end of 104, which is pushed to 109. Going down, 104 - 8 = 96 is below the
// start of 100, which is pushed to 95. 5 - 8 is floored at 0 for the start and at 1 for the end.
TEST(FilterDiamonds, LightCoreRangeStaysOrdered) {
  const DiamondCase cases[] = {
      {"start+ at the top", ClickCoreStartDiamond, 1, 250, 255, 8, 254, 255},
      {"start+ onto the end", ClickCoreStartDiamond, 1, 100, 104, 8, 108, 109},
      {"start- below 0", ClickCoreStartDiamond, -1, 5, 100, 8, 0, 100},
      {"end- onto the start", ClickCoreEndDiamond, -1, 100, 104, 8, 95, 96},
      {"end- below 0", ClickCoreEndDiamond, -1, 0, 5, 8, 0, 1},
      {"end+ above 255", ClickCoreEndDiamond, 1, 0, 250, 8, 0, 255},
  };
  for (const DiamondCase& c : cases) {
    FilterSettings s;
    s.CoreStart = c.start;
    s.CoreEnd = c.end;
    s.StepValue = c.step;
    c.click(s, c.direction);
    EXPECT_EQ(s.CoreStart, c.wantStart) << c.name;
    EXPECT_EQ(s.CoreEnd, c.wantEnd) << c.name;
    EXPECT_EQ(s.LightCoreMode, CoreMode::On) << c.name;  // the result shows at once
    EXPECT_EQ(s.FilterCommentSelector, FilterTopic::LightCore) << c.name;
  }
}

// The power stays within 1 to 1000 and the step within 2 to 98 at either end. The last click
// leaves the step topic selected.
TEST(FilterDiamonds, PowerAndStepLimits) {
  FilterSettings s;
  s.Power = 5;
  ClickPowerDiamond(s, -1);
  EXPECT_EQ(s.Power, 1);
  s.Power = 996;
  ClickPowerDiamond(s, 1);
  EXPECT_EQ(s.Power, 1000);
  EXPECT_FALSE(s.ColorPowerOn);  // the diamonds do not switch the power on
  s.StepValue = 98;
  ClickStepDiamond(s, 1);
  EXPECT_EQ(s.StepValue, 98);
  s.StepValue = 4;
  ClickStepDiamond(s, -1);
  EXPECT_EQ(s.StepValue, 2);
  EXPECT_EQ(s.FilterCommentSelector, FilterTopic::Step);
}

// UpdateMiddleMark derives mark 44 from the range 98 to 100. A belt click exactly at that x gives
// the range 97 to 98.
TEST(FilterBelt, ClickAtTheMarkMovesTheStartBelowTheEnd) {
  FilterSettings s;
  s.CoreStart = 98;
  s.CoreEnd = 100;
  UpdateMiddleMark(s);
  EXPECT_EQ(s.MiddleMark, 44);
  ClickLightCoreBelt(s, 44);
  EXPECT_EQ(s.CoreStart, 97);
  EXPECT_EQ(s.CoreEnd, 98);
  EXPECT_EQ(s.LightCoreMode, CoreMode::On);
}

// The belt reads s.MiddleMark as stored and does not recompute it, so the default mark of 49 stays
// in force across both clicks.
TEST(FilterBelt, UsesTheMarkOfTheLastPaint) {
  FilterSettings s;  // mark 49 from the start range
  ClickLightCoreBelt(s, 40);
  EXPECT_EQ(s.CoreStart, 78);
  // Without a paint in between the mark is still 49, so x 45 moves the start again.
  ClickLightCoreBelt(s, 45);
  EXPECT_EQ(s.CoreStart, 103);
  EXPECT_EQ(s.CoreEnd, 255);
}

// With the spectrum core on, a belt click sets a range of width one (end = start + 1) at the value
// under x. The four rows use the default mark of 49.
TEST(FilterBelt, SpectrumCoreSetsARangeOfWidthOne) {
  struct Case {
    int x;
    int wantStart, wantEnd;
  };
  // Mark 49 for the start range 0..255.
  const Case cases[] = {{30, 29, 30}, {48, 118, 119}, {60, 176, 177}, {25, 4, 5}};
  for (const Case& c : cases) {
    FilterSettings s;
    s.SpectrumCore = true;
    ClickLightCoreBelt(s, c.x);
    EXPECT_EQ(s.CoreStart, c.wantStart) << c.x;
    EXPECT_EQ(s.CoreEnd, c.wantEnd) << c.x;
  }
  FilterSettings top;
  top.SpectrumCore = true;
  // MiddleMark is set directly because no paint runs in this test to derive it.
  top.MiddleMark = 80;          // as after a range near the top
  ClickLightCoreBelt(top, 76);  // value 256: the range is pinned at the top
  EXPECT_EQ(top.CoreStart, 254);
  EXPECT_EQ(top.CoreEnd, 255);
}

// With the spectrum core off, the range is left alone. When it is on, 10 to 250 collapses to its
// midpoint of 130 with end 131. A second collapse of 130 to 131 keeps 130, so a width-one range is
// stable.
TEST(FilterSpectrumCore, CollapsesToTheMiddleOnlyWhenOn) {
  FilterSettings s;
  s.CoreStart = 10;
  s.CoreEnd = 250;
  CollapseSpectrumCore(s);
  EXPECT_EQ(s.CoreEnd, 250);
  s.SpectrumCore = true;
  CollapseSpectrumCore(s);
  EXPECT_EQ(s.CoreStart, 130);
  EXPECT_EQ(s.CoreEnd, 131);
  CollapseSpectrumCore(s);
  EXPECT_EQ(s.CoreStart, 130);
}

// FoldedPower is compared exactly: three powers of 100 fold to 99 rather than 100, and three
// powers of 1 fold to 0 even though the power box itself never goes below 1.
TEST(FilterPower, PerColourPowersFoldAtExtendedPrecision) {
  EXPECT_EQ(FoldedPower(990, 1, 1), 296);
  EXPECT_EQ(FoldedPower(100, 100, 100), 99);
  EXPECT_EQ(FoldedPower(1, 1, 1), 0);
}

// The same changed settings are given to each reset. The mode reset unlights the calculator and
// clears the modes and box selections but keeps every value, including the spectrum core. The full
// reset also restores the defaults: 0 to 255, power 100, per-colour 100 and step 8.
TEST(FilterResets, FullResetRestoresEveryValueModeResetOnlyTheModes) {
  Calculator calc;
  FilterSettings changed;
  changed.LightCoreMode = CoreMode::On;
  changed.CoreStart = 30;
  changed.CoreEnd = 60;
  changed.SpectrumCore = true;
  changed.ColorPowerOn = true;
  changed.Power = 400;
  changed.PerColourMode = PowerMode::Green;
  changed.PowerGreen = 500;
  changed.StepBoxSelected = true;
  changed.StepValue = 20;

  FilterSettings mode = changed;
  calc.CalculatorLit = true;
  ModeReset(mode, calc);
  EXPECT_FALSE(calc.CalculatorLit);
  EXPECT_EQ(mode.LightCoreMode, CoreMode::Idle);
  EXPECT_FALSE(mode.ColorPowerOn);
  EXPECT_EQ(mode.PerColourMode, PowerMode::One);
  EXPECT_FALSE(mode.StepBoxSelected);
  EXPECT_EQ(mode.CoreStart, 30);
  EXPECT_EQ(mode.Power, 400);
  EXPECT_EQ(mode.PowerGreen, 500);
  EXPECT_EQ(mode.StepValue, 20);
  EXPECT_TRUE(mode.SpectrumCore);

  FilterSettings full = changed;
  calc.CalculatorLit = true;
  FullReset(full, calc);
  EXPECT_FALSE(calc.CalculatorLit);
  EXPECT_EQ(full.CoreStart, 0);
  EXPECT_EQ(full.CoreEnd, 255);
  EXPECT_FALSE(full.SpectrumCore);
  EXPECT_EQ(full.Power, 100);
  EXPECT_EQ(full.PowerGreen, 100);
  EXPECT_EQ(full.StepValue, 8);
  EXPECT_EQ(full.LightCoreMode, CoreMode::Idle);
}

// Only one box is selected at a time. The start and end selections live in LightCoreMode rather
// than in a flag, so selecting the step box moves it to Idle. A second click on the selected box
// deselects it and unlights the calculator.
TEST(FilterBoxes, SelectingOneBoxEndsTheOthers) {
  FilterSettings s;
  Calculator calc;
  ClickStepBox(s, calc);
  ClickPowerBox(s, calc);
  EXPECT_FALSE(s.StepBoxSelected);
  EXPECT_TRUE(s.PowerBoxSelected);
  ClickStartBox(s, calc);
  EXPECT_FALSE(s.PowerBoxSelected);
  EXPECT_EQ(s.LightCoreMode, CoreMode::StartBoxSelected);
  ClickEndBox(s, calc);
  EXPECT_EQ(s.LightCoreMode, CoreMode::EndBoxSelected);
  EXPECT_TRUE(calc.CalculatorLit);
  ClickStepBox(s, calc);
  EXPECT_EQ(s.LightCoreMode, CoreMode::Idle);
  EXPECT_EQ(s.FilterCommentSelector, FilterTopic::Step);
  ClickStepBox(s, calc);  // a second click deselects
  EXPECT_FALSE(s.StepBoxSelected);
  EXPECT_FALSE(calc.CalculatorLit);
}

// Selecting the power box switches a running light core to Idle. Toggling while the start box is
// selected ends that selection and turns the light core On.
TEST(FilterBoxes, SelectingThePowerBoxSwitchesTheLightCoreOff) {
  FilterSettings s;
  Calculator calc;
  ToggleLightCore(s);
  EXPECT_EQ(s.LightCoreMode, CoreMode::On);
  ClickPowerBox(s, calc);
  EXPECT_EQ(s.LightCoreMode, CoreMode::Idle);
  ClickStartBox(s, calc);
  ToggleLightCore(s);  // the action deselects the start box
  EXPECT_EQ(s.LightCoreMode, CoreMode::On);
}

// The topic is reset to None by hand, as a paint would leave it. Deselecting the end box then
// leaves no topic, while deselecting the start box chooses the light-core topic again.
TEST(FilterBoxes, DeselectingTheEndBoxChoosesNoComment) {
  FilterSettings s;
  Calculator calc;
  ClickEndBox(s, calc);
  s.FilterCommentSelector = FilterTopic::None;  // the paint consumed it
  ClickEndBox(s, calc);
  EXPECT_EQ(s.FilterCommentSelector, FilterTopic::None);
  ClickStartBox(s, calc);
  s.FilterCommentSelector = FilterTopic::None;
  ClickStartBox(s, calc);
  EXPECT_EQ(s.FilterCommentSelector, FilterTopic::LightCore);
}

// A quick power switches the colour power on. Its button shows pressed only while Power equals its
// value and the per-colour mode is One. SetColourPower leaves that mode and SetOnePower returns to
// it.
TEST(FilterQuickPowers, SwitchThePowerOnAndShowPressedOnlyInOnePowerMode) {
  FilterSettings s;
  ChooseQuickPower(s, 400);
  EXPECT_TRUE(s.ColorPowerOn);
  EXPECT_EQ(s.Power, 400);
  EXPECT_TRUE(QuickPowerPressed(s, 400));
  EXPECT_FALSE(QuickPowerPressed(s, 200));
  SetColourPower(s, PowerMode::Red, 990);
  EXPECT_EQ(s.PerColourMode, PowerMode::Red);
  EXPECT_FALSE(QuickPowerPressed(s, 400));
  SetOnePower(s, 400);
  EXPECT_TRUE(QuickPowerPressed(s, 400));
}

}  // namespace
}  // namespace korvel
