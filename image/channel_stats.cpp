// Channel histograms, their percentile points and the balance stretch.
#include "image/channel_stats.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace korvel {
namespace {

// The thresholds need the product of the count and the double constant to at
// least 64 significant bits: 0.96 as a double lies just below 0.96, and only a
// wider product keeps 100 * 0.96 below 96 so that it truncates to 95.
static_assert(std::numeric_limits<long double>::digits >= 64);

std::int64_t Threshold(std::uint64_t total, double fraction) {
  return static_cast<std::int64_t>(static_cast<long double>(total) *
                                   static_cast<long double>(fraction));
}

void CountChannel(ChannelHistogram& histogram, const ChannelPlane& plane, int width, int height) {
  histogram.fill(0);
  for (int row = 0; row < height; ++row) {
    const std::int32_t* line = plane.data() + static_cast<std::ptrdiff_t>(row) * kCanvasWidth;
    for (int col = 0; col < width; ++col) {
      ++histogram[static_cast<std::size_t>(std::clamp(line[col], 0, 255))];
    }
  }
}

}  // namespace

void PercentilePoints(ChannelStats& stats, const ChannelHistogram& histogram) {
  std::uint64_t total = 0;
  for (int v = 1; v <= 254; ++v) total += histogram[v];
  const std::int64_t t04 = Threshold(total, 0.04);
  const std::int64_t t50 = Threshold(total, 0.5);
  const std::int64_t t96 = Threshold(total, 0.96);
  std::int64_t cum = 0;
  for (int v = 1; v <= 254; ++v) {
    cum += histogram[v];
    if (t04 > cum) stats.pointLow = v;
    if (t50 > cum) stats.pointMid = v;
    if (t96 > cum) stats.pointHigh = v;
  }
}

void RefreshChannelStats(ChannelStats& stats, const PlaneSet& work, int width, int height) {
  ChannelHistogram histogram;
  int* const points[3][3] = {{&stats.lowB, &stats.midB, &stats.highB},
                             {&stats.lowG, &stats.midG, &stats.highG},
                             {&stats.lowR, &stats.midR, &stats.highR}};
  // Blue, green, red in that order: the order decides which channel's points a
  // later channel inherits when it has none of its own.
  for (int c = 0; c < 3; ++c) {
    CountChannel(histogram, work.Channel(c), width, height);
    PercentilePoints(stats, histogram);
    *points[c][0] = stats.pointLow;
    *points[c][1] = stats.pointMid;
    *points[c][2] = stats.pointHigh;
  }
}

int BalanceStretch(int c, int low, int high, int scale, int offset) {
  return (c - low) * scale / (high - low) + offset;
}

}  // namespace korvel
