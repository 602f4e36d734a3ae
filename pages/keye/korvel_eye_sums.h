// The window sums of the Korvel Eye: every weighted neighbourhood of one line.
#pragma once

#include <array>

#include "image/planes.h"
#include "pages/keye/korvel_eye_kernel.h"

namespace korvel {

// One window sum per canvas column; only the computed columns are meaningful.
using LineWindowSums = std::array<double, kCanvasWidth>;

// sums[x] = sum over the window of u[i] * u[j] * P(x - h + j, y - h + i) for
// plane values P (the raw values, not yet turned into a signal), of any
// 32-bit values. Needs rows y - h + 1 .. y + h - 1 inside the plane.
void WindowSums(const ChannelPlane& plane, int y, const KorvelEyeKernel& kernel,
                LineWindowSums& sums);

// The page's own window (n = 16) on byte planes, a band of lines at a time:
// the column sums of every line first, then each line's window sums from
// them, equal to WindowSums to the last bit.
constexpr int kMaxBandLines = 16;
using BandColumns = std::array<std::int32_t, kMaxBandLines * kCanvasWidth>;

// Whether the band form serves this window and these planes.
bool PageBandSumsApply(const KorvelEyeKernel& kernel, bool bytePlanes);
// The column sums of lines top down to bottom (at most kMaxBandLines of them),
// line top first; the rows under the window of each, across the canvas width,
// must be 0..255.
void PageBandColumns(const ChannelPlane& plane, int top, int bottom, BandColumns& columns);
// The window sums of the line-th line of the band (0 = top).
void PageWindowSumsFromColumns(const BandColumns& columns, int line, const KorvelEyeKernel& kernel,
                               LineWindowSums& sums);

}  // namespace korvel
