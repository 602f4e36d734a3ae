// The Gamon graph, the each-colour and all-colour graphs, and the switches
// that scale them.
#include "pages/gamon/gamon_graphs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "pages/gamon/gamon_state.h"

namespace korvel {
namespace {

struct Colour {
  int r, g, b;
  bool operator==(const Colour&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colour& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

class GamonGraphTest : public ::testing::Test {
 protected:
  Colour At(int column, int row) const {
    const std::uint8_t* p =
        bytes.data() + (static_cast<std::size_t>(row) * kCanvasWidth + column) * 3;
    return {p[2], p[1], p[0]};
  }
  // Pixels of a block (ends included) that are not `colour`.
  int Others(int fromColumn, int toColumn, int fromRow, int toRow, Colour colour) const {
    int n = 0;
    for (int row = fromRow; row <= toRow; ++row) {
      for (int column = fromColumn; column <= toColumn; ++column) n += !(At(column, row) == colour);
    }
    return n;
  }
  // Height of a bar in a column: rows from `base` up that are `colour`.
  int Bar(int column, int base, Colour colour) const {
    int row = base;
    while (row < kCanvasHeight && At(column, row) == colour) ++row;
    return row - base;
  }

  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes, 77);
  std::unique_ptr<GamonCounts> counts = std::make_unique<GamonCounts>();
  ChannelHistograms histograms;
};

TEST_F(GamonGraphTest, FlatAreaShowsThreePointsInItsGrayColumn) {
  struct Case {
    const char* name;
    int count;
    double rate;
    int shade;
  };
  const Case cases[] = {
      {"rate 1, count 1", 1, 1.0, 1},
      {"rate 1, count 200", 200, 1.0, 200},
      {"rate 1, count 300", 300, 1.0, 255},
      {"rate 64, count 3", 3, 64.0, 192},
      {"rate 64, count 4 saturates", 4, 64.0, 255},
  };
  const int gray = 124;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    counts->red[gray][200] = c.count;
    counts->green[gray][100] = c.count;
    counts->blue[gray][50] = c.count;
    DrawGamonGraph(bytes, *counts, c.rate);
    const int column = 32 + gray;
    EXPECT_EQ(At(column, 32 + 200), (Colour{c.shade, 0, 0}));
    EXPECT_EQ(At(column, 32 + 100), (Colour{0, c.shade, 0}));
    EXPECT_EQ(At(column, 32 + 50), (Colour{0, 0, c.shade}));
    // Inside the frame everything else is white.
    EXPECT_EQ(Others(33, 287, 33, 287, kWhite), 3);
  }
}

TEST_F(GamonGraphTest, CoincidingChannelValuesMixInOnePoint) {
  // A pixel (10, 10, 200): red and green share row 10.
  counts->red[GamonGray(10, 10, 200)][10] = 1;
  counts->green[GamonGray(10, 10, 200)][10] = 1;
  counts->blue[GamonGray(10, 10, 200)][200] = 1;
  DrawGamonGraph(bytes, *counts, 64.0);
  const int column = 32 + GamonGray(10, 10, 200);
  EXPECT_EQ(At(column, 42), (Colour{64, 64, 0}));
  EXPECT_EQ(At(column, 232), (Colour{0, 0, 64}));
  EXPECT_EQ(Others(33, 287, 33, 287, kWhite), 2);
}

TEST_F(GamonGraphTest, GamonFrameCoversGrayZeroAndValueZero) {
  counts->red[0][0] = 5;
  counts->blue[0][100] = 5;
  DrawGamonGraph(bytes, *counts, 1.0);
  const Colour yellow{255, 255, 0};
  EXPECT_EQ(At(32, 32), yellow);
  EXPECT_EQ(At(32, 132), yellow);
  EXPECT_EQ(Others(32, 287, 32, 32, yellow), 0);
  EXPECT_EQ(Others(32, 287, 288, 288, yellow), 0);
  EXPECT_EQ(Others(288, 288, 32, 288, yellow), 0);
  EXPECT_EQ(At(31, 100), (Colour{77, 77, 77}));
  EXPECT_EQ(At(289, 100), (Colour{77, 77, 77}));
}

TEST_F(GamonGraphTest, WhiteAreaFillsTheLastBarsAtScaleFifty) {
  // 16 white pixels: every colour count in bin 255, the gray one in bin 254.
  histograms.red[255] = histograms.green[255] = histograms.blue[255] = 16;
  histograms.gray[254] = 16;
  const int scale = HistogramScale(histograms);
  ASSERT_EQ(scale, 50);
  // Pair 127: (0 + 16 * 128 / 50) / 2 = 20 rows over the base.
  DrawEachColourGraph(bytes, histograms, scale, GamonState{});
  EXPECT_EQ(Bar(479, 161, {255, 0, 0}), 20);
  EXPECT_EQ(Bar(607, 161, {0, 255, 0}), 20);
  EXPECT_EQ(Bar(479, 33, {0, 0, 255}), 20);
  EXPECT_EQ(Bar(607, 33, {192, 192, 192}), 20);
  // Other pairs show only their base pixel, which the frame covers.
  EXPECT_EQ(At(478, 161), kBlack);

  // With 50 or more pixels the all-colour bars reach the top frame.
  histograms.red[255] = histograms.green[255] = histograms.blue[255] = 50;
  DrawAllColourGraph(bytes, histograms, scale, 1.0);
  EXPECT_EQ(Bar(927, 33, kWhite), 255);
  EXPECT_EQ(At(926, 33), kBlack);
}

TEST_F(GamonGraphTest, EachColourBarsHalveTheirPairAndScaleByTheirFactor) {
  struct Case {
    int first, second;
    double factor;
    int height;
  };
  // scale 100: p = (first * 128 / 100 + second * 128 / 100) / 2.
  const Case cases[] = {
      {50, 50, 1.0, 64},     // 64 + 64
      {99, 0, 1.0, 63},      // 126 / 2
      {14, 7, 1.0, 12},      // 17 + 8, each truncated before the sum: 25 / 2
      {1, 0, 1.0, 0},        // 1 / 2
      {100, 0, 0.25, 16},    // p 64, a quarter
      {100, 100, 8.0, 127},  // capped at 128; the top frame row covers the last
      {30, 0, 0.5, 9},       // p 19, 9.5 truncated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.first << " + " << c.second << " x " << c.factor);
    histograms.red[20] = c.first;
    histograms.red[21] = c.second;
    histograms.blue[20] = c.first;
    histograms.blue[21] = c.second;
    GamonState factors;
    factors.red = c.factor;
    factors.blue = c.factor;
    DrawEachColourGraph(bytes, histograms, 100, factors);
    // Pair 10; the bar runs from the base to base + h, the frame covers the base.
    EXPECT_EQ(Bar(362, 161, {255, 0, 0}), c.height);
    EXPECT_EQ(Bar(362, 33, {0, 0, 255}), c.height);
  }
}

TEST_F(GamonGraphTest, EachColourPanelsAndFrame) {
  DrawEachColourGraph(bytes, histograms, 50, GamonState{});
  const Colour frame{220, 220, 220};
  for (int row : {32, 160, 288}) EXPECT_EQ(Others(352, 607, row, row, frame), 0) << row;
  for (int column : {352, 480, 608}) EXPECT_EQ(Others(column, column, 32, 288, frame), 0) << column;
  EXPECT_EQ(Others(353, 479, 33, 159, kBlack), 0);
  EXPECT_EQ(Others(481, 607, 161, 287, kBlack), 0);
  EXPECT_EQ(At(608, 289), (Colour{77, 77, 77}));
  EXPECT_EQ(At(609, 100), (Colour{77, 77, 77}));
}

TEST_F(GamonGraphTest, AllColourBarsAddTheirChannels) {
  // Value 100: blue 40, green 20, red 10 of scale 80 with tall 1 give
  // heights 128, 64 and 32.
  histograms.blue[100] = 40;
  histograms.green[100] = 20;
  histograms.red[100] = 10;
  histograms.green[101] = 80;  // green alone: full height 256
  DrawAllColourGraph(bytes, histograms, 80, 1.0);
  EXPECT_EQ(Bar(772, 33, kWhite), 32);
  EXPECT_EQ(Bar(772, 65, {0, 255, 255}), 32);
  EXPECT_EQ(Bar(772, 97, {0, 0, 255}), 64);
  EXPECT_EQ(At(772, 161), kBlack);
  EXPECT_EQ(Bar(773, 33, {0, 255, 0}), 255);
  // An empty value still shows its blue base pixel, under the frame.
  EXPECT_EQ(At(774, 33), kBlack);

  const Colour cyan{0, 255, 255};
  EXPECT_EQ(Others(672, 927, 32, 32, cyan), 0);
  EXPECT_EQ(Others(672, 927, 288, 288, cyan), 0);
  EXPECT_EQ(Others(672, 672, 32, 288, cyan), 0);
  EXPECT_EQ(Others(928, 928, 32, 288, cyan), 0);
}

TEST_F(GamonGraphTest, TallFactorScalesTheAllColourBars) {
  histograms.red[10] = 3;
  struct Case {
    double tall;
    int height;
  };
  // 256 * 3 / 100 = 7.68.
  for (const Case& c : {Case{1.0, 7}, Case{0.25, 1}, Case{8.0, 61}, Case{0.5, 3}}) {
    DrawAllColourGraph(bytes, histograms, 100, c.tall);
    EXPECT_EQ(Bar(682, 33, {255, 0, 0}), c.height) << c.tall;
  }
}

TEST(GamonSwitches, StepsStopAtTheirLimits) {
  struct Case {
    double (*step)(double);
    double from, to;
  };
  const Case cases[] = {
      {RateUp, 1, 2},        {RateUp, 32, 64},        {RateUp, 64, 64},         {RateDown, 2, 1},
      {RateDown, 1, 1},      {RateDown, 64, 32},      {FactorUp, 4, 8},         {FactorUp, 8, 8},
      {FactorUp, 0.25, 0.5}, {FactorDown, 0.5, 0.25}, {FactorDown, 0.25, 0.25}, {FactorDown, 8, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(c.step(c.from), c.to) << c.from;
}

TEST(GamonSwitches, ResetPutsEveryFactorBackToOne) {
  GamonState state{64, 8, 0.25, 2, 0.5, 4};
  ResetGamonFactors(state);
  for (double f : {state.rate, state.red, state.green, state.blue, state.gray, state.tall}) {
    EXPECT_EQ(f, 1.0);
  }
}

}  // namespace
}  // namespace korvel
