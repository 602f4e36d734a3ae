// The luminance roundings: where the rounding of the weights' doubles decides,
// values outside the byte range, and each byte fast path against the
// extended-precision sum for every byte triple.
#include "image/luminance.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace korvel {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The sum as the roundings define it, written out here on its own: the
// weights' doubles widened before they multiply, summed in order.
long double Wide(int r, int g, int b) {
  return static_cast<long double>(0.299) * r + static_cast<long double>(0.587) * g +
         static_cast<long double>(0.114) * b;
}

struct Case {
  int red, green, blue;
  int truncated, wideTruncated, rounded, clamped, wideClamped;
};

// Every rounding of each pixel, side by side.
TEST(LuminanceRoundings, PixelsWhereTheRoundingsPart) {
  const Case cases[] = {
      // A grey keeps its value once rounded to double, and falls one below
      // without that rounding.
      {100, 100, 100, 100, 99, 100, 100, 99},
      {1, 1, 1, 1, 0, 1, 1, 0},
      {255, 255, 255, 255, 254, 255, 255, 254},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {0, 72, 24, 45, 44, 45, 45, 44},  // a whole decimal 45 lies just below it
      // Decimal weights would give whole numbers; the doubles put them a hair
      // below, and only these three colours stay below after the rounding.
      {15, 101, 2, 63, 63, 64, 63, 63},
      {29, 201, 3, 126, 126, 127, 126, 126},
      {30, 202, 4, 127, 127, 128, 127, 127},
      {0, 12, 4, 7, 7, 7, 7, 7},  // a decimal tie 7.5 that the doubles put below
      {255, 0, 0, 76, 76, 76, 76, 76},
      {0, 255, 0, 149, 149, 150, 149, 149},
      {0, 0, 255, 29, 29, 29, 29, 29},
      {142, 132, 132, 134, 134, 135, 134, 134},  // 134.99
      {0, 0, 5, 0, 0, 1, 0, 0},                  // 0.57
      {1, 1, 0, 0, 0, 1, 0, 0},                  // 0.886
      {200, 50, 50, 94, 94, 95, 94, 94},
      {200, 100, 50, 124, 124, 124, 124, 124},
      // Outside the byte range: truncation goes towards zero, and the clamped
      // forms hold the result to 0..255.
      {-10, -10, -10, -10, -9, -9, 0, 0},
      {-1, 0, 0, 0, 0, 0, 0, 0},
      {-100, 0, 0, -29, -29, -29, 0, 0},
      {300, 300, 300, 300, 299, 300, 255, 255},
      {1000, 0, 0, 299, 298, 299, 255, 255},
      {-100, 300, 0, 146, 146, 146, 146, 146},
      {400, -100, 100, 72, 72, 72, 72, 72},
      {300, -20, 128, 92, 92, 93, 92, 92},
      {kMax, kMax, kMax, kMax, kMax - 1, kMax, 255, 255},
      {kMin, kMin, kMin, kMin, kMin + 1, kMin + 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.red << ", " << c.green << ", " << c.blue);
    EXPECT_EQ(LuminanceTruncated(c.red, c.green, c.blue), c.truncated);
    EXPECT_EQ(LuminanceWideTruncated(c.red, c.green, c.blue), c.wideTruncated);
    EXPECT_EQ(LuminanceRounded(c.red, c.green, c.blue), c.rounded);
    EXPECT_EQ(LuminanceClamped(c.red, c.green, c.blue), c.clamped);
    EXPECT_EQ(LuminanceWideClamped(c.red, c.green, c.blue), c.wideClamped);
  }
}

TEST(LuminanceRoundings, StepwiseRoundsEachStepToDouble) {
  EXPECT_EQ(LuminanceStepwise(100, 100, 100), 100.0);
  EXPECT_LT(LuminanceStepwise(1, 1, 1), 1.0);      // the wide sum rounds up to 1
  EXPECT_LT(LuminanceStepwise(0, 72, 24), 45.0);   // likewise 45
  EXPECT_EQ(LuminanceStepwise(15, 101, 2), 64.0);  // the wide sum stays below
}

// Runs `check` over every byte triple and reports the first few mismatches.
template <class Check>
void ExpectForEveryByteTriple(Check check) {
  int mismatches = 0;
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        if (!check(r, g, b) && ++mismatches <= 5) ADD_FAILURE() << r << ", " << g << ", " << b;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// The per-pixel fast path and the row's wide steps agree with the sum rounded
// once to double, for every colour; and only three colours end below their
// decimal quotient.
TEST(LuminanceTruncated, EveryByteTriple) {
  std::vector<std::string> belowDecimal;
  int mismatches = 0;
  std::int32_t red[256], green[256], blue[256];
  int levels[256];
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        red[b] = r;
        green[b] = g;
        blue[b] = b;
      }
      LuminanceTruncatedRow(red, green, blue, 256, levels);
      for (int b = 0; b < 256; ++b) {
        const int exact = static_cast<int>(static_cast<double>(Wide(r, g, b)));
        if ((LuminanceTruncated(r, g, b) != exact || levels[b] != exact) && ++mismatches <= 5) {
          ADD_FAILURE() << r << ", " << g << ", " << b << ": pixel " << LuminanceTruncated(r, g, b)
                        << ", row " << levels[b] << ", expected " << exact;
        }
        if (exact != (299 * r + 587 * g + 114 * b) / 1000) {
          belowDecimal.push_back(std::to_string(r) + " " + std::to_string(g) + " " +
                                 std::to_string(b));
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(belowDecimal, (std::vector<std::string>{"15 101 2", "29 201 3", "30 202 4"}));
}

TEST(LuminanceWideTruncated, EveryByteTriple) {
  ExpectForEveryByteTriple([](int r, int g, int b) {
    return LuminanceWideTruncated(r, g, b) == static_cast<int>(Wide(r, g, b));
  });
}

TEST(LuminanceRounded, EveryByteTriple) {
  ExpectForEveryByteTriple([](int r, int g, int b) {
    return LuminanceRounded(r, g, b) == static_cast<int>(Wide(r, g, b) + 0.5L);
  });
}

// A row of any length, with values outside the byte range in some blocks,
// gives each pixel's own level.
TEST(LuminanceTruncated, RowWithOddValuesAndARemainder) {
  constexpr int kWidth = 16 * 3 + 5;
  std::int32_t red[kWidth], green[kWidth], blue[kWidth];
  for (int x = 0; x < kWidth; ++x) {
    red[x] = (x * 53) % 256;
    green[x] = (x * 11) % 256;
    blue[x] = (x * 89) % 256;
  }
  red[3] = 300;
  green[20] = -40;
  blue[kWidth - 1] = 1000;
  red[40] = 15, green[40] = 101, blue[40] = 2;
  int levels[kWidth];
  LuminanceTruncatedRow(red, green, blue, kWidth, levels);
  for (int x = 0; x < kWidth; ++x) {
    EXPECT_EQ(levels[x], LuminanceTruncated(red[x], green[x], blue[x])) << x;
  }
}

}  // namespace
}  // namespace korvel
