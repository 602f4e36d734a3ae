// The Fruit page's resets and the tables behind its settings.
#include "pages/fruit/fruit_state.h"

#include <cmath>
#include <limits>

namespace korvel {

void FruitFullReset(FruitPageState& page) {
  FruitShortReset(page);
  page.FruitType = kFruitTypeNone;
}

void FruitShortReset(FruitPageState& page) {
  page.FruitPower = 2;
  page.FruitLight = 2;
  page.FruitTaste = 0;
}

void FruitPageReset(FruitPageState& page, bool& transformActive) {
  page = FruitPageState{};
  transformActive = false;
}

double FruitPowerFactor(int power) {
  switch (power) {
    case 1:
      return 0.71;
    case 3:
      return 1.41;
    default:
      return 1.0;
  }
}

int FruitLightShift(int light) {
  switch (light) {
    case 1:
      return -32;
    case 3:
      return 32;
    default:
      return 0;
  }
}

TasteOffsets FruitTasteOffsets(int taste) {
  static constexpr TasteOffsets kTastes[8] = {
      {0, 0, 0},   // null
      {10, 0, 0},  // blue
      {0, 10, 0},  // green
      {0, 0, 10},  // red
      {-5, 5, 5},  // yellow
      {5, 5, -5},  // sky
      {5, -5, 5},  // mauve
      {-5, 0, 5},  // natural
  };
  return taste >= 0 && taste < 8 ? kTastes[taste] : kTastes[0];
}

StretchTarget FruitContrastTarget(int contrast) {
  switch (contrast) {
    case -2:
      return {195, 30};
    case -1:
      return {215, 20};
    case 1:
      return {255, 0};
    default:
      return {235, 10};
  }
}

// The weights are stored as doubles but each sine is taken at the wider
// precision the rest of the composition uses.
static_assert(std::numeric_limits<long double>::digits >= 64);

ToneWeights FruitToneWeights(int type) {
  ToneWeights weights;
  weights.fill(1.0);
  if (type != kFruitTypeApricot) return weights;
  // 3.14 / 128: a quarter sine over 64 levels, so the weight reaches 1 at 64
  // and falls back from 192 to about 0.026 at white.
  constexpr long double step = 0.02453125;
  for (int level = 0; level < 64; ++level) {
    weights[level] = static_cast<double>(std::sin(level * step));
  }
  for (int level = 192; level < 256; ++level) {
    weights[level] = static_cast<double>(std::sin((level - 128) * step));
  }
  return weights;
}

}  // namespace korvel
