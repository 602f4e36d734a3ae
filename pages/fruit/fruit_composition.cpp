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

static_assert(std::numeric_limits<long double>::digits >= 64);

// The luminance needs the sum at 64 significant bits rounded once to double;
// that sum is worked out per pixel only when it lies close to a whole number.
// Elsewhere the exact sum in fixed point truncates the same way: each weight is
// a double whose last bit is worth at least 2^-56, so v * weight * 2^56 is a
// whole number and three of them fit in 64 bits for v up to 255. The two
// rounding steps move a sum below 256 by less than 2^-45, so a fractional part
// further than 2^-44 from a whole number cannot be carried across one.
constexpr int kFractionBits = 56;
constexpr double kFixedOne = static_cast<double>(std::uint64_t{1} << kFractionBits);

constexpr std::uint64_t Fixed(double weight) {
  return static_cast<std::uint64_t>(weight * kFixedOne);
}
static_assert(static_cast<double>(Fixed(0.299)) == 0.299 * kFixedOne &&
              static_cast<double>(Fixed(0.587)) == 0.587 * kFixedOne &&
              static_cast<double>(Fixed(0.114)) == 0.114 * kFixedOne);
static_assert(Fixed(0.299) + Fixed(0.587) + Fixed(0.114) <= UINT64_MAX / 255);

class LuminanceTerms {
 public:
  LuminanceTerms() {
    for (int v = 0; v < 256; ++v) {
      wide_[0][v] = 0.299 * static_cast<long double>(v);
      wide_[1][v] = 0.587 * static_cast<long double>(v);
      wide_[2][v] = 0.114 * static_cast<long double>(v);
      fixed_[0][v] = static_cast<std::uint64_t>(v) * Fixed(0.299);
      fixed_[1][v] = static_cast<std::uint64_t>(v) * Fixed(0.587);
      fixed_[2][v] = static_cast<std::uint64_t>(v) * Fixed(0.114);
    }
  }

  int Of(int r, int g, int b) const {
    const std::uint64_t exact = fixed_[0][r] + fixed_[1][g] + fixed_[2][b];
    const std::uint64_t fraction = exact & kFractionMask;
    if (fraction > kMargin && fraction < kFractionMask - kMargin) {
      return static_cast<int>(exact >> kFractionBits);
    }
    // The three weights add up to just under 1, and the rounding to double
    // brings every grey back to its level.
    if (r == g && g == b) return r;
    const long double sum = wide_[0][r] + wide_[1][g] + wide_[2][b];
    return static_cast<int>(static_cast<double>(sum));
  }

 private:
  static constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  static constexpr std::uint64_t kMargin = std::uint64_t{1} << (kFractionBits - 44);

  // 0.299 * v, 0.587 * v and 0.114 * v: exact at 64 significant bits, so the
  // sums below are the sums the per-pixel formula would form.
  std::array<std::array<long double, 256>, 3> wide_;
  std::array<std::array<std::uint64_t, 256>, 3> fixed_;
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

// With no light shift (mid light, or degenerate statistics) the input's
// luminance is not needed, and a paint at the default settings skips it.
template <bool kShifted>
void ComposeRows(PlaneSetView planes, const Tables& t) {
  const LuminanceTerms& terms = Terms();
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); ++x) {
      const int b = ToByte(blue[x]), g = ToByte(green[x]), r = ToByte(red[x]);
      const int s = kShifted ? t.shift[terms.Of(r, g, b)] : 0;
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
  const bool shifted =
      std::any_of(tables->shift.begin(), tables->shift.end(), [](int s) { return s != 0; });
  if (shifted) {
    ComposeRows<true>(planes, *tables);
  } else {
    ComposeRows<false>(planes, *tables);
  }
}

}  // namespace korvel
