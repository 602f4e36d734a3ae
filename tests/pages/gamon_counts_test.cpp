// The two gray rules, the count tables of a view area and the histogram scale.
#include "pages/gamon/gamon_counts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {
namespace {

// Components are signed 32-bit so tests can feed values above 255 and below 0, which the planes
// hold and the gray rules must clamp.
struct Pixel {
  std::int32_t r, g, b;
};

// Builds a width by height plane set with every pixel set to p, so each count of a uniform area
// lands in one predictable cell.
OwnedPlanes Flat(int width, int height, Pixel p) {
  OwnedPlanes planes(width, height);
  const PlaneSetView v = planes.View();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      v.red.At(x, y) = p.r;
      v.green.At(x, y) = p.g;
      v.blue.At(x, y) = p.b;
    }
  }
  return planes;
}

// The two rules part on neutral pixels: column v in the Gamon tables but bin v - 1 in the gray
// histogram, with 0 kept at 0 rather than going to -1. White (255, 255, 255) thus lands in column
// 255 but bin 254.
TEST(GamonGrays, NeutralPixelLandsInColumnVButHistogramBinVMinusOne) {
  for (int v = 0; v < 256; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(GamonGray(v, v, v), v);
    EXPECT_EQ(HistogramGray(v, v, v), v == 0 ? 0 : v - 1);
  }
}

TEST(GamonGrays, ColouredAndOutOfRangePixels) {
  struct Case {
    Pixel p;
    int gamon, histogram;
  };
  // Trailing numbers are the weighted sums 0.299 r + 0.587 g + 0.114 b, which both rules truncate
  // and clamp to 0..255 for these pixels. For example, (10, 20, 30) gives 2.99 + 11.74 + 3.42 =
  // 18.15, so 18. Negative channels pull the sum down before the clamp, as in the last two cases.
  const Case cases[] = {
      {{255, 0, 0}, 76, 76},        // 76.245
      {{0, 255, 0}, 149, 149},      // 149.685
      {{0, 0, 255}, 29, 29},        // 29.07
      {{10, 20, 30}, 18, 18},       // 18.15
      {{300, 300, 300}, 255, 255},  // above the scale: clamped
      {{1000, 0, 0}, 255, 255},     // 299
      {{-40, 0, 0}, 0, 0},          // negative: clamped
      {{-100, 300, 0}, 146, 146},   // -29.9 + 176.1: mixed, in range
      {{400, -100, 100}, 72, 72},   // 119.6 - 58.7 + 11.4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p.r << "," << c.p.g << "," << c.p.b);
    EXPECT_EQ(GamonGray(c.p.r, c.p.g, c.p.b), c.gamon);
    EXPECT_EQ(HistogramGray(c.p.r, c.p.g, c.p.b), c.histogram);
  }
}

class GamonCountsTest : public ::testing::Test {
 protected:
  // Nonzero (gray, value) cells of one table.
  static int Cells(const GamonCountTable& table) {
    // Counts cells, not pixels: each nonzero entry adds one whatever its size.
    int cells = 0;
    for (const auto& column : table) {
      for (std::int32_t n : column) cells += n != 0;
    }
    return cells;
  }

  std::unique_ptr<GamonCounts> counts = std::make_unique<GamonCounts>();
  ChannelHistograms histograms;
};

TEST_F(GamonCountsTest, FlatAreaGivesOnePointPerChannelInItsGrayColumn) {
  const OwnedPlanes area = Flat(4, 3, {200, 100, 50});
  // 59.8 + 58.7 + 5.7 = 124.2, truncated to 124. The ASSERT stops the test if that rule changes,
  // since every index below relies on it.
  const int gray = GamonGray(200, 100, 50);  // 124.2
  ASSERT_EQ(gray, 124);
  CountGamon(*counts, area.View());
  EXPECT_EQ(counts->red[gray][200], 12);
  EXPECT_EQ(counts->green[gray][100], 12);
  EXPECT_EQ(counts->blue[gray][50], 12);
  // 3 means one nonzero cell per table, so no pixel was counted in any other column or value.
  EXPECT_EQ(Cells(counts->red) + Cells(counts->green) + Cells(counts->blue), 3);
}

