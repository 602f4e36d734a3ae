// The per-pixel end of the Korvel Eye: amplified colour, limiting and mixing.
#pragma once

#include <array>

#include "image/planes.h"
#include "pages/keye/korvel_eye.h"
#include "pages/keye/korvel_eye_kernel.h"
#include "pages/keye/korvel_eye_sums.h"

namespace korvel {

// How a channel's raw window sum becomes its amplified value A, with
// acc = scale * sum + offset the window sum of the signal:
// A = base + sign * trunc(acc). Light: the value is the signal, A = trunc(acc);
// Dark: the distance from white, A = 255 - trunc(acc); Both: the deviation from
// the median m, A = trunc(acc) + m.
struct ChannelSignal {
  double scale = 1.0;
  double offset = 0.0;
  int base = 0;
  int sign = 1;
};
using LineSignals = std::array<ChannelSignal, 3>;  // blue, green, red
using LineSums = std::array<LineWindowSums, 3>;

LineSignals SignalsFor(const KorvelEyeSettings& settings, double gain);

// Writes columns first..last-1 of work row y, and no other cell, from the window
// sums and the saved row. bytePlanes promises that every saved value of the rows under the window
// is 0..255 across the whole canvas width; it selects the vectorised 32-bit path.
void MixLine(ImagePlanes& planes, int y, int first, int last, const LineSums& sums,
             const LineSignals& signals, const KorvelEyeKernel& kernel, bool bytePlanes);

}  // namespace korvel
