// Clicks on the Filter page's widgets reach the right value, the gaps
// between their halves take nothing, and the per-colour belts draw their
// first lower line for any power.
#include "pages/filter/filter_widgets.h"

#include <gtest/gtest.h>

#include <functional>

#include "pages/filter/filter_page.h"
#include "tests/support/page_harness.h"
#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

// One simulated click: the window position, a predicate checked against the page settings and the
// shared calculator afterwards, and a label streamed with any failure.
struct WidgetClickCase {
  int x, y;
  std::function<bool(const FilterSettings&, const Calculator&)> check;
  const char* what;
};

using FilterWidgets = testing::PageHarness<FilterPageState>;

// Each case builds a fresh harness, so every click starts from the default page state and one
// case's effect never carries into the next. The two belt cases show that a click left of the mark
// moves only CoreStart, to 78, and a click right of it moves only CoreEnd, to 177.
TEST(FilterWidgets, EachClickReachesItsValue) {
  using S = const FilterSettings&;
  using C = const Calculator&;
  const WidgetClickCase cases[] = {
      {15, 117, [](S s, C) { return s.CoreStart == 8 && s.LightCoreMode == CoreMode::On; },
       "start + step"},
      {5, 117, [](S s, C) { return s.CoreStart == 0 && s.LightCoreMode == CoreMode::On; },
       "start - step"},
      {40, 117, [](S s, C) { return s.CoreStart == 78 && s.CoreEnd == 255; }, "belt left of mark"},
      {60, 117, [](S s, C) { return s.CoreStart == 0 && s.CoreEnd == 177; }, "belt right of mark"},
      {80, 117, [](S s, C) { return s.CoreEnd == 247; }, "end - step"},
      {95, 117, [](S s, C) { return s.CoreEnd == 255; }, "end + step"},
      {10, 140,
       [](S s, C c) { return s.LightCoreMode == CoreMode::StartBoxSelected && c.CalculatorLit; },
       "start box"},
      {70, 140, [](S s, C) { return s.LightCoreMode == CoreMode::EndBoxSelected; }, "end box"},
      {50, 210, [](S s, C) { return s.PowerBoxSelected; }, "power box"},
      {80, 215, [](S s, C) { return s.Power == 92; }, "power - step"},
      {95, 215, [](S s, C) { return s.Power == 108; }, "power + step"},
      {3, 243, [](S s, C) { return s.Power == 1 && s.PerColourMode == PowerMode::One; },
       "power upper bar"},
      {97, 253, [](S s, C) { return s.Power == 990; }, "power lower bar"},
      {50, 296, [](S s, C) { return s.PowerRed == 50 && s.PerColourMode == PowerMode::Red; },
       "red belt"},
      {50, 322, [](S s, C) { return s.PowerGreen == 50 && s.PerColourMode == PowerMode::Green; },
       "green belt"},
      {50, 358, [](S s, C) { return s.PowerBlue == 550 && s.PerColourMode == PowerMode::Blue; },
       "blue belt"},
      {20, 515, [](S, C c) { return c.CalculatorLit; }, "calculator label"},
      {20, 540, [](S, C c) { return c.CalcEntry == 7; }, "digit 7"},
      {50, 690, [](S s, C) { return s.StepBoxSelected; }, "step box"},
      {88, 685, [](S s, C) { return s.StepValue == 12; }, "step up"},
      {88, 695, [](S s, C) { return s.StepValue == 4; }, "step down"},
  };
  for (const WidgetClickCase& c : cases) {
    FilterWidgets harness;
    // ClickFilterPage returns whether some widget took the click, and both expectations carry the
    // label, so a failure names the widget.
    EXPECT_TRUE(ClickFilterPage(harness.context, harness.page, c.x, c.y)) << c.what;
    EXPECT_TRUE(c.check(harness.page, harness.shared.calculator)) << c.what;
  }
}

// The middle lines of the diamonds and the outer edges belong to no widget.
TEST(FilterWidgets, GapsBetweenAndAroundTheHalvesTakeNothing) {
  // Each pair sits between or outside the clickable halves. At y 117, x 2 is the outer edge, x 12
  // lies between start minus (5) and start plus (15), and x 88 lies between end minus (80) and end
  // plus (95). At x 88, y 215 lies between the power steps and y 691 between step up (685) and
  // step down (695).
  for (auto [x, y] : {std::pair{2, 117}, {88, 117}, {12, 117}, {88, 215}, {88, 691}}) {
    FilterWidgets harness;
    EXPECT_FALSE(ClickFilterPage(harness.context, harness.page, x, y)) << x << "," << y;
  }
}

TEST(FilterWidgets, OnlyCalculatorKeysAskForTheCalculatorComment) {
  FilterWidgets harness;
  // Cleared first, so any request seen afterwards comes only from the clicks below.
  harness.shared.PageCommentRequest = CommentRequest::None;
  ClickFilterPage(harness.context, harness.page, 50, 210);  // the power box
  EXPECT_EQ(harness.shared.PageCommentRequest, CommentRequest::None);
  ClickFilterPage(harness.context, harness.page, 20, 645);  // plus
  EXPECT_EQ(harness.shared.PageCommentRequest, CommentRequest::Calculator);
}

// Draws the lower belts at power 1 on a blank surface. The red belt's lower bar, y 301 to 311,
// shows its pale red line at (2, 306), while the one-power belt's lower bar at y 253 keeps the
// outline colour.
TEST(FilterWidgets, PerColourBeltShowsItsFirstLowerLineAtAnyPower) {
  Surface surface{100, 400};
  Painter painter{surface, testing::SharedFonts()};
  DrawDoubleBeltLower(painter, kRedBelt, 1);
  DrawDoubleBeltLower(painter, kPowerBelt, 1);
  EXPECT_EQ(surface.At(2, 306), Rgb(255, 200, 200));  // red lower bar, y 301..311
  EXPECT_EQ(surface.At(2, 253), kBeltOutline);        // one-power lower bar: no line
}

}  // namespace
}  // namespace korvel
