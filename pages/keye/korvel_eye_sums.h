// The window sums of the Korvel Eye: every weighted neighbourhood of one line.
#pragma once

#include <array>

#include "image/planes.h"
#include "pages/keye/korvel_eye_kernel.h"

namespace korvel {

// One window sum per canvas column; only the computed columns are meaningful.
using LineWindowSums = std::array<double, kCanvasWidth>;

// sums[x] = sum over the window of u[i] * u[j] * P(x - h + j, y - h + i) for
// plane values P (the raw values, not yet turned into a signal). Needs rows
// y - h + 1 .. y + h - 1 inside the plane; bytePlanes promises that all their
// values, across the whole canvas width, are 0..255.
void WindowSums(const ChannelPlane& plane, int y, const KorvelEyeKernel& kernel, bool bytePlanes,
                LineWindowSums& sums);

}  // namespace korvel
