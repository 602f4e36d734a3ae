// The luminance (gray value) of a pixel, 0.299 red + 0.587 green + 0.114 blue
// summed in that order, and the roundings the pages take of it. Each page
// chooses its rounding by name; the fast paths for byte values live here only.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/vector_clones.h"

namespace korvel {

// The weights are the doubles nearest the decimal ones.
inline constexpr double kRedLuminanceWeight = 0.299;
inline constexpr double kGreenLuminanceWeight = 0.587;
inline constexpr double kBlueLuminanceWeight = 0.114;

// The sum formed with a 64-bit significand: each product of a weight and a
// channel value is exact and only the two additions round (for byte values
// they do not round either).
long double WideLuminance(std::int32_t red, std::int32_t green, std::int32_t blue);

// The exact luminance of a pixel of byte values, and its roundings without
// floating point. Each weight is a double whose last bit is worth at least
// 2^-56, so weight * v * 2^56 is a whole number; three of them for v up to 255
// fit in 64 bits. The wide sum is exact for such pixels, and equals this one.
namespace luminance_units {
inline constexpr int kFractionBits = 56;
inline constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;
constexpr std::uint64_t Of(double weight) {
  return static_cast<std::uint64_t>(weight * static_cast<double>(kOne));
}
inline constexpr std::uint64_t kRed = Of(kRedLuminanceWeight);
inline constexpr std::uint64_t kGreen = Of(kGreenLuminanceWeight);
inline constexpr std::uint64_t kBlue = Of(kBlueLuminanceWeight);
static_assert(static_cast<double>(kRed) == kRedLuminanceWeight * kOne &&
                  static_cast<double>(kGreen) == kGreenLuminanceWeight * kOne &&
                  static_cast<double>(kBlue) == kBlueLuminanceWeight * kOne,
              "every weight must be a whole number of units");
static_assert(kRed + kGreen + kBlue <= UINT64_MAX / 256,
              "a byte pixel's sum, plus one half, must fit in 64 bits");
}  // namespace luminance_units

class ExactByteLuminance {
 public:
  static constexpr int kFractionBits = luminance_units::kFractionBits;

  // Each value 0..255 (AreBytes).
  constexpr ExactByteLuminance(std::int32_t red, std::int32_t green, std::int32_t blue)
      : units_(luminance_units::kRed * static_cast<std::uint32_t>(red) +
               luminance_units::kGreen * static_cast<std::uint32_t>(green) +
               luminance_units::kBlue * static_cast<std::uint32_t>(blue)) {}

  // The sum truncated as it is.
  constexpr int WideTruncated() const { return static_cast<int>(units_ >> kFractionBits); }

  // The sum rounded to double, then truncated. The rounding can only carry the
  // sum up to the next whole number, where it lies within half a double step
  // below it (a tie goes to the whole number, whose significand is even). The
  // step depends only on the sum's binade, which its whole part gives.
  constexpr int Truncated() const {
    const int whole = WideTruncated();
    const std::uint64_t toNext = luminance_units::kOne - (units_ & (luminance_units::kOne - 1));
    return whole + static_cast<int>(toNext <= kHalfSteps[static_cast<std::size_t>(whole)]);
  }

  // The sum plus one half, truncated. The sum stays below 256, so adding the
  // half is exact, with a 64-bit significand as here.
  constexpr int Rounded() const {
    return static_cast<int>((units_ + (luminance_units::kOne >> 1)) >> kFractionBits);
  }

 private:
  // Half a double step, in units, of a sum with the whole part w: 2^(k - 53)
  // for a sum in [2^k, 2^(k + 1)), that is 8 * 2^k units for w >= 1, and 4
  // units for a sum in [1/2, 1). Below 1/2 the next whole number is far away.
  static constexpr std::array<std::uint64_t, 256> kHalfSteps = [] {
    std::array<std::uint64_t, 256> steps{};
    steps[0] = 4;
    for (std::size_t w = 1; w < steps.size(); ++w) steps[w] = 8 * std::bit_floor(w);
    return steps;
  }();

  std::uint64_t units_;
};

constexpr bool AreBytes(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ((red | green | blue) & ~0xff) == 0;
}

// The out-of-byte-range paths of the roundings below.
namespace luminance_wide {
int Truncated(std::int32_t red, std::int32_t green, std::int32_t blue);
int WideTruncated(std::int32_t red, std::int32_t green, std::int32_t blue);
int Rounded(std::int32_t red, std::int32_t green, std::int32_t blue);
}  // namespace luminance_wide

// Truncated: the wide sum rounded once to double, then truncated towards zero
// (the result held to the int range). A grey (v, v, v) keeps its value v: the
// weights' doubles sum to 1 - 4.2e-17, and v times that rounds back to v.
inline int LuminanceTruncated(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return AreBytes(red, green, blue) ? ExactByteLuminance(red, green, blue).Truncated()
                                    : luminance_wide::Truncated(red, green, blue);
}

// Wide truncated: the wide sum truncated as it is, never rounded to double, so
// a grey (v, v, v) above 0 falls to v - 1.
inline int LuminanceWideTruncated(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return AreBytes(red, green, blue) ? ExactByteLuminance(red, green, blue).WideTruncated()
                                    : luminance_wide::WideTruncated(red, green, blue);
}

// Rounded: one half added to the wide sum, then truncated. A decimal tie such
// as 7.5 is decided by the weights' doubles, which put it a hair off.
inline int LuminanceRounded(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return AreBytes(red, green, blue) ? ExactByteLuminance(red, green, blue).Rounded()
                                    : luminance_wide::Rounded(red, green, blue);
}

// Clamped: the truncated luminance held to 0..255.
inline int LuminanceClamped(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return std::clamp(LuminanceTruncated(red, green, blue), 0, 255);
}

// Wide clamped: the wide truncated luminance held to 0..255.
inline int LuminanceWideClamped(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return std::clamp(LuminanceWideTruncated(red, green, blue), 0, 255);
}

// The truncated luminance of one row of pixels into `levels`. The row is
// divided out in wide steps, a block at a time; only blocks holding a pixel
// whose sum is a whole number, or one outside 0..255, are gone over again.
void LuminanceTruncatedRow(const std::int32_t* red, const std::int32_t* green,
                           const std::int32_t* blue, int width, int* levels);

// Stepwise: in double alone, each product and each partial sum rounded to
// double, for values that are doubles already. Inside a loop with vector
// clones it must be built without contraction (see vector_clones.h), or the
// AVX-512 clone fuses a product into a sum and skips its rounding.
KORVEL_LOOP_HELPER double LuminanceStepwise(double red, double green, double blue) {
  double luminance = kRedLuminanceWeight * red;
  luminance += kGreenLuminanceWeight * green;
  luminance += kBlueLuminanceWeight * blue;
  return luminance;
}

}  // namespace korvel
