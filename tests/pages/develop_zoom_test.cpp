// The zoom-and-smooth development: exact values of grey, step and single
// pixel areas at x4, the copy back at x1, the linear indexing past row ends
// and the clamping of an area outside the canvas.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "pages/develop/zoom_development.h"

namespace korvel {
namespace {

constexpr int kWhite = 255;

// A picture filled by `value(row, column)` into both the work planes and the
// canvas bitmap, as a paint leaves them before the development.
struct DevelopFixture : ::testing::Test {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> bitmap = std::vector<std::uint8_t>(kCanvasBytes, 0);

  void Picture(const std::function<int(int, int)>& value) {
    for (int r = 0; r < kCanvasHeight; ++r) {
      for (int c = 0; c < kCanvasWidth; ++c) {
        const int v = value(r, c);
        const std::size_t i = static_cast<std::size_t>(r) * kCanvasWidth + c;
        planes->work.blue[i] = planes->work.green[i] = planes->work.red[i] = v;
        bitmap[3 * i] = bitmap[3 * i + 1] = bitmap[3 * i + 2] = static_cast<std::uint8_t>(v);
      }
    }
  }

  void Develop(ViewArea area, int viewScale = 4, int pictureHeight = 0) {
    ZoomDevelopment(*planes, bitmap, {area, viewScale, pictureHeight});
  }

