// Percentile points, their stale-cell carry-over, and the balance stretch.
#include "image/channel_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace korvel {
namespace {

// Checks PercentilePoints, RefreshChannelStats and BalanceStretch. RunPoints seeds the shared
// point cells with earlier values and returns what PercentilePoints leaves in them, so a test can
// see which cells keep their old value. OnePerValue puts one count in each bin of a range. The
// fixture fills a full-canvas PlaneSet with constants or a 1..100 ramp and refreshes each
// channel's low, mid and high points. A channel that counts nothing takes whatever the shared
// cells last held: the channel refreshed before it, or the last channel of the previous refresh.
struct Points {
  int low, mid, high;
  bool operator==(const Points&) const = default;
};

Points RunPoints(const ChannelHistogram& histogram, Points before = {0, 0, 0}) {
  ChannelStats stats;
  stats.pointLow = before.low;
  stats.pointMid = before.mid;
  stats.pointHigh = before.high;
  PercentilePoints(stats, histogram);
  return {stats.pointLow, stats.pointMid, stats.pointHigh};
}

ChannelHistogram OnePerValue(int first, int last) {
  ChannelHistogram histogram{};
  for (int v = first; v <= last; ++v) histogram[v] = 1;
  return histogram;
}

TEST(PercentilePoints, LargestValueStillBelowEachThreshold) {
  // 100 counted pixels: thresholds 4, 50 and 95.
  EXPECT_EQ(RunPoints(OnePerValue(1, 100)), (Points{3, 49, 94}));
  // Bins 0 and 255 count for nothing.
  ChannelHistogram padded = OnePerValue(1, 100);
  padded[0] = 5000;
  padded[255] = 7000;
  EXPECT_EQ(RunPoints(padded), (Points{3, 49, 94}));
}

TEST(PercentilePoints, NinetySixPercentOfAMultipleOf25FallsJustShort) {
  // 25 counted: 25 * 0.96 lies just under 24, so t96 = 23; t04 = 1 is reached
  // by bin 1 alone, so the low point keeps its old value.
  EXPECT_EQ(RunPoints(OnePerValue(1, 25), {7, 7, 7}), (Points{7, 11, 22}));
  // 645,000 counted: t96 = 619,199, which bins 1..2 reach; a product rounded
  // to double would give 619,200 and a high point of 2.
  ChannelHistogram large{};
  large[1] = 1'000;
  large[2] = 619'199 - 1'000;
  large[3] = 1;
  large[4] = 645'000 - 619'200;
  // All three thresholds are first reached at bin 2, so every point is 1.
  EXPECT_EQ(RunPoints(large), (Points{1, 1, 1}));
}

TEST(PercentilePoints, EmptyHistogramLeavesEveryCell) {
  ChannelHistogram onlyEnds{};
  onlyEnds[0] = 10;
  onlyEnds[255] = 10;
  // Only bins 0 and 255 are filled, so nothing counts and all three old values stay.
  EXPECT_EQ(RunPoints(onlyEnds, {4, 50, 96}), (Points{4, 50, 96}));
}

class RefreshChannelStatsTest : public ::testing::Test {
 protected:
  void Fill(int c, int value) { work->Channel(c).fill(value); }
  void FillAll(int value) {
    for (int c = 0; c < 3; ++c) Fill(c, value);
  }
  // One value per pixel, cycling through 1..100 along the plane.
  void FillRamp(int c) {
    ChannelPlane& plane = work->Channel(c);
    for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = static_cast<int>(i % 100) + 1;
  }
  void Refresh() { RefreshChannelStats(stats, *work, kCanvasWidth, kCanvasHeight); }
  Points Blue() const { return {stats.lowB, stats.midB, stats.highB}; }
  Points Green() const { return {stats.lowG, stats.midG, stats.highG}; }
  Points Red() const { return {stats.lowR, stats.midR, stats.highR}; }

  std::unique_ptr<PlaneSet> work = std::make_unique<PlaneSet>();
  ChannelStats stats;
};

TEST_F(RefreshChannelStatsTest, AllWhiteCanvasTakesRedPointsOfPreviousRefresh) {
  FillAll(255);
  Refresh();
  EXPECT_EQ(Blue(), (Points{0, 0, 0}));
  EXPECT_EQ(Red(), (Points{0, 0, 0}));

  Fill(0, 128);
  Fill(1, 255);
  // 645,120 is 960 × 672, the whole canvas.
  FillRamp(2);  // 645,120 pixels spread evenly over 1..100
  Refresh();
  EXPECT_EQ(Blue(), (Points{127, 127, 127}));
  EXPECT_EQ(Green(), Blue());  // nothing counted: inherits blue
  EXPECT_EQ(Red(), (Points{3, 49, 95}));

  FillAll(255);
  Refresh();
  // Every channel is white, so blue takes the red points left by the previous refresh, and green
  // and red carry them on.
  EXPECT_EQ(Blue(), Red());
  EXPECT_EQ(Green(), (Points{3, 49, 95}));
  EXPECT_EQ(Red(), (Points{3, 49, 95}));
}

TEST_F(RefreshChannelStatsTest, ValuesOutsideBytesCountAsTheEndBins) {
  FillRamp(0);
  ChannelPlane& blue = work->blue;
  // Every third blue value is pushed out of byte range. The second refresh puts 255 and 0 in the
  // same places, to show that the out-of-range values landed in the end bins.
  for (std::size_t i = 0; i < blue.size(); i += 3) blue[i] = (i % 2 == 0) ? 300 : -5;
  Refresh();
  const Points clamped = Blue();
  for (std::size_t i = 0; i < blue.size(); i += 3) blue[i] = (i % 2 == 0) ? 255 : 0;
  Refresh();
  EXPECT_EQ(clamped, Blue());
}

TEST_F(RefreshChannelStatsTest, CountsOnlyTheGivenRectangle) {
  FillAll(255);
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) work->green[row * kCanvasWidth + col] = row * 10 + col + 1;
  }
  // Only the top-left 10 by 10 pixels are read, with rows a full canvas width apart. Those 100
  // pixels hold 1..100 once each, which gives the same points as OnePerValue(1, 100).
  RefreshChannelStats(stats, *work, 10, 10);
  EXPECT_EQ(Green(), (Points{3, 49, 94}));
}

TEST(BalanceStretch, MapsLowAndHighPointsOntoTheOutputRange) {
  const std::tuple<int, int> cases[] = {{20, 10}, {220, 245}, {0, -13}, {120, 127}, {255, 286}};
  for (const auto& [c, expected] : cases) {
    // The low point 20 maps to 10 and the high point 220 to 10 + 235 = 245, a slope of 235 / 200 =
    // 1.175. So 120 gives 127, and results are not clamped: 0 gives -13 and 255 gives 286.
    EXPECT_EQ(BalanceStretch(c, 20, 220, 235, 10), expected) << "c = " << c;
  }
}

}  // namespace
}  // namespace korvel
