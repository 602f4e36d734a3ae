// The Fruit page's settings, the meaning of each setting, and the resets that
// start the page again.
#pragma once

#include <array>

namespace korvel {

constexpr int kFruitTypeNone = 0;  // composition off
constexpr int kFruitTypeApricot = 2;
constexpr int kFruitTypeNull = 8;

// The five choices of the page. The program starts with the values the page
// reset gives, so the Fruit tab of the Gamon page, which runs no reset, still
// finds valid settings when the page has never been entered before.
struct FruitPageState {
  int FruitType = kFruitTypeNone;
  int FruitPower = 2;     // 1 weaker, 2 as is, 3 stronger saturation
  int FruitLight = 2;     // 1 darker, 2 as is, 3 lighter
  int FruitTaste = 0;     // 0..7: null, blue, green, red, yellow, sky, mauve, natural
  int FruitContrast = 0;  // -2, -1, 0 standard, 1 full range
};

// The entry from the Top and Filter pages: the settings and the type start over.
void FruitFullReset(FruitPageState& page);
// The entry from the other image pages: the type stays, so a composition chosen
// earlier shows at once with mid power, mid light and no taste.
void FruitShortReset(FruitPageState& page);
// The page's own reset control: everything back, the contrast and the shared
// composition switch included.
void FruitPageReset(FruitPageState& page, bool& transformActive);

struct TasteOffsets {
  int blue = 0, green = 0, red = 0;
};

struct StretchTarget {
  int scale = 235, offset = 10;
};

// What each setting stands for. A value outside its range reads as the
// setting's middle value.
double FruitPowerFactor(int power);
int FruitLightShift(int light);
TasteOffsets FruitTasteOffsets(int taste);
StretchTarget FruitContrastTarget(int contrast);

// Weight of the light shift and of the saturation change by luminance 0..255.
using ToneWeights = std::array<double, 256>;
ToneWeights FruitToneWeights(int type);

}  // namespace korvel
