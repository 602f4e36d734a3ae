// Luminance in extended precision, and a row of levels at a time.
#include "image/luminance.h"

#include <limits>

namespace korvel {
namespace {

// The weights are double constants widened to extended precision, so each
// product of a weight and a channel value is exact and only the two sums round.
long double ExtendedLuminance(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<long double>(0.299) * red + static_cast<long double>(0.587) * green +
         static_cast<long double>(0.114) * blue;
}

int TruncatedLevel(double luminance) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  if (!(luminance > kLowest)) return std::numeric_limits<int>::min();
  if (!(luminance < kHighest)) return std::numeric_limits<int>::max();
  return static_cast<int>(luminance);
}

constexpr int kLevelBlock = 16;

// Divides out one block of pixels in wide steps. The weighted sums are whole
// numbers below 2^24, so they and the products of the quotient are exact in
// float, and a correctly rounded division leaves the fraction of a sum that is
// not a multiple of 1000 at least 0.001 from the next integer. Values outside
// 0..255 give some level here and are flagged. A grey pixel's sum is 1000 times
// its value and its level that value, as LuminanceLevel says. Returns whether a
// pixel of the block needs the careful path: a whole-number sum of a pixel that
// is not grey, or a value outside 0..255.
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

double Luminance(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<double>(ExtendedLuminance(red, green, blue));
}

int ExactLuminanceLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return TruncatedLevel(Luminance(red, green, blue));
}

void LuminanceLevelsOfRow(const std::int32_t* red, const std::int32_t* green,
                          const std::int32_t* blue, int width, int* levels) {
  int x = 0;
  for (; x + kLevelBlock <= width; x += kLevelBlock) {
    if (DivideBlock(red + x, green + x, blue + x, levels + x)) {
      for (int i = x; i < x + kLevelBlock; ++i)
        levels[i] = LuminanceLevel(red[i], green[i], blue[i]);
    }
  }
  for (; x < width; ++x) levels[x] = LuminanceLevel(red[x], green[x], blue[x]);
}

}  // namespace korvel
