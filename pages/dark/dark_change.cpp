// Dark change: the shift of each luminance level worked out once per pass, then
// one sweep over the planes.
#include "pages/dark/dark_change.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "image/luminance.h"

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

std::int32_t ToByte(long long v) {
  return static_cast<std::int32_t>(std::clamp(v, 0LL, 255LL));
}

void ChangeRow(const DarkShifts& shifts, std::int32_t* blue, std::int32_t* green, std::int32_t* red,
               int width) {
  for (int x = 0; x < width; ++x) {
    const std::int32_t b = blue[x], g = green[x], r = red[x];
    const int level = LuminanceLevel(r, g, b);
    // Values outside 0..255 never come from a picture or the page's own clamped
    // results; should one arrive, a level off the scale lies in no window.
    const int shift = (level >= 0 && level < kLevels) ? shifts[level] : 0;
    blue[x] = ToByte(static_cast<long long>(b) + shift);
    green[x] = ToByte(static_cast<long long>(g) + shift);
    red[x] = ToByte(static_cast<long long>(r) + shift);
  }
}

}  // namespace

void DarkReset(DarkState& state) {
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
  const DarkShifts shifts = MakeDarkShifts(state.DarkType, state.DarkLevel);
  for (int y = 0; y < planes.Height(); ++y) {
    ChangeRow(shifts, planes.blue.Row(y), planes.green.Row(y), planes.red.Row(y), planes.Width());
  }
}

}  // namespace korvel
