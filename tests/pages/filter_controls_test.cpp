// The Filter page's labelled controls: what a click on each one sets, the
// strict edges between neighbours, and the labels that do nothing.
#include <gtest/gtest.h>

#include <functional>

#include "pages/filter/filter_page.h"
#include "tests/support/page_harness.h"

namespace korvel {
namespace {

// Fixture that drives the Filter page through ClickFilterPage with the harness's context. Click
// returns true when the point lands on a control and false when it hits nothing. The shared and
// filter references alias the harness's members so that checks read the same state the click
// changed.
struct FilterControls : ::testing::Test {
  testing::PageHarness<FilterPageState> harness;
  // Members are initialised in declaration order, so these references bind only after harness has
  // been constructed.
  SharedState& shared = harness.shared;
  FilterPageState& filter = harness.page;

  bool Click(int x, int y) { return ClickFilterPage(harness.context, filter, x, y); }
};

// One labelled control: a name for the failure message, the point to click, and a predicate over
// both states that checks only what that label is meant to set.
struct LabelCase {
  const char* name;
  int x, y;
  std::function<bool(const SharedState&, const FilterPageState&)> check;
};

TEST_F(FilterControls, EachLabelSetsItsValues) {
  using Sh = const SharedState&;
  using F = const FilterPageState&;
  // Neighbouring labels share rows: light core at x 30 and spectrum core at x 85 on y 90, and
  // quick 1 and quick 50 on y 430. The gaps between them are checked in the next test.
  const LabelCase cases[] = {
      {"title", 50, 10,
       [](Sh s, F) { return s.PageCommentRequest == CommentRequest::FilterOrFruitIntroduction; }},
      {"get image", 50, 65, [](Sh s, F f) { return s.OpenRequest && f.OpenKeepMarker; }},
      {"light core", 30, 90,
       [](Sh, F f) { return f.FilterCommentSelector == FilterTopic::LightCore; }},
      {"spectrum core", 85, 90,
       [](Sh, F f) { return f.SpectrumCore && f.FilterCommentSelector == FilterTopic::LightCore; }},
      {"light-core action", 50, 169, [](Sh s, F) { return s.LightCoreMode == CoreMode::On; }},
      {"color power", 50, 195,
       [](Sh, F f) { return f.FilterCommentSelector == FilterTopic::ColorPower; }},
      {"each power", 50, 280,
       [](Sh, F f) { return f.FilterCommentSelector == FilterTopic::EachPower; }},
      {"power action", 50, 377,
       [](Sh, F f) { return f.ColorPowerOn && f.FilterCommentSelector == FilterTopic::Action; }},
      {"quick 1", 20, 430, [](Sh, F f) { return f.ColorPowerOn && f.Power == 1; }},
      {"quick 50", 70, 430, [](Sh, F f) { return f.Power == 50; }},
      {"quick 200", 20, 447, [](Sh, F f) { return f.Power == 200; }},
      {"quick 400", 70, 467, [](Sh, F f) { return f.Power == 400; }},
      {"set KEEP1", 50, 489,
       [](Sh s, F f) {
         return s.ColourKeepRequest && f.FilterCommentSelector == FilterTopic::Keep;
       }},
      {"step", 50, 670, [](Sh, F f) { return f.FilterCommentSelector == FilterTopic::Step; }},
      {"step label's diamond", 10, 670, [](Sh, F f) { return f.StepValue == 8; }},
  };
  for (const LabelCase& c : cases) {
    // Each case starts from a restarted harness, so a value left by an earlier case cannot satisfy
    // a later check. For example, power action must switch the colour power on by itself.
    harness.Restart();
    EXPECT_TRUE(Click(c.x, c.y)) << c.name;
    EXPECT_TRUE(c.check(shared, filter)) << c.name;
  }
}

// Points beside or between controls, including x 72 between the two labels on y 90 and x 46
// between quick 1 and quick 50 on y 430. A click there must change nothing and report no hit.
TEST_F(FilterControls, HeadingsWithoutActionAndEdgesHitNothing) {
  for (auto [x, y] : {std::pair{72, 90},
                      {50, 410},
                      {50, 140},
                      {30, 230},
                      {46, 430},
                      {50, 22},
                      {50, 502},
                      {99, 300}}) {
    EXPECT_FALSE(Click(x, y)) << x << "," << y;
  }
}

// The light-core diamond raises the start by the default step of 8, quick 400 switches the colour
// power on, and the calculator label lights the calculator and requests its comment. The two reset
// marks are then compared: the mode reset clears modes and the lit calculator, and the full reset
// also restores the values.
TEST_F(FilterControls, ResetMarksAndTheCalculatorLabel) {
  Click(15, 117);  // light core on, start 8
  Click(70, 457);  // quick 400
  Click(20, 515);  // calculator lit
  EXPECT_TRUE(shared.calculator.CalculatorLit);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::Calculator);
  Click(70, 35);  // mode reset: values stay
  EXPECT_EQ(shared.LightCoreMode, CoreMode::Idle);
  EXPECT_FALSE(filter.ColorPowerOn);
  // CoreStart 8 and Power 400 survive the mode reset. Only the full reset below brings them back
  // to 0 and 100.
  EXPECT_EQ(filter.CoreStart, 8);
  EXPECT_EQ(filter.Power, 400);
  EXPECT_FALSE(shared.calculator.CalculatorLit);
  EXPECT_EQ(filter.FilterCommentSelector, FilterTopic::ResetMark);
  Click(20, 35);  // full reset
  EXPECT_EQ(filter.CoreStart, 0);
  EXPECT_EQ(filter.Power, 100);
}

// State is changed away from the defaults first, so entry must reset each of these values. The
// only exception is the typed calculator entry, which survives while the calculator itself is
// unlit.
TEST_F(FilterControls, EnteringResetsAndAsksForTheIntroduction) {
  filter.Power = 500;
  filter.SpectrumCore = true;
  shared.LightCoreMode = kCaptureLock;  // as the Top page's first capture leaves it
  shared.calculator.CalculatorLit = true;
  shared.calculator.CalcEntry = 42;
  EnterFilterPage(harness.context, filter, kPageTop);
  EXPECT_EQ(filter.Power, 100);
  EXPECT_FALSE(filter.SpectrumCore);
  EXPECT_EQ(shared.LightCoreMode, CoreMode::Idle);
  EXPECT_EQ(shared.FirstCapture, CaptureStep::Wanted);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::FilterOrFruitIntroduction);
  EXPECT_FALSE(shared.calculator.CalculatorLit);
  EXPECT_EQ(shared.calculator.CalcEntry, 42);
}

}  // namespace
}  // namespace korvel
