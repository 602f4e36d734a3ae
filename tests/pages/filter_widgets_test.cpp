// Clicks on the Filter page's widgets reach the right value, and the
// per-colour belts draw their first lower line for any power.
#include "pages/filter/filter_widgets.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

struct WidgetClickCase {
  int x, y;
  std::function<bool(const FilterSettings&, const Calculator&)> check;
  const char* what;
};

TEST(FilterWidgets, EachClickReachesItsValue) {
  using S = const FilterSettings&;
  using C = const Calculator&;
  const WidgetClickCase cases[] = {
      {15, 117, [](S s, C) { return s.CoreStart == 8 && s.LightCoreMode == kLightCoreOn; },
       "start + step"},
      {5, 117, [](S s, C) { return s.CoreStart == 0 && s.LightCoreMode == kLightCoreOn; },
       "start - step"},
      {40, 117, [](S s, C) { return s.CoreStart == 78 && s.CoreEnd == 255; }, "belt left of mark"},
      {60, 117, [](S s, C) { return s.CoreStart == 0 && s.CoreEnd == 177; }, "belt right of mark"},
      {80, 117, [](S s, C) { return s.CoreEnd == 247; }, "end - step"},
      {95, 117, [](S s, C) { return s.CoreEnd == 255; }, "end + step"},
      {10, 140,
       [](S s, C c) { return s.LightCoreMode == kStartBoxSelected && c.CalculatorLit == 1; },
       "start box"},
      {70, 140, [](S s, C) { return s.LightCoreMode == kEndBoxSelected; }, "end box"},
      {50, 210, [](S s, C) { return s.PowerBoxSelected == 1; }, "power box"},
      {80, 215, [](S s, C) { return s.Power == 92; }, "power - step"},
      {95, 215, [](S s, C) { return s.Power == 108; }, "power + step"},
      {3, 243, [](S s, C) { return s.Power == 1 && s.PerColourMode == 0; }, "power upper bar"},
      {97, 253, [](S s, C) { return s.Power == 990; }, "power lower bar"},
      {50, 296, [](S s, C) { return s.PowerRed == 50 && s.PerColourMode == 1; }, "red belt"},
      {50, 322, [](S s, C) { return s.PowerGreen == 50 && s.PerColourMode == 2; }, "green belt"},
      {50, 358, [](S s, C) { return s.PowerBlue == 550 && s.PerColourMode == 3; }, "blue belt"},
      {20, 515, [](S, C c) { return c.CalculatorLit == 1; }, "calculator label"},
      {20, 540, [](S, C c) { return c.CalcEntry == 7; }, "digit 7"},
      {50, 690, [](S s, C) { return s.StepBoxSelected == 1; }, "step box"},
      {88, 685, [](S s, C) { return s.StepValue == 12; }, "step up"},
      {88, 695, [](S s, C) { return s.StepValue == 4; }, "step down"},
  };
  for (const WidgetClickCase& c : cases) {
    FilterSettings s;
    Calculator calc;
    EXPECT_TRUE(ClickFilterWidgets(s, calc, c.x, c.y).hit) << c.what;
    EXPECT_TRUE(c.check(s, calc)) << c.what;
  }
}

TEST(FilterWidgets, LabelsAndGapsAreNotWidgets) {
  for (auto [x, y] : {std::pair{30, 90},
                      {50, 170},
                      {50, 195},
                      {50, 280},
                      {50, 375},
                      {50, 430},
                      {50, 670},
                      {2, 117},
                      {88, 117}}) {
    FilterSettings s;
    Calculator calc;
    EXPECT_FALSE(ClickFilterWidgets(s, calc, x, y).hit) << x << "," << y;
  }
}

TEST(FilterWidgets, OnlyCalculatorKeysAskForTheCalculatorComment) {
  FilterSettings s;
  Calculator calc;
  EXPECT_TRUE(ClickFilterWidgets(s, calc, 20, 645).calculatorComment);  // plus
  EXPECT_FALSE(ClickFilterWidgets(s, calc, 50, 210).calculatorComment);
}

TEST(FilterWidgets, PerColourBeltShowsItsFirstLowerLineAtAnyPower) {
  Surface surface{100, 400};
  Painter painter{surface, testing::SharedFonts()};
  FilterSettings s;
  s.PowerRed = 1;
  s.Power = 1;
  DrawPowerWidgets(painter, s);
  EXPECT_EQ(surface.At(2, 306), Rgb(255, 200, 200));  // red lower bar, y 301..311
  EXPECT_EQ(surface.At(2, 253), kBeltOutline);        // one-power lower bar: no line
}

}  // namespace
}  // namespace korvel
