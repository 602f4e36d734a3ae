// Per-channel 4 %, 50 % and 96 % points of the working image, and the balance stretch
// that maps a channel's central range onto a common output range.
#pragma once

#include <array>
#include <cstdint>

#include "image/planes.h"

namespace korvel {

// The nine points persist between refreshes and across pages. The three point
// cells are one working set shared by all channels and kept between refreshes:
// a point that cannot be found in a channel keeps what the channel before it
// (or the red channel of the previous refresh) left there.
struct ChannelStats {
  int lowB = 0, midB = 0, highB = 0;
  int lowG = 0, midG = 0, highG = 0;
  int lowR = 0, midR = 0, highR = 0;
  int pointLow = 0, pointMid = 0, pointHigh = 0;
};

using ChannelHistogram = std::array<std::uint32_t, 256>;

// Updates the point cells from one histogram: each point is the largest value v
// in 1..254 whose count over 1..v stays strictly below its threshold. Bins 0 and
// 255 are ignored, so the white margin and clipped pixels do not count.
void PercentilePoints(ChannelStats& stats, const ChannelHistogram& histogram);

// Rewrites the nine points from the work planes over width x height pixels.
// Values outside 0..255 are counted in the nearest end bin (and so ignored).
void RefreshChannelStats(ChannelStats& stats, const PlaneSet& work, int width, int height);

// (c - low) * scale / (high - low) + offset, truncating; not clamped. The caller
// needs high > low and handles the degenerate range itself.
int BalanceStretch(int c, int low, int high, int scale, int offset);

}  // namespace korvel
