// Dyeing tint: the settings turned into per-level tables once per pass, then
// one sweep over the planes.
#include "pages/dyeing/dyeing_tint.h"

#include <algorithm>
#include <cstdint>

#include "image/luminance.h"

namespace korvel {
namespace {

constexpr int kLevels = 256;
constexpr int kLargestDistance = 255;  // |channel - luminance| for byte values

struct DyeingTables {
  // trunc(distance × base factor), indexed by distance + 255.
  std::array<int, 2 * kLargestDistance + 1> scaledDistance;
  // trunc(component × k × window[L] × mode) per luminance level, blue, green, red.
  std::array<std::array<int, kLevels>, 3> gain;
  // The same settings for the rare pixel outside 0..255.
  double base = 1.0;
  double strength = 0.0;
  int mode = kDyeAdd;
  DyeToneWindow window{};
  int component[3] = {0, 0, 0};
};

// The products are formed left to right in extended precision and truncated
// towards zero; k lying a hair below m / 255 is what turns a full 16 into 15.
int ColourGain(int component, double strength, double window, int mode) {
  return static_cast<int>(static_cast<long double>(component) * strength * window * mode);
}

long long ScaledDistance(long long distance, double base) {
  return static_cast<long long>(static_cast<long double>(distance) * base);
}

DyeingTables MakeTables(const DyeingState& state) {
  DyeingTables t;
  t.strength = DyeStrength(state.DyePower);
  t.mode = state.DyeMode;
  t.base = DyeBaseFactor(state.DyeBase, state.DyeMode, t.strength);
  t.window = MakeDyeToneWindow(state.DyeArea);
  const DyeColourParts colour = DyeColourOf(state.DyeColour);
  t.component[0] = colour.blue;
  t.component[1] = colour.green;
  t.component[2] = colour.red;
  for (int d = -kLargestDistance; d <= kLargestDistance; ++d) {
    t.scaledDistance[d + kLargestDistance] = static_cast<int>(ScaledDistance(d, t.base));
  }
  for (int c = 0; c < 3; ++c) {
    for (int level = 0; level < kLevels; ++level) {
      t.gain[c][level] = ColourGain(t.component[c], t.strength, t.window[level], t.mode);
    }
  }
  return t;
}

std::int32_t ToByte(long long v) {
  return static_cast<std::int32_t>(std::clamp(v, 0LL, 255LL));
}

// Values outside 0..255 never come from a picture or from the page's own clamped
// results; should one arrive, its level is clamped only to pick the window weight.
void TintOddPixel(const DyeingTables& t, std::int32_t* value[3]) {
  const int level = ExactLuminanceLevel(*value[2], *value[1], *value[0]);
  const double window = t.window[std::clamp(level, 0, kLevels - 1)];
  for (int c = 0; c < 3; ++c) {
    const long long distance = static_cast<long long>(*value[c]) - level;
    *value[c] = ToByte(ScaledDistance(distance, t.base) + level +
                       ColourGain(t.component[c], t.strength, window, t.mode));
  }
}

void TintRow(const DyeingTables& t, std::int32_t* blue, std::int32_t* green, std::int32_t* red,
             int width) {
  for (int x = 0; x < width; ++x) {
    const std::int32_t b = blue[x], g = green[x], r = red[x];
    if ((static_cast<std::uint32_t>(b) | static_cast<std::uint32_t>(g) |
         static_cast<std::uint32_t>(r)) > 255u) {
      std::int32_t* value[3] = {blue + x, green + x, red + x};
      TintOddPixel(t, value);
      continue;
    }
    const int level = LuminanceLevel(r, g, b);
    const int* scaled = t.scaledDistance.data() + kLargestDistance - level;
    blue[x] = ToByte(scaled[b] + level + t.gain[0][level]);
    green[x] = ToByte(scaled[g] + level + t.gain[1][level]);
    red[x] = ToByte(scaled[r] + level + t.gain[2][level]);
  }
}

}  // namespace

void DyeingEntryReset(DyeingState& state) {
  state = DyeingState{};
}

void DyeingMarkReset(DyeingState& state) {
  const int mode = state.DyeMode;
  state = DyeingState{};
  state.DyeMode = mode;
}

double DyeStrength(int power) {
  const int steps = std::clamp(power, 1, 3) * 8;
  const long double oneLevel = 1.0L / 255;
  return static_cast<double>(steps * oneLevel);
}

double DyeBaseFactor(int base, int mode, double strength) {
  const long double drift = static_cast<long double>(mode) * strength / 256;
  switch (base) {
    case kDyeBaseZero:
      return 0.0;
    case kDyeBaseFaint:
      return static_cast<double>(0.71 - drift);
    default:  // keep, and the unlabelled box beside it
      return static_cast<double>(1.0 - drift);
  }
}

DyeToneWindow MakeDyeToneWindow(int area) {
  DyeToneWindow window{};
  for (int level = 0; level < kLevels; ++level) {
    double w = 1.0;
    switch (area) {
      case kDyeAreaDark:
        w = level < 64 ? 1.0 : level < 192 ? (128 - (level - 64)) * 0.0078125 : 0.0;
        break;
      case kDyeAreaMiddle:
        w = level < 64 ? level * 0.015625 : level < 192 ? 1.0 : (64 - (level - 192)) * 0.015625;
        break;
      case kDyeAreaLight:
        w = level < 64 ? 0.0 : level < 192 ? (level - 64) / 128.0 : 1.0;
        break;
      default:
        break;
    }
    window[level] = w;
  }
  return window;
}

DyeColourParts DyeColourOf(int colour) {
  switch (colour) {
    case kDyeRed:
      return {255, 0, 0};
    case kDyeLime:
      return {0, 255, 0};
    case kDyeBlue:
      return {0, 0, 255};
    default:
      return {};
  }
}

void DyeingTint(const PlaneSetView& planes, const DyeingState& state) {
  const DyeingTables tables = MakeTables(state);
  for (int y = 0; y < planes.Height(); ++y) {
    TintRow(tables, planes.blue.Row(y), planes.green.Row(y), planes.red.Row(y), planes.Width());
  }
}

}  // namespace korvel
