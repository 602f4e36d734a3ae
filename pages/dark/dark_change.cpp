// Dark change: the shift of each luminance level and the results it gives
// worked out once per pass, then one sweep over the planes.
#include "pages/dark/dark_change.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "image/luminance.h"
#include "pages/dark/dark_steps.h"

namespace korvel {
namespace {

constexpr int kLevels = 256;
constexpr double kSineStep = 0.02453125;  // 3.14 / 128

// Adds weights of one sign over a window of levels [first, last], reading the
// sine table from `offset` levels on (level + offset is the sine index).
void AddWindow(DarkWeights& weights, const DarkSineTable& sine, int first, int last, int offset,
               double sign) {
  for (int level = first; level <= last; ++level) weights[level] = sign * sine[level + offset];
}

// The result for every luminance level and byte value, at level * 256 + value:
// the change of a byte pixel is then one lookup per channel. A level's row is
// filled when a pixel first needs it, so a small picture fills only a few.
struct DarkResults {
  DarkShifts shifts{};
  std::array<std::uint8_t, kLevels * 256> table;
  std::array<bool, kLevels> rowReady{};

  void FillRow(int level) {
    std::uint8_t* row = table.data() + level * 256;
    for (int v = 0; v < 256; ++v) {
      row[v] = static_cast<std::uint8_t>(std::clamp(v + shifts[level], 0, 255));
    }
    rowReady[level] = true;
  }
};

// Values outside 0..255 never come from a picture or the page's own clamped
// results; should one arrive, a level off the scale lies in no window.
void ChangeOddPixel(const DarkShifts& shifts, std::int32_t* value[3]) {
  const int level = LuminanceTruncated(*value[2], *value[1], *value[0]);
  const int shift = (level >= 0 && level < kLevels) ? shifts[level] : 0;
  for (int c = 0; c < 3; ++c) {
    *value[c] = static_cast<std::int32_t>(
        std::clamp(static_cast<long long>(*value[c]) + shift, 0LL, 255LL));
  }
}

// Pixels are done in runs whose luminance levels are worked out together first.
constexpr int kRun = 256;

void ChangeRun(DarkResults& results, std::int32_t* blue, std::int32_t* green, std::int32_t* red,
               int count) {
  int levels[kRun];
  LuminanceTruncatedRow(red, green, blue, count, levels);
  for (int x = 0; x < count; ++x) {
    // A pixel outside 0..255 may have any level; it takes the odd path below.
    const int level = levels[x];
    if (level >= 0 && level < kLevels && !results.rowReady[level]) results.FillRow(level);
  }
  for (int x = 0; x < count; ++x) {
    const std::int32_t b = blue[x], g = green[x], r = red[x];
    if (((b | g | r) & ~0xff) != 0) {
      std::int32_t* value[3] = {blue + x, green + x, red + x};
      ChangeOddPixel(results.shifts, value);
      continue;
    }
    const std::uint8_t* row = results.table.data() + levels[x] * 256;
    blue[x] = row[b];
    green[x] = row[g];
    red[x] = row[r];
  }
}

}  // namespace

void DarkSettingsReset(DarkState& state) {
  state = DarkState{};
}

DarkSineTable MakeDarkSineTable() {
  DarkSineTable sine{};
  for (int i = 0; i < kDarkSineSteps; ++i) {
    sine[i] = static_cast<double>(std::sin(static_cast<long double>(i) * kSineStep));
  }
  return sine;
}

DarkWeights MakeDarkWeights(int type) {
  const DarkSineTable sine = MakeDarkSineTable();
  DarkWeights weights{};
  const double sign = (type >= kBrightenQuarter1 && type <= kBrightenQuarter4) ? 1.0 : -1.0;
  switch (type) {
    case kDarkenQuarter1:
    case kBrightenQuarter1:
      AddWindow(weights, sine, 0, 95, 32, sign);
      break;
    case kDarkenQuarter2:
    case kBrightenQuarter2:
      AddWindow(weights, sine, 32, 159, -32, sign);
      break;
    case kDarkenQuarter3:
    case kBrightenQuarter3:
      AddWindow(weights, sine, 96, 223, -96, sign);
      break;
    case kDarkenQuarter4:
    case kBrightenQuarter4:
      AddWindow(weights, sine, 160, 255, -160, sign);
      break;
    case kBrightenDarkestDarkenLightest:
      AddWindow(weights, sine, 0, 95, 32, 1.0);
      AddWindow(weights, sine, 160, 255, -160, -1.0);
      break;
    default:
      break;
  }
  return weights;
}

int DarkAmplitude(int level) {
  switch (level) {
    case 1:
      return 8;
    case 3:
      return 32;
    default:
      return 16;
  }
}

DarkShifts MakeDarkShifts(int type, int level) {
  const DarkWeights weights = MakeDarkWeights(type);
  const long double amplitude = DarkAmplitude(level);
  DarkShifts shifts{};
  for (int l = 0; l < kLevels; ++l) shifts[l] = static_cast<int>(amplitude * weights[l]);
  return shifts;
}

void DarkChange(const PlaneSetView& planes, const DarkState& state) {
  auto results = std::make_unique<DarkResults>();
  results->shifts = MakeDarkShifts(state.DarkType, state.DarkLevel);
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); x += kRun) {
      ChangeRun(*results, blue + x, green + x, red + x, std::min(kRun, planes.Width() - x));
    }
  }
}

void DarkPaintPass(ImagePlanes& planes, int width, int height, const DarkState& state,
                   bool& transformActive, bool keepOrSavePending) {
  if (state.DarkPlus == kDarkOnly) RestoreWorkPlanes(planes, width, height);
  if (state.DarkPlus == kDarkPlus && keepOrSavePending) transformActive = false;
  if (!transformActive) return;
  DarkChange(ViewOf(planes.work, width, height), state);
  planes.histories.Step(DarkStep(state));
}

void DarkResetMark(ImagePlanes& planes, int width, int height, DarkState& state,
                   bool& transformActive) {
  DarkSettingsReset(state);
  transformActive = false;
  RestoreWorkPlanes(planes, width, height);
}

}  // namespace korvel
