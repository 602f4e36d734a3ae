// Counting the view area's colours. The gray sums are formed in extended
// precision (64-bit significand) from double weights, as the two gray rules
// need: they differ only in whether the sum is rounded to double first.
#include "pages/gamon/gamon_counts.h"

#include <algorithm>
#include <bit>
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

// For byte channels the extended sum is exact: each weight is a double of
// 53 significant bits, so weight times an 8-bit value is an integer number
// of 2^-56 units below 2^64, and so are the sums, which stay below 256.
// A 64-bit significand holds every such number, so neither the products nor
// the two additions round. The pixel loops therefore form the sum exactly in
// integers of 2^-56 units and only the rounding to double is left to model.
using FixedSum = std::uint64_t;
constexpr int kFixedShift = 56;

struct FixedWeights {
  std::array<FixedSum, 256> red{};
  std::array<FixedSum, 256> green{};
  std::array<FixedSum, 256> blue{};
};

constexpr FixedWeights MakeFixedWeights() {
  constexpr double kUnitsPerOne = 0x1p56;
  FixedWeights w;
  for (FixedSum v = 0; v < 256; ++v) {
    w.red[v] = v * static_cast<FixedSum>(kWeightRed * kUnitsPerOne);
    w.green[v] = v * static_cast<FixedSum>(kWeightGreen * kUnitsPerOne);
    w.blue[v] = v * static_cast<FixedSum>(kWeightBlue * kUnitsPerOne);
  }
  return w;
}

constexpr FixedWeights kFixedWeights = MakeFixedWeights();

int ClampToByte(long long value) {
  return static_cast<int>(std::clamp(value, 0LL, 255LL));
}

bool AllBytes(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ((red | green | blue) & ~0xff) == 0;
}

// Both gray values of a pixel whose channels are all 0..255. The histogram
// gray is the integer part of the exact sum (below 255, so the next integer
// fits). The Gamon gray is one more where rounding to double carries the sum
// up to that next integer: where it lies within half a double step below it.
// A double step is 2^-52 of the sum's binade, that is 2^(bits - 53) units
// for a sum of `bits` significant bits; ties go to the integer, whose
// significand is even.
struct GrayPair {
  int gamon;
  int histogram;
};

GrayPair ByteGrays(int red, int green, int blue) {
  const FixedSum sum =
      (kFixedWeights.red[red] + kFixedWeights.green[green]) + kFixedWeights.blue[blue];
  const int histogram = static_cast<int>(sum >> kFixedShift);
  const FixedSum nextInteger = static_cast<FixedSum>(histogram + 1) << kFixedShift;
  const int bits = std::bit_width(sum);
  const bool carried = bits > 53 && nextInteger - sum <= (FixedSum{1} << (bits - 54));
  return {histogram + carried, histogram};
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

void Clear(GamonCounts& counts) {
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
  if constexpr (kGamon) Clear(*counts);
  if constexpr (kHistograms) Clear(*histograms);
  ForEachPixel(area, [&](std::int32_t r, std::int32_t g, std::int32_t b) {
    GrayPair grays;
    if (AllBytes(r, g, b)) {
      grays = ByteGrays(r, g, b);
    } else {
      const long double sum = GraySum(r, g, b);
      grays = {ClampToByte(static_cast<long long>(static_cast<double>(sum))),
               ClampToByte(static_cast<long long>(sum))};
      r = ClampToByte(r);
      g = ClampToByte(g);
      b = ClampToByte(b);
    }
    if constexpr (kGamon) {
      ++counts->blue[grays.gamon][b];
      ++counts->green[grays.gamon][g];
      ++counts->red[grays.gamon][r];
    }
    if constexpr (kHistograms) {
      ++histograms->blue[b];
      ++histograms->green[g];
      ++histograms->red[r];
      ++histograms->gray[grays.histogram];
    }
  });
}

}  // namespace

int GamonGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ClampToByte(static_cast<long long>(static_cast<double>(GraySum(red, green, blue))));
}

int HistogramGray(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return ClampToByte(static_cast<long long>(GraySum(red, green, blue)));
}

void CountGamon(GamonCounts& counts, ConstPlaneSetView area) {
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
    largest = std::max(largest, *std::max_element(h->begin() + 4, h->begin() + 250));
  }
  return largest == 0 ? 50 : largest;
}

}  // namespace korvel
