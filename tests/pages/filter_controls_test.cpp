// The Filter page's labelled controls: what a click on each one sets, the
// strict edges between neighbours, and the labels that do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "pages/filter/filter_page.h"
#include "tests/support/message_recorder.h"
#include "tests/support/no_links.h"

namespace korvel {
namespace {

struct FilterControls : ::testing::Test {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  SharedState shared;
  ChannelStats stats;
  testing::MessageRecorder host;
  testing::NoLinks links;
  PageContext context{shared, *planes, stats, host, links};
  FilterPageState filter;

  bool Click(int x, int y) { return ClickFilterPage(context, filter, x, y); }
};

struct LabelCase {
  const char* name;
  int x, y;
  std::function<bool(const SharedState&, const FilterPageState&)> check;
};

TEST_F(FilterControls, EachLabelSetsItsValues) {
  using Sh = const SharedState&;
  using F = const FilterPageState&;
  const LabelCase cases[] = {
      {"title", 50, 10, [](Sh s, F) { return s.PageCommentRequest == kPageFilter; }},
      {"get image", 50, 65,
       [](Sh s, F) { return s.OpenRequest == 1 && s.OpenKeepMarker == kOpenKeepMarkerSet; }},
      {"light core", 30, 90, [](Sh, F f) { return f.FilterCommentSelector == kTopicLightCore; }},
      {"spectrum core", 85, 90,
       [](Sh, F f) { return f.SpectrumCore == 1 && f.FilterCommentSelector == kTopicLightCore; }},
      {"light-core action", 50, 169, [](Sh s, F) { return s.LightCoreMode == kLightCoreOn; }},
      {"color power", 50, 195, [](Sh, F f) { return f.FilterCommentSelector == kTopicColorPower; }},
      {"each power", 50, 280, [](Sh, F f) { return f.FilterCommentSelector == kTopicEachPower; }},
      {"power action", 50, 377,
       [](Sh, F f) { return f.ColorPowerOn == 1 && f.FilterCommentSelector == kTopicAction; }},
      {"quick 1", 20, 430, [](Sh, F f) { return f.ColorPowerOn == 1 && f.Power == 1; }},
      {"quick 50", 70, 430, [](Sh, F f) { return f.Power == 50; }},
      {"quick 200", 20, 447, [](Sh, F f) { return f.Power == 200; }},
      {"quick 400", 70, 467, [](Sh, F f) { return f.Power == 400; }},
      {"set KEEP1", 50, 489,
       [](Sh s, F f) { return s.ColourKeepRequest == 1 && f.FilterCommentSelector == kTopicKeep; }},
      {"step", 50, 670, [](Sh, F f) { return f.FilterCommentSelector == kTopicStep; }},
      {"step label's diamond", 10, 670, [](Sh, F f) { return f.StepValue == 8; }},
  };
  for (const LabelCase& c : cases) {
    shared = SharedState{};
    filter = FilterPageState{};
    EXPECT_TRUE(Click(c.x, c.y)) << c.name;
    EXPECT_TRUE(c.check(shared, filter)) << c.name;
  }
}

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

TEST_F(FilterControls, ResetMarksAndTheCalculatorLabel) {
  Click(15, 117);  // light core on, start 8
  Click(70, 457);  // quick 400
  Click(20, 515);  // calculator lit
  EXPECT_EQ(shared.calculator.CalculatorLit, 1);
  EXPECT_EQ(shared.PageCommentRequest, 11);
  Click(70, 35);  // mode reset: values stay
  EXPECT_EQ(shared.LightCoreMode, kLightCoreIdle);
  EXPECT_EQ(filter.ColorPowerOn, 0);
  EXPECT_EQ(filter.CoreStart, 8);
  EXPECT_EQ(filter.Power, 400);
  EXPECT_EQ(shared.calculator.CalculatorLit, 0);
  EXPECT_EQ(filter.FilterCommentSelector, kTopicResetMark);
  Click(20, 35);  // full reset
  EXPECT_EQ(filter.CoreStart, 0);
  EXPECT_EQ(filter.Power, 100);
}

TEST_F(FilterControls, EnteringResetsAndAsksForTheIntroduction) {
  filter.Power = 500;
  filter.SpectrumCore = 1;
  shared.LightCoreMode = 2;  // as the Top page's first capture leaves it
  shared.calculator.CalculatorLit = 1;
  shared.calculator.CalcEntry = 42;
  EnterFilterPage(context, filter, kPageTop);
  EXPECT_EQ(filter.Power, 100);
  EXPECT_EQ(filter.SpectrumCore, 0);
  EXPECT_EQ(shared.LightCoreMode, 0);
  EXPECT_EQ(shared.FirstCapture, 1);
  EXPECT_EQ(shared.PageCommentRequest, kPageFilter);
  EXPECT_EQ(shared.calculator.CalculatorLit, 0);
  EXPECT_EQ(shared.calculator.CalcEntry, 42);
}

}  // namespace
}  // namespace korvel
