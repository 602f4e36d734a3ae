// The Fruit composition, per pixel through tables: each step that depends on one
// channel or on one luminance level is worked out once per level, with the same
// arithmetic the per-pixel formula would use.
#include "pages/fruit/fruit_composition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "image/luminance.h"

namespace korvel {
namespace {

int ToByte(int value) {
  return std::clamp(value, 0, 255);
}

struct Tables {
  // First stage: the channel's new value before the light shift, taste included.
  std::array<std::array<int, 256>, 3> channel;
  // The light shift by input luminance.
  std::array<int, 256> shift;
  // Second stage: the final value by first-stage luminance and channel value.
  std::array<std::array<std::uint8_t, 256>, 256> saturate;
};

bool Degenerate(const ChannelStats& stats) {
  return stats.highB - stats.lowB < 1 || stats.highG - stats.lowG < 1 ||
         stats.highR - stats.lowR < 1;
}

void FillFirstStage(Tables& t, const ChannelStats& stats, const FruitPageState& settings,
                    const ToneWeights& weights) {
  const int lows[3] = {stats.lowB, stats.lowG, stats.lowR};
  const int highs[3] = {stats.highB, stats.highG, stats.highR};
  if (Degenerate(stats)) {
    // No range to stretch over: the plain shift by the low points, with no
    // light, taste or type.
    for (int c = 0; c < 3; ++c) {
      for (int v = 0; v < 256; ++v) t.channel[c][v] = v - lows[c];
    }
    t.shift.fill(0);
    return;
  }
  const TasteOffsets taste = FruitTasteOffsets(settings.FruitTaste);
  const int offsets[3] = {taste.blue, taste.green, taste.red};
  const StretchTarget target = FruitContrastTarget(settings.FruitContrast);
  const bool stretch = settings.FruitType == kFruitTypeApricot;
  for (int c = 0; c < 3; ++c) {
    for (int v = 0; v < 256; ++v) {
      const int base =
          stretch ? BalanceStretch(v, lows[c], highs[c], target.scale, target.offset) : v;
      t.channel[c][v] = base + offsets[c];
    }
  }
  const long double light = FruitLightShift(settings.FruitLight);
  for (int level = 0; level < 256; ++level) {
    t.shift[level] = static_cast<int>(light * weights[level]);
  }
}

void FillSecondStage(Tables& t, const FruitPageState& settings, const ToneWeights& weights) {
  const long double power = FruitPowerFactor(settings.FruitPower);
  for (int level = 0; level < 256; ++level) {
    for (int v = 0; v < 256; ++v) {
      const long double spread = static_cast<long double>(v - level) * power * weights[level];
      t.saturate[level][v] = static_cast<std::uint8_t>(ToByte(static_cast<int>(spread) + level));
    }
  }
}

// With no light shift (mid light, or degenerate statistics) the input's
// luminance is not needed, and a paint at the default settings skips it.
template <bool kShifted>
void ComposeRows(PlaneSetView planes, const Tables& t) {
  const auto level = [](int r, int g, int b) { return ExactByteLuminance(r, g, b).Truncated(); };
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); ++x) {
      const int b = ToByte(blue[x]), g = ToByte(green[x]), r = ToByte(red[x]);
      const int s = kShifted ? t.shift[level(r, g, b)] : 0;
      const int b1 = ToByte(s + t.channel[0][b]);
      const int g1 = ToByte(s + t.channel[1][g]);
      const int r1 = ToByte(s + t.channel[2][r]);
      const auto& row = t.saturate[level(r1, g1, b1)];
      blue[x] = row[b1];
      green[x] = row[g1];
      red[x] = row[r1];
    }
  }
}

}  // namespace

void FruitComposition(PlaneSetView planes, const ChannelStats& stats,
                      const FruitPageState& settings) {
  if (settings.FruitType == kFruitTypeNone) return;
  const ToneWeights weights = FruitToneWeights(settings.FruitType);
  const auto tables = std::make_unique<Tables>();
  FillFirstStage(*tables, stats, settings, weights);
  FillSecondStage(*tables, settings, weights);
  const bool shifted =
      std::any_of(tables->shift.begin(), tables->shift.end(), [](int s) { return s != 0; });
  if (shifted) {
    ComposeRows<true>(planes, *tables);
  } else {
    ComposeRows<false>(planes, *tables);
  }
}

}  // namespace korvel
