// The luminance level of a pixel as the tone pages weigh it: 0.299 R +
// 0.587 G + 0.114 B, summed in that order in extended precision, rounded once
// to double and truncated towards zero.
#pragma once

#include <cstdint>

namespace korvel {

// The luminance itself, before truncation.
double Luminance(std::int32_t red, std::int32_t green, std::int32_t blue);

// Its truncation, for any channel values (the result is clamped to the int range).
int ExactLuminanceLevel(std::int32_t red, std::int32_t green, std::int32_t blue);

// The same level without extended arithmetic for the usual byte values. The
// weighted sum is an exact multiple of 1/1000; unless it is a whole number its
// fraction lies at least 0.001 from the next integer, far beyond the rounding of
// the weights, so integer division gives the level. Whole numbers depend on that
// rounding (a weight's double lies a hair off its decimal). For grey it is known:
// the three weights' doubles sum to 1 - 4.2e-17, less than half a double step
// below 1, so v times their sum rounds back to v. The rest take the exact path.
inline int LuminanceLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const auto isByte = [](std::int32_t v) { return static_cast<std::uint32_t>(v) <= 255u; };
  if (isByte(red) && isByte(green) && isByte(blue)) {
    const int thousandths = 299 * red + 587 * green + 114 * blue;
    if (thousandths % 1000 != 0) return thousandths / 1000;
    if (red == green && green == blue) return red;
  }
  return ExactLuminanceLevel(red, green, blue);
}

// The levels of one row of pixels, as LuminanceLevel gives them, into `levels`.
// The row is divided out in wide steps, a block at a time; only blocks holding a
// pixel with a whole-number sum, or one outside 0..255, are gone over again.
void LuminanceLevelsOfRow(const std::int32_t* red, const std::int32_t* green,
                          const std::int32_t* blue, int width, int* levels);

}  // namespace korvel
