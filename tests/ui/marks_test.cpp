// The diamond switches: outline corners, the solid and the open triangles.
#include "ui/marks.h"

#include <gtest/gtest.h>

#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

constexpr ColorRef kInk = Rgb(10, 20, 30);

struct MarksFixture : ::testing::Test {
  Surface surface{60, 60};
  Painter painter{surface, testing::SharedFonts()};
  bool Inked(int x, int y) const { return surface.At(x, y) == kInk; }
};

// With s = 15 the half size is 7; the outline runs from x to x + 15.
TEST_F(MarksFixture, UpDownDiamondOddSize) {
  UpDownDiamond(painter, 10, 10, kInk, 15);
  for (auto [x, y] : {std::pair{10, 10}, {25, 10}, {25, 25}, {10, 25}}) {
    EXPECT_TRUE(Inked(x, y)) << x << "," << y;
  }
  EXPECT_FALSE(Inked(26, 10));
  EXPECT_FALSE(Inked(9, 10));
  // Upward solid triangle: apex column x + h reaches row y, base on row y + h.
  EXPECT_TRUE(Inked(17, 11));
  EXPECT_TRUE(Inked(12, 16));
  EXPECT_FALSE(Inked(12, 12));  // above the triangle's left slope
  // Downward open triangle: its inside stays empty, the lower corners filled.
  EXPECT_FALSE(Inked(17, 20));
  EXPECT_TRUE(Inked(11, 24));
  EXPECT_TRUE(Inked(23, 24));
}

TEST_F(MarksFixture, LeftRightDiamondOddSize) {
  LeftRightDiamond(painter, 10, 10, kInk, 15);
  EXPECT_TRUE(Inked(25, 25));
  EXPECT_TRUE(Inked(11, 11));   // the filled upper-left corner
  EXPECT_FALSE(Inked(14, 17));  // inside the open left triangle
  EXPECT_TRUE(Inked(18, 17));   // the solid right triangle
  EXPECT_FALSE(Inked(23, 12));  // above the right triangle's slope
}

TEST_F(MarksFixture, ResetMarkFillsItsBlocks) {
  ResetMark(painter, 2, 2, 6, 5);
  const ColorRef blue = Rgb(16, 32, 192);
  EXPECT_EQ(surface.At(2, 2), blue);
  EXPECT_EQ(surface.At(46, 2), blue);  // (u / 2) + 7u = 45 columns: 2..46
  EXPECT_NE(surface.At(47, 2), blue);
  EXPECT_EQ(surface.At(4, 31), blue);  // 5u = 30 rows: 2..31
  EXPECT_NE(surface.At(4, 32), blue);
}

}  // namespace
}  // namespace korvel
