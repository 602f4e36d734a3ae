// Counting the view area's colours. The gray sums are formed in extended
// precision (64-bit significand) from double weights, as the two gray rules
// need: they differ only in whether the sum is rounded to double first.
#include "pages/gamon/gamon_counts.h"

#include <algorithm>
#include <limits>

namespace korvel {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the gray rules need an extended-precision long double");

constexpr double kWeightRed = 0.299;
constexpr double kWeightGreen = 0.587;
constexpr double kWeightBlue = 0.114;

long double GraySum(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return (static_cast<long double>(red) * kWeightRed +
          static_cast<long double>(green) * kWeightGreen) +
         static_cast<long double>(blue) * kWeightBlue;
}

// The products of every byte value with each weight, so the common case
// costs two additions per pixel. Each entry is the same extended product the
// direct sum forms, so the tables change no result.
struct WeightTables {
  std::array<long double, 256> red;
  std::array<long double, 256> green;
  std::array<long double, 256> blue;

  WeightTables() {
    for (int v = 0; v < 256; ++v) {
      red[v] = static_cast<long double>(v) * kWeightRed;
      green[v] = static_cast<long double>(v) * kWeightGreen;
      blue[v] = static_cast<long double>(v) * kWeightBlue;
    }
  }
};

const WeightTables& Weights() {
  static const WeightTables tables;
  return tables;
}

int ClampToByte(long long value) {
  return static_cast<int>(std::clamp(value, 0LL, 255LL));
}

bool AllBytes(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ((red | green | blue) & ~0xff) == 0;
}

// Both gray values of a pixel whose channels are all 0..255. The sum is not
// negative, so truncation is the floor, and rounding to double can carry it
// up to the next integer but never below one: the histogram gray is the
// Gamon gray, or one less where the unrounded sum falls short of it.
struct GrayPair {
  int gamon;
  int histogram;
};

GrayPair ByteGrays(const WeightTables& w, int red, int green, int blue) {
  const long double sum = (w.red[red] + w.green[green]) + w.blue[blue];
  const int gamon = static_cast<int>(static_cast<double>(sum));
  return {gamon, sum < static_cast<long double>(gamon) ? gamon - 1 : gamon};
}

template <class Visit>
void ForEachPixel(ConstPlaneSetView area, Visit visit) {
  for (int y = 0; y < area.Height(); ++y) {
    const std::int32_t* blue = area.blue.Row(y);
    const std::int32_t* green = area.green.Row(y);
    const std::int32_t* red = area.red.Row(y);
    for (int x = 0; x < area.Width(); ++x) visit(red[x], green[x], blue[x]);
  }
}

}  // namespace

int GamonGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ClampToByte(static_cast<long long>(static_cast<double>(GraySum(red, green, blue))));
}

int HistogramGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ClampToByte(static_cast<long long>(GraySum(red, green, blue)));
}

void CountGamon(GamonCounts& counts, ConstPlaneSetView area) {
  for (GamonCountTable* table : {&counts.blue, &counts.green, &counts.red}) {
    for (auto& column : *table) column.fill(0);
  }
  const WeightTables& w = Weights();
  ForEachPixel(area, [&](std::int32_t r, std::int32_t g, std::int32_t b) {
    if (AllBytes(r, g, b)) {
      const int gray = ByteGrays(w, r, g, b).gamon;
      ++counts.blue[gray][b];
      ++counts.green[gray][g];
      ++counts.red[gray][r];
      return;
    }
    const int gray = GamonGray(r, g, b);
    ++counts.blue[gray][ClampToByte(b)];
    ++counts.green[gray][ClampToByte(g)];
    ++counts.red[gray][ClampToByte(r)];
  });
}

void CountChannelHistograms(ChannelHistograms& histograms, ConstPlaneSetView area) {
  for (GamonHistogram* h :
       {&histograms.blue, &histograms.green, &histograms.red, &histograms.gray}) {
    h->fill(0);
  }
  const WeightTables& w = Weights();
  ForEachPixel(area, [&](std::int32_t r, std::int32_t g, std::int32_t b) {
    if (AllBytes(r, g, b)) {
      ++histograms.blue[b];
      ++histograms.green[g];
      ++histograms.red[r];
      ++histograms.gray[ByteGrays(w, r, g, b).histogram];
      return;
    }
    ++histograms.blue[ClampToByte(b)];
    ++histograms.green[ClampToByte(g)];
    ++histograms.red[ClampToByte(r)];
    ++histograms.gray[HistogramGray(r, g, b)];
  });
}

int HistogramScale(const ChannelHistograms& histograms) {
  std::int32_t largest = 0;
  for (const GamonHistogram* h : {&histograms.blue, &histograms.green, &histograms.red}) {
    largest = std::max(largest, *std::max_element(h->begin() + 4, h->begin() + 250));
  }
  return largest == 0 ? 50 : largest;
}

}  // namespace korvel
