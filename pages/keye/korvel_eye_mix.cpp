// Amplified colour, luminance limiting and 1:15 mixing, one line at a time.
#include "pages/keye/korvel_eye_mix.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "image/luminance.h"
#include "pages/keye/korvel_eye_pixel.h"
#include "platform/vector_clones.h"

namespace korvel {
namespace {

using ByteRow = std::array<std::int32_t, kCanvasWidth>;

// Byte planes and bases of 0..255 keep every amplified value within a few hundred
// thousand, so 32-bit integers hold the whole computation. The loops into the line's own buffers
// run over the full canvas width so that they vectorise without a remainder.
KORVEL_LOOP_HELPER void AmplifyBytes(const ChannelSignal& s, const double* __restrict sums,
                                     std::int32_t* __restrict amplified) {
  for (int x = 0; x < kCanvasWidth; ++x) {
    amplified[x] = s.base + s.sign * static_cast<std::int32_t>(s.scale * sums[x] + s.offset);
  }
}

// Writes only columns first..last-1: during a pass other threads may be reading
// the frame cells around them.
KORVEL_LOOP_HELPER void MixBytes(const std::int32_t* __restrict amplified,
                                 const std::int32_t* __restrict own, const double* __restrict keep,
                                 int first, int last, std::int32_t* __restrict out) {
  for (int x = first; x < last; ++x) out[x] = Mixed(amplified[x], own[x], keep[x]);
}

// This file is built without contraction, so the stepwise luminance keeps each
// of its roundings in the AVX-512 clone too.
KORVEL_EXACT_VECTOR_CLONES
void MixByteRows(const LineSums& sums, const LineSignals& signals, const double* limit,
                 const std::array<const std::int32_t*, 3>& own, int first, int last,
                 const std::array<std::int32_t*, 3>& out) {
  std::array<ByteRow, 3> amplified;
  for (int c = 0; c < 3; ++c) AmplifyBytes(signals[c], sums[c].data(), amplified[c].data());
  std::array<double, kCanvasWidth> keep;
  for (int x = 0; x < kCanvasWidth; ++x) {
    keep[x] =
        limit[ByteLimitIndex(LuminanceStepwise(amplified[2][x], amplified[1][x], amplified[0][x]))];
  }
  for (int c = 0; c < 3; ++c)
    MixBytes(amplified[c].data(), own[c], keep.data(), first, last, out[c]);
}

// Any 32-bit plane values: 64-bit integers hold every amplified value.
void MixAnyLine(ImagePlanes& planes, std::ptrdiff_t row, int first, int last, const LineSums& sums,
                const LineSignals& signals, const double* limit) {
  for (int x = first; x < last; ++x) {
    std::int64_t amplified[3];
    for (int c = 0; c < 3; ++c) {
      const ChannelSignal& s = signals[c];
      amplified[c] = s.base + s.sign * static_cast<std::int64_t>(s.scale * sums[c][x] + s.offset);
    }
    const double keep = limit[LimitIndex(LuminanceStepwise(static_cast<double>(amplified[2]),
                                                           static_cast<double>(amplified[1]),
                                                           static_cast<double>(amplified[0])))];
    for (int c = 0; c < 3; ++c) {
      const std::int64_t own = planes.saved.Channel(c)[row + x];
      planes.work.Channel(c)[row + x] = Mixed(amplified[c], own, keep);
    }
  }
}

bool BasesAreBytes(const LineSignals& signals) {
  return std::all_of(signals.begin(), signals.end(),
                     [](const ChannelSignal& s) { return s.base >= 0 && s.base <= 255; });
}

}  // namespace

// Any variant other than Dark and Both is taken as Light.
LineSignals SignalsFor(const KorvelEyeSettings& settings, double gain) {
  LineSignals signals{};
  const int medians[3] = {settings.medianBlue, settings.medianGreen, settings.medianRed};
  for (int c = 0; c < 3; ++c) {
    if (settings.variant == kKorvelEyeDark) {
      signals[c] = {-1.0, 255.0 * gain, 255, -1};
    } else if (settings.variant == kKorvelEyeBoth) {
      signals[c] = {1.0, -medians[c] * gain, medians[c], 1};
    }
  }
  return signals;
}

void MixLine(ImagePlanes& planes, int y, int first, int last, const LineSums& sums,
             const LineSignals& signals, const KorvelEyeKernel& kernel, bool bytePlanes) {
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
  if (!bytePlanes || !BasesAreBytes(signals)) {
    MixAnyLine(planes, row, first, last, sums, signals, kernel.limit.data());
    return;
  }
  const std::array<const std::int32_t*, 3> own = {planes.saved.blue.data() + row,
                                                  planes.saved.green.data() + row,
                                                  planes.saved.red.data() + row};
  const std::array<std::int32_t*, 3> out = {
      planes.work.blue.data() + row, planes.work.green.data() + row, planes.work.red.data() + row};
  MixByteRows(sums, signals, kernel.limit.data(), own, first, last, out);
}

}  // namespace korvel
