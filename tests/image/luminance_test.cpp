// Luminance levels: the extended-precision sum, the whole-number cases where
// the rounding of the weights decides, and the fast byte path against it.
#include "image/luminance.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvel {
namespace {

TEST(LuminanceLevel, ExtendedSumDecidesNearWholeNumbers) {
  const struct {
    int red, green, blue, level;
  } cases[] = {
      {100, 100, 100, 100},  // grey stays itself: the sum rounds up to 100 in double
      {1, 1, 1, 1},          // summed in double alone this would give 0
      {0, 72, 24, 45},       // likewise 44 in double alone
      {15, 101, 2, 63},      // decimal weights would give exactly 64
      {29, 201, 3, 126},    {255, 0, 0, 76}, {0, 255, 0, 149},     {0, 0, 255, 29},
      {255, 255, 255, 255}, {0, 0, 0, 0},    {115, 100, 100, 104},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LuminanceLevel(c.red, c.green, c.blue), c.level)
        << c.red << ", " << c.green << ", " << c.blue;
    EXPECT_EQ(ExactLuminanceLevel(c.red, c.green, c.blue), c.level)
        << c.red << ", " << c.green << ", " << c.blue;
  }
}

TEST(LuminanceLevel, FastPathAgreesWithExtendedOnEveryByteTriple) {
  int mismatches = 0;
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        const int exact = static_cast<int>(Luminance(r, g, b));
        if (LuminanceLevel(r, g, b) != exact && ++mismatches <= 5) {
          ADD_FAILURE() << r << ", " << g << ", " << b << ": expected " << exact;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(LuminanceLevel, ValuesOutsideBytesTruncateTowardsZero) {
  EXPECT_EQ(LuminanceLevel(-10, -10, -10), -10);
  EXPECT_EQ(LuminanceLevel(-1, 0, 0), 0);  // -0.299 truncates to 0
  EXPECT_EQ(LuminanceLevel(300, 300, 300), 300);
  EXPECT_EQ(LuminanceLevel(1000, 0, 0), 299);
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(LuminanceLevel(kMax, kMax, kMax), kMax);
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(LuminanceLevel(kMin, kMin, kMin), kMin);
}

}  // namespace
}  // namespace korvel
