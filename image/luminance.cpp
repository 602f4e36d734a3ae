// The luminance in extended precision for any channel values, and a row of
// truncated levels at a time.
#include "image/luminance.h"

#include <limits>

namespace korvel {
namespace {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the luminance roundings need a 64-bit significand");

// The integer part of a value, held to the int range.
int TruncatedToInt(long double value) {
  constexpr long double kLowest = std::numeric_limits<int>::min();
  constexpr long double kHighest = std::numeric_limits<int>::max();
  if (!(value > kLowest)) return std::numeric_limits<int>::min();
  if (!(value < kHighest)) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

constexpr int kLevelBlock = 16;

// Divides out one block of pixels in wide steps. The weighted sums are whole
// numbers below 2^24, so they and the products of the quotient are exact in
// float, and a correctly rounded division leaves the fraction of a sum that is
// not a multiple of 1000 at least 0.001 from the next integer, far beyond the
// rounding of the weights' doubles. Values outside 0..255 give some level here
// and are flagged. A grey pixel's sum is 1000 times its value and its level
// that value. Returns whether a pixel of the block needs the careful path: a
// whole-number sum of a pixel that is not grey, or a value outside 0..255.
bool DivideBlock(const std::int32_t* __restrict red, const std::int32_t* __restrict green,
                 const std::int32_t* __restrict blue, int* __restrict levels) {
  int careful = 0;
  for (int i = 0; i < kLevelBlock; ++i) {
    const std::int32_t outside = (red[i] | green[i] | blue[i]) & ~0xff;
    const std::int32_t r = red[i] & 0xff, g = green[i] & 0xff, b = blue[i] & 0xff;
    const float thousandths = 299.0f * static_cast<float>(r) + 587.0f * static_cast<float>(g) +
                              114.0f * static_cast<float>(b);
    const float level = static_cast<float>(static_cast<std::int32_t>(thousandths / 1000.0f));
    levels[i] = static_cast<int>(level);
    const bool grey = r == g && g == b;
    careful |= outside | static_cast<int>(level * 1000.0f == thousandths && !grey);
  }
  return careful != 0;
}

}  // namespace

long double WideLuminance(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<long double>(kRedLuminanceWeight) * red +
         static_cast<long double>(kGreenLuminanceWeight) * green +
         static_cast<long double>(kBlueLuminanceWeight) * blue;
}

namespace luminance_wide {

int Truncated(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return TruncatedToInt(static_cast<double>(WideLuminance(red, green, blue)));
}

int WideTruncated(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return TruncatedToInt(WideLuminance(red, green, blue));
}

int Rounded(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return TruncatedToInt(WideLuminance(red, green, blue) + 0.5L);
}

}  // namespace luminance_wide

void LuminanceTruncatedRow(const std::int32_t* red, const std::int32_t* green,
                           const std::int32_t* blue, int width, int* levels) {
  int x = 0;
  for (; x + kLevelBlock <= width; x += kLevelBlock) {
    if (DivideBlock(red + x, green + x, blue + x, levels + x)) {
      for (int i = x; i < x + kLevelBlock; ++i)
        levels[i] = LuminanceTruncated(red[i], green[i], blue[i]);
    }
  }
  for (; x < width; ++x) levels[x] = LuminanceTruncated(red[x], green[x], blue[x]);
}

}  // namespace korvel