  // The blue byte of bitmap (row, column); the other two must match it and
  // the work planes must hold it too.
  int At(int r, int c) const {
    const std::size_t i = static_cast<std::size_t>(r) * kCanvasWidth + c;
    const int blue = bitmap[3 * i];
    EXPECT_EQ(bitmap[3 * i + 1], blue) << r << "," << c;
    EXPECT_EQ(bitmap[3 * i + 2], blue) << r << "," << c;
    EXPECT_EQ(planes->work.red[i], blue) << r << "," << c;
    return blue;
  }
};

TEST_F(DevelopFixture, GreyAreaInsideAWhiteFrame) {
  Picture([](int, int) { return 100; });
  Develop({300, 200, 240, 160});
  for (int r = 0; r < kCanvasHeight; ++r) {
    for (int c = 0; c < kCanvasWidth; ++c) {
      const bool frame = r <= 33 || r >= 670 || c <= 1 || c >= 958;
      // The white frame row under the picture enters row 34 through both
      // grid passes.
      const int expected = frame ? kWhite : (r == 34 ? 138 : 100);
      const std::size_t i = static_cast<std::size_t>(r) * kCanvasWidth + c;
      if (bitmap[3 * i] != expected || planes->work.green[i] != expected) {
        FAIL() << "row " << r << " column " << c << ": " << int{bitmap[3 * i]} << ", expected "
               << expected;
      }
    }
  }
}

TEST_F(DevelopFixture, StepFromZeroTo240) {
  Picture([](int, int c) { return c < 120 ? 0 : 240; });
  Develop({0, 100, 240, 160});
  for (int r : {100, 353, 500}) {
    // Column 2 takes up the wrapped column 0, which holds the area's right
    // edge; from column 3 on the row is the step alone.
    for (int c = 3; c <= 475; ++c) ASSERT_EQ(At(r, c), 0) << r << "," << c;
    const int ramp[] = {15, 30, 75, 120, 165, 210, 225};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(At(r, 476 + k), ramp[k]) << r << "," << 476 + k;
    for (int c = 483; c <= 957; ++c) ASSERT_EQ(At(r, c), 240) << r << "," << c;
  }
}

TEST_F(DevelopFixture, SinglePixelSpreadsSymmetrically) {
  const int x0 = 200, y0 = 300;
  Picture([&](int r, int c) { return r == y0 + 80 && c == x0 + 120 ? 255 : 0; });
  Develop({x0, y0, 240, 160});
  const int peakRow = 353, peakColumn = 481;
  EXPECT_EQ(At(peakRow, peakColumn), 143);
  const int falling[] = {119, 95, 59, 23, 11, 0, 0};
  for (int d = 1; d <= 7; ++d) {
    const int expected = falling[d - 1];
    EXPECT_EQ(At(peakRow, peakColumn + d), expected) << "right " << d;
    EXPECT_EQ(At(peakRow, peakColumn - d), expected) << "left " << d;
    EXPECT_EQ(At(peakRow + d, peakColumn), expected) << "up " << d;
    EXPECT_EQ(At(peakRow - d, peakColumn), expected) << "down " << d;
  }
  for (auto [dr, dc] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
    EXPECT_EQ(At(peakRow + dr, peakColumn + dc), 99) << dr << "," << dc;
  }
}

// x1 with a 640 x 480 picture in the canvas's top-left corner (rows 192 ..
// 671): the picture stays, right of it and below it turns white.
TEST_F(DevelopFixture, X1PutsThePictureBack) {
  auto value = [](int r, int c) { return (r * 7 + c * 3) % 256; };
  Picture([&](int r, int c) { return c < 640 && r >= 192 ? value(r, c) : 77; });
  Develop({0, 192, 640, 480}, 1, 480);
  for (int r = 0; r < kCanvasHeight; ++r) {
    for (int c = 0; c < kCanvasWidth; ++c) {
      const int expected = c < 640 && r >= 192 ? value(r, c) : kWhite;
      if (At(r, c) != expected) FAIL() << r << "," << c;
    }
  }
}

// A stored height of 483 is truncated to 480: the picture moves up three
// rows, losing its three top rows, with three white rows under it.
TEST_F(DevelopFixture, X1WithAHeightOffTheMultipleOfFour) {
  auto value = [](int r, int c) { return (r + 2 * c) % 256; };
  Picture([&](int r, int c) { return c < 642 && r >= 189 ? value(r, c) : 77; });
  Develop({0, 189, 642, 483}, 1, 480);
  EXPECT_EQ(At(192, 5), value(189, 5));
  EXPECT_EQ(At(671, 641), value(668, 641));
  EXPECT_EQ(At(191, 5), kWhite);
  EXPECT_EQ(At(300, 642), kWhite);
}

TEST_F(DevelopFixture, AreaOutsideTheCanvasIsClampedIntoIt) {
  auto value = [](int r, int c) { return (r * 5 + c) % 251; };
  Picture(value);
  Develop({900, -5, 240, 160});
  const std::vector<std::uint8_t> clamped = bitmap;
  Picture(value);
  Develop({720, 0, 240, 160});
  EXPECT_EQ(bitmap, clamped);
}

// Column 960 of an output row is column 0 of the row above.
TEST_F(DevelopFixture, BilinearEnlargeWrapsPastTheRowEnd) {
  Picture([](int r, int c) { return r == 10 && c == 239 ? 160 : 0; });
  BilinearEnlarge(planes->work, bitmap, 240, 160, 4);
  // Block (10, 239) starts at row 41, column 957; its last column (j = 3)
  // is column 960, which lands in column 0 of the next row.
  EXPECT_EQ(bitmap[3 * (41 * 960 + 957)], 160);  // i = 0, j = 0: weight 16/16
  EXPECT_EQ(bitmap[3 * (42 * 960 + 0)], 40);     // i = 0, j = 3: weight 4/16
  EXPECT_EQ(bitmap[3 * (42 * 960 + 959)], 60);   // i = 1, j = 2: weight 6/16
}

// With offset 0 the top cells read row 672, past the canvas; whatever the
// planes hold there enters the top row with a true floor.
TEST_F(DevelopFixture, GridReadsTheRowAboveTheCanvas) {
  Picture([](int, int) { return 0; });
  for (int c = 0; c <= kCanvasWidth; ++c) {
    planes->work.blue[static_cast<std::size_t>(672) * kCanvasWidth + c] = -7;
  }
  planes->work.blue[static_cast<std::size_t>(673) * kCanvasWidth] = INT32_MIN;
  GridReinterpolate(planes->work, bitmap, 2, 0, 0);
  EXPECT_EQ(bitmap[3 * (671 * 960 + 10)], 252);  // floor(-7 / 2) = -4
  EXPECT_EQ(bitmap[3 * (670 * 960 + 10)], 0);
  EXPECT_EQ(bitmap[3 * (670 * 960 + 959)], 0);
}

TEST_F(DevelopFixture, ShiftRowsUpMovesAndWhitens) {
  Picture([](int r, int) { return r % 200; });
  ShiftRowsUp(bitmap, 640);
  EXPECT_EQ(bitmap[3 * (32 * 960)], 0);
  EXPECT_EQ(bitmap[3 * (671 * 960 + 5)], 639 % 200);
  EXPECT_EQ(bitmap[3 * (31 * 960 + 5)], kWhite);
  ShiftRowsUp(bitmap, 0);
  EXPECT_EQ(bitmap[3 * (671 * 960 + 5)], kWhite);
}

}  // namespace
}  // namespace korvel
