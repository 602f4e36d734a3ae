// Fitting photographs to the canvas: the fitted size, exact area averages and
// the eight Exif orientations.
#include "platform/picture_fit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvel {
namespace {

constexpr PictureExtent kCanvas{960, 672};

struct FitCase {
  PictureExtent picture;
  PictureExtent fitted;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.picture.width << "x" << c.picture.height;
}

class FittedExtentCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedExtentCases, LargestSizeWithTheSameProportions) {
  EXPECT_EQ(FittedExtent(GetParam().picture, kCanvas), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FittedExtentCases,
    ::testing::Values(FitCase{{4000, 3000}, {896, 672}},  // camera 4:3
                      FitCase{{3000, 4000}, {504, 672}},  // the same held upright
                      FitCase{{6000, 4000}, {960, 640}},  // 3:2
                      FitCase{{1920, 1080}, {960, 540}},
                      FitCase{{961, 672}, {960, 671}},   // 671.3 rounds down
                      FitCase{{1000, 703}, {956, 672}},  // 955.9 rounds up
                      FitCase{{960, 672}, {960, 672}},   // fits already
                      FitCase{{100, 50}, {100, 50}},     // small ones are not enlarged
                      FitCase{{1000, 10}, {960, 10}},    // 9.6 rounds up
                      FitCase{{65535, 1}, {960, 1}},     // never below one pixel
                      FitCase{{1, 65535}, {1, 672}}),
    [](const auto& info) {
      return std::to_string(info.param.picture.width) + "x" +
             std::to_string(info.param.picture.height);
    });

TEST(StoredTarget, QuarterTurnsFitTheUprightPicture) {
  // A 4000 x 3000 frame stored on its side shows 3000 wide and 4000 high.
  EXPECT_EQ(StoredTarget({4000, 3000}, 1, kCanvas), (PictureExtent{896, 672}));
  EXPECT_EQ(StoredTarget({4000, 3000}, 3, kCanvas), (PictureExtent{896, 672}));
  EXPECT_EQ(StoredTarget({4000, 3000}, 6, kCanvas), (PictureExtent{672, 504}));
  EXPECT_EQ(StoredTarget({4000, 3000}, 8, kCanvas), (PictureExtent{672, 504}));
}

// One channel value per pixel, repeated over blue, green and red.
Dib Reduce(PictureExtent source, PictureExtent target, const std::vector<int>& values) {
  AreaReducer reducer(source, target);
  for (int y = 0; y < source.height; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < source.width; ++x) {
      row.insert(row.end(), 3, static_cast<std::uint8_t>(values[y * source.width + x]));
    }
    reducer.AddRow(row.data());
  }
  return reducer.Finish();
}

int ValueAt(const Dib& dib, int x, int y) {
  const std::uint8_t* p = dib.ScreenRow(y) + 3 * x;
  EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
  return p[0];
}

TEST(AreaReducer, WholeBlocksBecomeTheirMeans) {
  // 4 x 2 to 2 x 1: each target pixel is the mean of a 2 x 2 block.
  const Dib dib = Reduce({4, 2}, {2, 1}, {0, 10, 100, 200, 20, 30, 50, 51});
  ASSERT_EQ(dib.width, 2);
  ASSERT_EQ(dib.height, 1);
  EXPECT_EQ(ValueAt(dib, 0, 0), 15);
  EXPECT_EQ(ValueAt(dib, 1, 0), 100);  // 100.25 rounded
}

TEST(AreaReducer, PartlyCoveredPixelsCountByTheirShare) {
  // Three source columns to two: the middle one is split half and half,
  // across the columns and, transposed, across the rows.
  const Dib across = Reduce({3, 1}, {2, 1}, {0, 90, 180});
  EXPECT_EQ(ValueAt(across, 0, 0), 30);   // (0 + 45) / 1.5
  EXPECT_EQ(ValueAt(across, 1, 0), 150);  // (45 + 180) / 1.5
  const Dib down = Reduce({1, 3}, {1, 2}, {0, 90, 180});
  EXPECT_EQ(ValueAt(down, 0, 0), 30);
  EXPECT_EQ(ValueAt(down, 0, 1), 150);
}

TEST(AreaReducer, FlatPicturesStayFlatAtAwkwardRatios) {
  for (const auto& [source, target] : {std::pair{PictureExtent{7, 5}, PictureExtent{3, 2}},
                                       std::pair{PictureExtent{961, 673}, PictureExtent{960, 672}},
                                       std::pair{PictureExtent{5, 5}, PictureExtent{5, 5}},
                                       std::pair{PictureExtent{1000, 3}, PictureExtent{1, 1}}}) {
    const Dib dib = Reduce(source, target, std::vector<int>(source.width * source.height, 201));
    ASSERT_EQ(dib.width, target.width);
    ASSERT_EQ(dib.height, target.height);
    for (int y = 0; y < dib.height; ++y) {
      for (int x = 0; x < dib.width; ++x) ASSERT_EQ(ValueAt(dib, x, y), 201) << x << "," << y;
    }
  }
}

TEST(AreaReducer, TheSameSizeCopiesEveryPixel) {
  std::vector<int> values(6 * 4);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i * 11);
  const Dib dib = Reduce({6, 4}, {6, 4}, values);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(ValueAt(dib, x, y), values[y * 6 + x]);
  }
}

TEST(PictureSizeRefusal, NamesTheSizeAndTheLimit) {
  EXPECT_EQ(PictureSizeRefusal(12000, 8000), "");  // 96 megapixels
  EXPECT_EQ(PictureSizeRefusal(65535, 1), "");
  for (const auto& [w, h] : {std::pair{100000, 100000}, std::pair{10001, 10000},
                             std::pair{65536, 1}, std::pair{1, 70000}}) {
    const std::string refusal = PictureSizeRefusal(w, h);
    EXPECT_NE(refusal.find(std::to_string(w) + " x " + std::to_string(h)), std::string::npos);
    EXPECT_NE(refusal.find("100 megapixels"), std::string::npos) << refusal;
  }
  EXPECT_NE(PictureSizeRefusal(0, 5).find("empty"), std::string::npos);
}

}  // namespace
}  // namespace korvel
