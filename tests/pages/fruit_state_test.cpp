// The Fruit page's resets and the weights behind its light and saturation.
#include "pages/fruit/fruit_state.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Every field is moved off its reset value, so a reset that misses one shows up.
FruitPageState Changed() {
  return {.FruitType = kFruitTypeApricot,
          .FruitPower = 3,
          .FruitLight = 1,
          .FruitTaste = 6,
          .FruitContrast = -2};
}

// The full and short resets differ only in the type: the full one clears it, the short one keeps
// it. Neither touches the contrast.
TEST(FruitResets, EachVariantResetsItsOwnListOnly) {
  FruitPageState full = Changed();
  FruitFullReset(full);
  EXPECT_EQ(full.FruitPower, 2);
  EXPECT_EQ(full.FruitLight, 2);
  EXPECT_EQ(full.FruitTaste, 0);
  EXPECT_EQ(full.FruitType, kFruitTypeNone);
  EXPECT_EQ(full.FruitContrast, -2) << "entering the page keeps the contrast";

  FruitPageState brief = Changed();
  FruitShortReset(brief);
  EXPECT_EQ(brief.FruitPower, 2);
  EXPECT_EQ(brief.FruitLight, 2);
  EXPECT_EQ(brief.FruitTaste, 0);
  EXPECT_EQ(brief.FruitType, kFruitTypeApricot) << "the earlier composition shows at once";
  EXPECT_EQ(brief.FruitContrast, -2);
}

// The page reset also returns the contrast to 0 and clears the flag passed by reference.
TEST(FruitResets, PageResetReturnsEverythingAndSwitchesTheCompositionOff) {
  FruitPageState page = Changed();
  bool transformActive = true;
  FruitPageReset(page, transformActive);
  EXPECT_FALSE(transformActive);
  EXPECT_EQ(page.FruitType, kFruitTypeNone);
  EXPECT_EQ(page.FruitPower, 2);
  EXPECT_EQ(page.FruitLight, 2);
  EXPECT_EQ(page.FruitTaste, 0);
  EXPECT_EQ(page.FruitContrast, 0);
}

TEST(FruitResets, ProgramStartsWithValidSettings) {
  // The Fruit tab on the Gamon page runs no reset, so these may be the
  // settings of the first composition.
  const FruitPageState start;
  // A default-constructed state already gives power factor 1.0, light shift 0 and contrast target
  // scale 235.
  EXPECT_EQ(FruitPowerFactor(start.FruitPower), 1.0);
  EXPECT_EQ(FruitLightShift(start.FruitLight), 0);
  EXPECT_EQ(FruitContrastTarget(start.FruitContrast).scale, 235);
  EXPECT_EQ(start.FruitType, kFruitTypeNone);
}

TEST(FruitToneWeights, ApricotRisesToOneAndFallsTowardsWhite) {
  // Sampled levels within 6e-4: 0 at black, rising to exactly 1.0 from 64 to 191, then falling
  // towards white.
  const ToneWeights w = FruitToneWeights(kFruitTypeApricot);
  const struct {
    int level;
    double weight;
  } cases[] = {{0, 0.0},     {16, 0.3825}, {32, 0.7068}, {48, 0.9237},  {63, 0.9996},
               {64, 1.0},    {128, 1.0},   {191, 1.0},   {192, 0.9999}, {200, 0.981},
               {224, 0.708}, {240, 0.384}, {255, 0.026}};
  for (const auto& c : cases) {
    EXPECT_NEAR(w[c.level], c.weight, 6e-4) << "level " << c.level;
  }
  // Exact, not near: at weight 0 black gets no shift at all.
  EXPECT_EQ(w[0], 0.0) << "black gets neither light nor saturation";
}

TEST(FruitToneWeights, NullAndNoneWeighEveryLevelFully) {
  // For null and none every entry is exactly 1.0, so no level is damped.
  for (int type : {kFruitTypeNull, kFruitTypeNone}) {
    for (double weight : FruitToneWeights(type)) ASSERT_EQ(weight, 1.0) << "type " << type;
  }
}

}  // namespace
}  // namespace korvel