TEST_F(GamonCountsTest, TablesAreClearedBeforeEachCount) {
  const OwnedPlanes gray = Flat(4, 4, {9, 9, 9});
  CountGamon(*counts, gray.View());
  CountChannelHistograms(histograms, gray.View());
  const OwnedPlanes other = Flat(2, 2, {30, 60, 90});
  CountGamon(*counts, other.View());
  CountChannelHistograms(histograms, other.View());
  // Had the second count added to the first, red[9][9] would still hold 16 from the 4 x 4 area.
  // histograms.gray[8] is where HistogramGray puts (9, 9, 9).
  EXPECT_EQ(counts->red[9][9], 0);
  EXPECT_EQ(counts->red[GamonGray(30, 60, 90)][30], 4);
  EXPECT_EQ(histograms.red[9], 0);
  EXPECT_EQ(histograms.gray[8], 0);
  // Each of the three bins holds the 4 pixels of the second area, so 12 shows that only that area
  // was counted.
  EXPECT_EQ(histograms.red[30] + histograms.green[60] + histograms.blue[90], 12);
}

TEST_F(GamonCountsTest, WhiteAreaCountsBin255ButGrayBin254) {
  const OwnedPlanes white = Flat(4, 4, {255, 255, 255});
  CountGamon(*counts, white.View());
  CountChannelHistograms(histograms, white.View());
  EXPECT_EQ(counts->red[255][255], 16);
  EXPECT_EQ(histograms.red[255], 16);
  EXPECT_EQ(histograms.green[255], 16);
  EXPECT_EQ(histograms.blue[255], 16);
  EXPECT_EQ(histograms.gray[254], 16);
  EXPECT_EQ(histograms.gray[255], 0);
}

TEST_F(GamonCountsTest, OutOfRangeValuesCountInTheEndBins) {
  const OwnedPlanes odd = Flat(1, 2, {300, -20, 128});
  CountGamon(*counts, odd.View());
  CountChannelHistograms(histograms, odd.View());
  // The gray comes from the unclamped values. Clamping red to 255 first would give 76.245 + 0 +
  // 14.592 = 90.8, so 90, not 92.
  const int gray = GamonGray(300, -20, 128);  // 89.7 - 11.74 + 14.592
  ASSERT_EQ(gray, 92);
  // Channel values are clamped only for the value index: 300 goes to 255 and -20 to 0, inside the
  // column of the unclamped gray.
  EXPECT_EQ(counts->red[gray][255], 2);
  EXPECT_EQ(counts->green[gray][0], 2);
  EXPECT_EQ(counts->blue[gray][128], 2);
  EXPECT_EQ(histograms.red[255], 2);
  EXPECT_EQ(histograms.green[0], 2);
  EXPECT_EQ(histograms.gray[HistogramGray(300, -20, 128)], 2);
}

