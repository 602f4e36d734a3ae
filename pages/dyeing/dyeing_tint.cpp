// Dyeing tint: the settings turned into tables of results once per pass, then
// one sweep over the planes.
#include "pages/dyeing/dyeing_tint.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "image/luminance.h"
#include "pages/dyeing/dyeing_steps.h"

namespace korvel {
namespace {

constexpr int kLevels = 256;
constexpr int kLargestDistance = 255;  // |channel - luminance| for byte values

// A channel's result for every luminance level and byte value, at level * 256 +
// value: the tint of a byte pixel is then one lookup per channel. A level's row
// is filled when a pixel first needs it, so a small picture fills only a few.
using ResultTable = std::array<std::uint8_t, kLevels * 256>;

struct DyeingTables {
  double base = 1.0;
  double strength = 0.0;
  int mode = kDyeAdd;
  DyeToneWindow window{};
  int component[3] = {0, 0, 0};  // blue, green, red
  // trunc(distance × base factor), at distance + 255.
  std::array<int, 2 * kLargestDistance + 1> scaled{};
  // Channels with the same colour component share a table.
  std::array<ResultTable, 3> results;
  int resultOf[3] = {0, 1, 2};
  std::array<bool, kLevels> rowReady{};
};

// The products are formed left to right in extended precision and truncated
// towards zero; k lying a hair below m / 255 is what turns a full 16 into 15.
int ColourGain(int component, double strength, double window, int mode) {
  return static_cast<int>(static_cast<long double>(component) * strength * window * mode);
}

long long ScaledDistance(long long distance, double base) {
  return static_cast<long long>(static_cast<long double>(distance) * base);
}

void FillRows(DyeingTables& t, int level) {
  const int* scaledFromLevel = t.scaled.data() + kLargestDistance - level;
  for (int c = 0; c < 3; ++c) {
    if (t.resultOf[c] != c) continue;
    const int gain = ColourGain(t.component[c], t.strength, t.window[level], t.mode);
    std::uint8_t* row = t.results[c].data() + level * 256;
    for (int v = 0; v < 256; ++v) {
      row[v] = static_cast<std::uint8_t>(std::clamp(scaledFromLevel[v] + level + gain, 0, 255));
    }
  }
  t.rowReady[level] = true;
}

std::unique_ptr<DyeingTables> MakeTables(const DyeingState& state) {
  auto t = std::make_unique<DyeingTables>();
  t->strength = DyeStrength(state.DyePower);
  t->mode = state.DyeMode;
  t->base = DyeBaseFactor(state.DyeBase, state.DyeMode, t->strength);
  t->window = MakeDyeToneWindow(state.DyeArea);
  const DyeColourParts colour = DyeColourOf(state.DyeColour);
  t->component[0] = colour.blue;
  t->component[1] = colour.green;
  t->component[2] = colour.red;
  for (int c = 0; c < 3; ++c) {
    for (int earlier = 0; earlier < c; ++earlier) {
      if (t->component[earlier] == t->component[c]) t->resultOf[c] = t->resultOf[earlier];
    }
  }
  for (int d = -kLargestDistance; d <= kLargestDistance; ++d) {
    t->scaled[d + kLargestDistance] = static_cast<int>(ScaledDistance(d, t->base));
  }
  return t;
}

std::int32_t ToByte(long long v) {
  return static_cast<std::int32_t>(std::clamp(v, 0LL, 255LL));
}

// Values outside 0..255 never come from a picture or from the page's own clamped
// results; should one arrive, its level is clamped only to pick the window weight.
void TintOddPixel(const DyeingTables& t, std::int32_t* value[3]) {
  const int level = LuminanceTruncated(*value[2], *value[1], *value[0]);
  const double window = t.window[std::clamp(level, 0, kLevels - 1)];
  for (int c = 0; c < 3; ++c) {
    const long long distance = static_cast<long long>(*value[c]) - level;
    *value[c] = ToByte(ScaledDistance(distance, t.base) + level +
                       ColourGain(t.component[c], t.strength, window, t.mode));
  }
}

// Pixels are done in runs whose luminance levels are worked out together first.
constexpr int kRun = 256;

void TintRun(DyeingTables& t, std::int32_t* blue, std::int32_t* green, std::int32_t* red,
             int count) {
  int levels[kRun];
  LuminanceTruncatedRow(red, green, blue, count, levels);
  for (int x = 0; x < count; ++x) {
    // A pixel outside 0..255 may have any level; it takes the odd path below.
    const int level = levels[x];
    if (level >= 0 && level < kLevels && !t.rowReady[level]) FillRows(t, level);
  }
  const std::uint8_t* blueResults = t.results[t.resultOf[0]].data();
  const std::uint8_t* greenResults = t.results[t.resultOf[1]].data();
  const std::uint8_t* redResults = t.results[t.resultOf[2]].data();
  for (int x = 0; x < count; ++x) {
    const std::int32_t b = blue[x], g = green[x], r = red[x];
    if (((b | g | r) & ~0xff) != 0) {
      std::int32_t* value[3] = {blue + x, green + x, red + x};
      TintOddPixel(t, value);
      continue;
    }
    const int row = levels[x] * 256;
    blue[x] = blueResults[row + b];
    green[x] = greenResults[row + g];
    red[x] = redResults[row + r];
  }
}

void TintRow(DyeingTables& t, std::int32_t* blue, std::int32_t* green, std::int32_t* red,
             int width) {
  for (int x = 0; x < width; x += kRun) {
    TintRun(t, blue + x, green + x, red + x, std::min(kRun, width - x));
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
  const auto tables = MakeTables(state);
  for (int y = 0; y < planes.Height(); ++y) {
    TintRow(*tables, planes.blue.Row(y), planes.green.Row(y), planes.red.Row(y), planes.Width());
  }
}

void DyeingPaintPass(ImagePlanes& planes, int width, int height, const DyeingState& state,
                     bool& transformActive, bool keepOrSavePending) {
  if (state.DyePlus == kDyeOnly) RestoreWorkPlanes(planes, width, height);
  if (state.DyePlus == kDyePlus && keepOrSavePending) transformActive = false;
  if (!transformActive) return;
  DyeingTint(ViewOf(planes.work, width, height), state);
  planes.histories.Step(DyeingStep(state));
}

void DyeingResetMark(ImagePlanes& planes, int width, int height, DyeingState& state,
                     bool& transformActive) {
  DyeingMarkReset(state);
  transformActive = false;
  RestoreWorkPlanes(planes, width, height);
}

}  // namespace korvel
