// Counting the view area's colours by their two gray values.
#include "pages/gamon/gamon_counts.h"

#include <algorithm>

namespace korvel {
namespace {

// Puts an out-of-range channel value into the nearest end bin: -3 counts at 0, 300 at 255.
int ClampToByte(std::int32_t value) {
  return std::clamp(value, 0, 255);
}

// Hands each pixel to the visitor as red, green, blue, row by row.
template <class Visit>
void ForEachPixel(ConstPlaneSetView area, Visit visit) {
  for (int y = 0; y < area.Height(); ++y) {
    const std::int32_t* blue = area.blue.Row(y);
    const std::int32_t* green = area.green.Row(y);
    const std::int32_t* red = area.red.Row(y);
    for (int x = 0; x < area.Width(); ++x) visit(red[x], green[x], blue[x]);
  }
}

void Clear(GamonCounts& counts) {
  // Zeroes all 256 columns of the blue, green and red tables.
  for (GamonCountTable* table : {&counts.blue, &counts.green, &counts.red}) {
    for (auto& column : *table) column.fill(0);
  }
}

void Clear(ChannelHistograms& histograms) {
  for (GamonHistogram* h :
       {&histograms.blue, &histograms.green, &histograms.red, &histograms.gray}) {
    h->fill(0);
  }
}

// Clears the tables asked for and counts every pixel into them in one pass.
template <bool kGamon, bool kHistograms>
void CountPixels(GamonCounts* counts, ChannelHistograms* histograms, ConstPlaneSetView area) {
  // Each call starts from zeroed tables, so counts never carry over from one paint to the next.
  if constexpr (kGamon) Clear(*counts);
  if constexpr (kHistograms) Clear(*histograms);
  ForEachPixel(area, [&](std::int32_t r, std::int32_t g, std::int32_t b) {
    int gamonGray, histogramGray;
    // For byte values, one exact sum gives both gray values and no clamping is needed.
    if (AreBytes(r, g, b)) {
      // The two rules differ only in the rounding of one sum.
      const ExactByteLuminance sum(r, g, b);
      gamonGray = sum.Truncated();
      histogramGray = sum.WideTruncated();
    } else {
      // The gray values are taken before the channels are clamped, so they follow the values as
      // stored.
      gamonGray = GamonGray(r, g, b);
      histogramGray = HistogramGray(r, g, b);
      r = ClampToByte(r);
      g = ClampToByte(g);
      b = ClampToByte(b);
    }
    if constexpr (kGamon) {
      ++counts->blue[gamonGray][b];
      ++counts->green[gamonGray][g];
      ++counts->red[gamonGray][r];
    }
    if constexpr (kHistograms) {
      ++histograms->blue[b];
      ++histograms->green[g];
      ++histograms->red[r];
      ++histograms->gray[histogramGray];
    }
  });
}

}  // namespace

void CountGamon(GamonCounts& counts, ConstPlaneSetView area) {
  // The unused table pointer is null; if constexpr drops every use of it.
  CountPixels<true, false>(&counts, nullptr, area);
}

void CountChannelHistograms(ChannelHistograms& histograms, ConstPlaneSetView area) {
  CountPixels<false, true>(nullptr, &histograms, area);
}

void CountGamonAndHistograms(GamonCounts& counts, ChannelHistograms& histograms,
                             ConstPlaneSetView area) {
  CountPixels<true, true>(&counts, &histograms, area);
}

int HistogramScale(const ChannelHistograms& histograms) {
  std::int32_t largest = 0;
  for (const GamonHistogram* h : {&histograms.blue, &histograms.green, &histograms.red}) {
    // The end iterator begin() + 250 leaves bin 250 out, so bins 4..249 are searched; the gray
    // histogram never sets the scale.
    largest = std::max(largest, *std::max_element(h->begin() + 4, h->begin() + 250));
  }
  // The result must be positive because the graphs divide each count by this scale.
  return largest == 0 ? 50 : largest;
}

}  // namespace korvel
