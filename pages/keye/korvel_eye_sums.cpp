// Separable window sums: a vertical pass into column sums, then a horizontal one.
//
// Why these equal the direct n x n double sum exactly for n = 16: with h = 8
// every profile weight u[k] = (k / 8)^6 is the exact binary fraction k^6 / 2^18,
// and every 2-D weight u[i] * u[j] = (k_i k_j)^6 / 2^36 has a numerator of at
// most 2^36, so it is exact too. Multiplied by an integer signal and added in any
// grouping or order, every product and partial sum is an integer multiple of
// 2^-36 of magnitude at most G * max|s| (G = 5.81); that needs fewer than 53
// significant bits while |s| < 22,000, far beyond plane values 0..255 and signals
// -255..255. No sum is ever rounded, so vertical-then-horizontal sums of the raw
// values, with the signal applied afterwards through linearity (the sum of
// a * P + b is a * (sum of P) + b * G, G = (sum of u)^2 exactly), give exactly
// the double of the direct form, and truncate alike. The same holds for n = 2, 4
// and 8. For other window sizes the weights or sums are rounded and the two
// orders may differ in the last bit, which only matters where a sum lies within
// that bit of an integer.
#include "pages/keye/korvel_eye_sums.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/vector_clones.h"

namespace korvel {
namespace {

// The horizontal pass reads up to h - 1 columns beyond either end of the line.
constexpr int kPad = kMaxKorvelEyeWindow / 2;
using PaddedColumns = std::array<double, kCanvasWidth + 2 * kPad>;
// The window size of the page, with its taps unrolled at compile time.
constexpr int kPageHalf = 8;
// Columns per strip of the band column sums: the 30 rows a band's lines read
// of one strip take a sixth of a typical nearest cache.
constexpr int kColumnStrip = 64;
static_assert(kCanvasWidth % kColumnStrip == 0);

// The column sum at x: P(x, y) + sum over k = 1..h-1 of u[h + k] * (P(x, y - k) +
// P(x, y + k)); the profile is symmetric and 1 at the centre. weight[k] = u[h + k].
template <std::size_t... K>
KORVEL_LOOP_HELPER double ColumnAt(const std::int32_t* centre, const double* weight, int x,
                                   std::index_sequence<K...>) {
  constexpr std::ptrdiff_t kStride = kCanvasWidth;
  return static_cast<double>(centre[x]) +
         ((weight[K + 1] *
           (static_cast<double>(centre[x - static_cast<std::ptrdiff_t>(K + 1) * kStride]) +
            static_cast<double>(centre[x + static_cast<std::ptrdiff_t>(K + 1) * kStride]))) +
          ...);
}

template <std::size_t... K>
KORVEL_LOOP_HELPER double RowAt(const double* columns, const double* weight, int x,
                                std::index_sequence<K...>) {
  return columns[x] + ((weight[K + 1] * (columns[x - static_cast<int>(K + 1)] +
                                         columns[x + static_cast<int>(K + 1)])) +
                       ...);
}

// The page's profile scaled by 2^18 to the integers (8 - k)^6, k = 0..7.
constexpr std::int32_t PageIntegerWeight(int k) {
  const std::int32_t base = kPageHalf - k;
  return base * base * base * base * base * base;
}

// For byte planes the column sum, an integer multiple of 2^-18, is formed in 32-bit
// integers: at most 255 * 631,784 (the profile sum times 2^18), below 2^31.
template <std::size_t... K>
KORVEL_LOOP_HELPER std::int32_t ByteColumnAt(const std::int32_t* centre, int x,
                                             std::index_sequence<K...>) {
  constexpr std::ptrdiff_t kStride = kCanvasWidth;
  return PageIntegerWeight(0) * centre[x] +
         ((PageIntegerWeight(K + 1) * (centre[x - static_cast<std::ptrdiff_t>(K + 1) * kStride] +
                                       centre[x + static_cast<std::ptrdiff_t>(K + 1) * kStride])) +
          ...);
}

// Exact for n = 16 (see above), so the contracting AVX-512 clone is safe here.
KORVEL_EXACT_VECTOR_CLONES
void PageWindowSums(const std::int32_t* centre, const double* weight, double* __restrict columns,
                    double* __restrict sums) {
  constexpr auto kTaps = std::make_index_sequence<kPageHalf - 1>{};
  for (int x = 0; x < kCanvasWidth; ++x) columns[x] = ColumnAt(centre, weight, x, kTaps);
  for (int x = 0; x < kCanvasWidth; ++x) sums[x] = RowAt(columns, weight, x, kTaps);
}

// The byte column sums of consecutive lines, strip by strip: a strip's rows
// under the window stay in the nearest cache while every line of the band
// reads them, where a whole line's rows do not fit there and each line would
// fetch all fifteen again.
KORVEL_EXACT_VECTOR_CLONES
void PageByteColumnStrips(const std::int32_t* topCentre, int lines, std::int32_t* __restrict out) {
  constexpr auto kTaps = std::make_index_sequence<kPageHalf - 1>{};
  for (int strip = 0; strip < kCanvasWidth; strip += kColumnStrip) {
    for (int line = 0; line < lines; ++line) {
      const std::int32_t* centre = topCentre - static_cast<std::ptrdiff_t>(line) * kCanvasWidth;
      std::int32_t* columns = out + static_cast<std::ptrdiff_t>(line) * kCanvasWidth;
      for (int x = strip; x < strip + kColumnStrip; ++x)
        columns[x] = ByteColumnAt(centre, x, kTaps);
    }
  }
}

KORVEL_EXACT_VECTOR_CLONES
void PageRowFromColumns(const std::int32_t* byteColumns, const double* weight,
                        double* __restrict columns, double* __restrict sums) {
  constexpr auto kTaps = std::make_index_sequence<kPageHalf - 1>{};
  constexpr double kUnit = 0x1p-18;
  for (int x = 0; x < kCanvasWidth; ++x) columns[x] = byteColumns[x] * kUnit;
  for (int x = 0; x < kCanvasWidth; ++x) sums[x] = RowAt(columns, weight, x, kTaps);
}

// Any window size: one sweep over the line per tap.
KORVEL_VECTOR_CLONES
void AnyWindowSums(const std::int32_t* centre, const double* weight, int half,
                   double* __restrict columns, double* __restrict sums) {
  for (int x = 0; x < kCanvasWidth; ++x) columns[x] = static_cast<double>(centre[x]);
  for (int k = 1; k < half; ++k) {
    const std::int32_t* below = centre - static_cast<std::ptrdiff_t>(k) * kCanvasWidth;
    const std::int32_t* above = centre + static_cast<std::ptrdiff_t>(k) * kCanvasWidth;
    for (int x = 0; x < kCanvasWidth; ++x) {
      columns[x] += weight[k] * (static_cast<double>(below[x]) + static_cast<double>(above[x]));
    }
  }
  for (int x = 0; x < kCanvasWidth; ++x) sums[x] = columns[x];
  for (int k = 1; k < half; ++k) {
    for (int x = 0; x < kCanvasWidth; ++x) sums[x] += weight[k] * (columns[x - k] + columns[x + k]);
  }
}

}  // namespace

void WindowSums(const ChannelPlane& plane, int y, const KorvelEyeKernel& kernel,
                LineWindowSums& sums) {
  PaddedColumns columns;
  // The pads only feed columns that are never computed; zero the h cells next
  // to the line that the horizontal pass reads, so that nothing reads an
  // indeterminate value, and no more: this runs three times for every line.
  std::fill_n(columns.begin() + (kPad - kernel.half), kernel.half, 0.0);
  std::fill_n(columns.end() - kPad, kernel.half, 0.0);
  const std::int32_t* centre = plane.data() + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
  const double* weight = kernel.profile.data() + kernel.half;
  if (kernel.half == kPageHalf) {
    PageWindowSums(centre, weight, columns.data() + kPad, sums.data());
  } else {
    AnyWindowSums(centre, weight, kernel.half, columns.data() + kPad, sums.data());
  }
}

bool PageBandSumsApply(const KorvelEyeKernel& kernel, bool bytePlanes) {
  return bytePlanes && kernel.half == kPageHalf;
}

void PageBandColumns(const ChannelPlane& plane, int top, int bottom, BandColumns& columns) {
  PageByteColumnStrips(plane.data() + static_cast<std::ptrdiff_t>(top) * kCanvasWidth,
                       top - bottom + 1, columns.data());
}

void PageWindowSumsFromColumns(const BandColumns& columns, int line, const KorvelEyeKernel& kernel,
                               LineWindowSums& sums) {
  PaddedColumns padded;
  std::fill_n(padded.begin() + (kPad - kPageHalf), kPageHalf, 0.0);
  std::fill_n(padded.end() - kPad, kPageHalf, 0.0);
  PageRowFromColumns(columns.data() + static_cast<std::ptrdiff_t>(line) * kCanvasWidth,
                     kernel.profile.data() + kernel.half, padded.data() + kPad, sums.data());
}

}  // namespace korvel
