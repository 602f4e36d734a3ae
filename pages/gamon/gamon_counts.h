// The colour distributions of the view area: the Gamon table (channel value
// by gray value) and the four channel histograms, each with its own gray rule.
#pragma once

#include <array>
#include <cstdint>

#include "image/luminance.h"
#include "image/plane_view.h"

namespace korvel {

using GamonCountTable = std::array<std::array<std::int32_t, 256>, 256>;
using GamonHistogram = std::array<std::int32_t, 256>;

// Indexed [gray][value]: how many pixels of that gray value have that blue
// (green, red) value. 768 KB: keep it off the stack.
struct GamonCounts {
  GamonCountTable blue{};
  GamonCountTable green{};
  GamonCountTable red{};
};

struct ChannelHistograms {
  GamonHistogram blue{};
  GamonHistogram green{};
  GamonHistogram red{};
  GamonHistogram gray{};
};

// Gray value for the Gamon table: the weighted sum rounded once to double
// before truncation, clamped to 0..255. A neutral pixel (v, v, v) gives v.
inline int GamonGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return LuminanceClamped(red, green, blue);
}
// Gray value for the gray histogram: the same sum truncated straight from
// extended precision, clamped to 0..255. A neutral pixel gives v - 1 (v >= 1),
// so white lands in bin 254.
inline int HistogramGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return LuminanceWideClamped(red, green, blue);
}

// Both clear their tables and then count every pixel of the area. Channel
// values outside 0..255 are counted in the nearest end bin; their gray value
// is computed from the values as they are and then clamped.
void CountGamon(GamonCounts& counts, ConstPlaneSetView area);
void CountChannelHistograms(ChannelHistograms& histograms, ConstPlaneSetView area);
// Both at once, in one pass over the pixels.
void CountGamonAndHistograms(GamonCounts& counts, ChannelHistograms& histograms,
                             ConstPlaneSetView area);

// The height that fills a histogram bar: the largest blue, green or red count
// over bins 4..249, or 50 when those bins are all empty. The end bins stay out
// so a white margin or black border does not flatten every other bar.
int HistogramScale(const ChannelHistograms& histograms);

}  // namespace korvel
