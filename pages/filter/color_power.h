// The colour power: moves each pixel's colours away from or towards its own
// luminance by power / 100, weighted by a fixed tone curve that is strongest
// in the low middle tones and vanishes at black and white.
#pragma once

#include <array>

#include "image/plane_view.h"

namespace korvel {

using ToneWeights = std::array<double, 256>;

// w[L] = u[L] / max u, u[L] = sqrt(65025 - (L - 255)^2) - L: 0 at both ends,
// 1 at L = 75.
const ToneWeights& ToneWeightTable();

// One channel value, L being the pixel's truncated luminance
// (LuminanceTruncated): trunc((c - L) * 0.01 * power * w[L]) + L, multiplied
// left to right at extended precision, not clamped.
int PoweredChannel(int c, int luminance, int power);

struct ColorPowers {
  int red = 100;
  int green = 100;
  int blue = 100;
};

// In place over every pixel of the view; each result is clamped to 0..255.
void ColorPower(PlaneSetView planes, const ColorPowers& powers);

}  // namespace korvel
