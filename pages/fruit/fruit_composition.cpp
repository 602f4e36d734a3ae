// The Fruit composition, per pixel through tables: each step that depends on one
// channel or on one luminance level is worked out once per level, with the same
// arithmetic the per-pixel formula would use.
#include "pages/fruit/fruit_composition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

namespace korvel {
namespace {

// Products and sums at 64 significant bits: 0.299 * red is exact there, so the
// per-level products below equal the products formed pixel by pixel.
static_assert(std::numeric_limits<long double>::digits >= 64);

struct LuminanceTerms {
  std::array<long double, 256> red, green, blue;

  LuminanceTerms() {
    for (int v = 0; v < 256; ++v) {
      red[v] = 0.299 * static_cast<long double>(v);
      green[v] = 0.587 * static_cast<long double>(v);
      blue[v] = 0.114 * static_cast<long double>(v);
    }
  }

  int Of(int r, int g, int b) const {
    const long double sum = red[r] + green[g] + blue[b];
    return static_cast<int>(static_cast<double>(sum));
  }
};

const LuminanceTerms& Terms() {
  static const LuminanceTerms terms;
  return terms;
}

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

}  // namespace

int FruitLuminance(int red, int green, int blue) {
  return Terms().Of(ToByte(red), ToByte(green), ToByte(blue));
}

void FruitComposition(PlaneSetView planes, const ChannelStats& stats,
                      const FruitPageState& settings) {
  if (settings.FruitType == kFruitTypeNone) return;
  const ToneWeights weights = FruitToneWeights(settings.FruitType);
  const auto tables = std::make_unique<Tables>();
  FillFirstStage(*tables, stats, settings, weights);
  FillSecondStage(*tables, settings, weights);
  const LuminanceTerms& terms = Terms();
  const Tables& t = *tables;
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); ++x) {
      const int b = ToByte(blue[x]), g = ToByte(green[x]), r = ToByte(red[x]);
      const int s = t.shift[terms.Of(r, g, b)];
      const int b1 = ToByte(s + t.channel[0][b]);
      const int g1 = ToByte(s + t.channel[1][g]);
      const int r1 = ToByte(s + t.channel[2][r]);
      const auto& row = t.saturate[terms.Of(r1, g1, b1)];
      blue[x] = row[b1];
      green[x] = row[g1];
      red[x] = row[r1];
    }
  }
}

}  // namespace korvel