// The counting loops take a shortcut for pixels of byte values; a picture
// must count exactly as the per-pixel gray rules say. The pixels where the
// rules can part are those whose weighted sum lies next to an integer:
// 299 r + 587 g + 114 b a multiple of 1000, one blue value at most for each
// red and green pair. All of them are here, with out-of-range pixels.
TEST_F(GamonCountsTest, CountsFollowTheGrayRulesForEveryPixel) {
  // Scans all 16,777,216 byte triples. The integer test avoids floating point, so the selection
  // itself cannot be off by rounding.
  std::vector<Pixel> pixels;
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        if ((299 * r + 587 * g + 114 * b) % 1000 == 0) pixels.push_back({r, g, b});
      }
    }
  }
  // A fixed seed and unsigned arithmetic, which wraps modulo 2^32, make the 2000 out-of-range
  // pixels the same on every run. The top 12 bits give 0..4095 before the shift down.
  std::uint32_t seed = 12345;
  auto wild = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<std::int32_t>(seed >> 20) - 1024;  // -1024..3071
  };
  for (int i = 0; i < 2000; ++i) pixels.push_back({wild(), wild(), wild()});

  const int width = 256;
  // Rounds up so every pixel fits in 256-wide rows; 1000 pixels, for example, would need (1000 +
  // 255) / 256 = 4 rows. Cells past the last pixel are not written here, but the reference loop
  // reads every cell back from the planes, so both sides count them the same.
  const int height = static_cast<int>(pixels.size() + width - 1) / width;
  OwnedPlanes picture(width, height, 255);
  const PlaneSetView v = picture.View();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int x = static_cast<int>(i) % width;
    const int y = static_cast<int>(i) / width;
    v.red.At(x, y) = pixels[i].r;
    v.green.At(x, y) = pixels[i].g;
    v.blue.At(x, y) = pixels[i].b;
  }
  CountGamon(*counts, AsConst(v));
  CountChannelHistograms(histograms, AsConst(v));

  auto expected = std::make_unique<GamonCounts>();
  ChannelHistograms expectedHistograms;
  // The same clamp to 0..255 that the channel values get when used as table and histogram indexes.
  auto bin = [](std::int32_t value) { return value < 0 ? 0 : (value > 255 ? 255 : value); };
  int parted = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::int32_t r = v.red.At(x, y), g = v.green.At(x, y), b = v.blue.At(x, y);
      const int gray = GamonGray(r, g, b);
      ++expected->red[gray][bin(r)];
      ++expected->green[gray][bin(g)];
      ++expected->blue[gray][bin(b)];
      ++expectedHistograms.red[bin(r)];
      ++expectedHistograms.green[bin(g)];
      ++expectedHistograms.blue[bin(b)];
      ++expectedHistograms.gray[HistogramGray(r, g, b)];
      // Counts pixels whose Gamon column and gray bin differ, so the ASSERT below proves that the
      // picture exercises the two rules apart.
      parted += gray != HistogramGray(r, g, b);
    }
  }
  ASSERT_GT(parted, 10'000);  // the two rules do part on this picture
  EXPECT_TRUE(counts->red == expected->red);
  EXPECT_TRUE(counts->green == expected->green);
  EXPECT_TRUE(counts->blue == expected->blue);
  EXPECT_EQ(histograms.red, expectedHistograms.red);
  EXPECT_EQ(histograms.green, expectedHistograms.green);
  EXPECT_EQ(histograms.blue, expectedHistograms.blue);
  EXPECT_EQ(histograms.gray, expectedHistograms.gray);

  // The paint counts both in one pass, with the same result.
  auto together = std::make_unique<GamonCounts>();
  ChannelHistograms togetherHistograms;
  // The combined pass must match the separate counts. Only the gray and red histograms of its
  // output are checked.
  CountGamonAndHistograms(*together, togetherHistograms, AsConst(v));
  EXPECT_TRUE(together->red == expected->red);
  EXPECT_TRUE(together->green == expected->green);
  EXPECT_TRUE(together->blue == expected->blue);
  EXPECT_EQ(togetherHistograms.gray, expectedHistograms.gray);
  EXPECT_EQ(togetherHistograms.red, expectedHistograms.red);
}

// The scale is the largest red, green or blue count over the inner bins 4..249. Bins 0..3, bins
// 250..255 and the gray histogram are ignored. With no inner count the scale is 50, but a nonzero
// maximum below 50 is used as it is: the gray case gives 7.
TEST(HistogramScale, LargestColourCountOverTheInnerBins) {
  struct Case {
    const char* name;
    void (*fill)(ChannelHistograms&);
    int scale;
  };
  const Case cases[] = {
      {"empty", [](ChannelHistograms&) {}, 50},
      {"only end bins",
       [](ChannelHistograms& h) {
         h.red[255] = 900;
         h.green[0] = 800;
         h.blue[3] = 700;
         h.red[250] = 600;
       },
       50},
      {"gray takes no part",
       [](ChannelHistograms& h) {
         h.gray[100] = 5000;
         h.blue[100] = 7;
       },
       7},
      {"inner edges 4 and 249",
       [](ChannelHistograms& h) {
         h.red[4] = 30;
         h.green[249] = 31;
         h.blue[128] = 29;
       },
       31},
      {"largest of the three",
       [](ChannelHistograms& h) {
         h.red[10] = 5;
         h.green[20] = 500;
         h.blue[30] = 50;
       },
       500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh histogram for each case, so each fill starts from default bins.
    ChannelHistograms h;
    c.fill(h);
    EXPECT_EQ(HistogramScale(h), c.scale);
  }
}

}  // namespace
}  // namespace korvel
