// Fruit compositions as steps.
#include "pages/fruit/fruit_steps.h"

#include <array>

#include "pages/fruit/fruit_composition.h"

namespace korvel {
namespace {

// Each of the ten parameters by name, with its lowest and highest value. Both transforms share
// this table; the four settings keep the page's ranges and the six channel points are byte values.
constexpr std::array<ParameterRule, 10> kFruitParameters{{
    {"power", 1, 3},
    {"light", 1, 3},
    {"taste", 0, 7},
    {"contrast", -2, 1},
    {"low_blue", 0, 255},
    {"high_blue", 0, 255},
    {"low_green", 0, 255},
    {"high_green", 0, 255},
    {"low_red", 0, 255},
    {"high_red", 0, 255},
}};

// The type is a template argument, so each registered transform fixes its own type and the step
// stores none. The other settings and the six channel points are read back from the step.
template <int Type>
void RunFruit(const PlaneSetView& band, const RecipeStep& step) {
  FruitPageState settings;
  settings.FruitType = Type;
  settings.FruitPower = StepInt(step, "power");
  settings.FruitLight = StepInt(step, "light");
  settings.FruitTaste = StepInt(step, "taste");
  settings.FruitContrast = StepInt(step, "contrast");
  ChannelStats stats;
  stats.lowB = StepInt(step, "low_blue");
  stats.highB = StepInt(step, "high_blue");
  stats.lowG = StepInt(step, "low_green");
  stats.highG = StepInt(step, "high_green");
  stats.lowR = StepInt(step, "low_red");
  stats.highR = StepInt(step, "high_red");
  FruitComposition(band, stats, settings);
}

const StepTransform kFruitTransforms[] = {
    {{"fruit.apricot", kFruitParameters}, RunFruit<kFruitTypeApricot>},
    {{"fruit.null", kFruitParameters}, RunFruit<kFruitTypeNull>},
};

// Every value passed here is a small integer, so the conversion to double is exact.
double Number(int value) {
  return static_cast<double>(value);
}

}  // namespace

// Every type other than apricot, none included, is recorded as fruit.null and so replays with
// kFruitTypeNull: a step written with type 0 runs RunFruit<8>.
RecipeStep FruitStep(const FruitPageState& settings, const ChannelStats& stats) {
  return MakeStep(settings.FruitType == kFruitTypeApricot ? "fruit.apricot" : "fruit.null",
                  {{"power", Number(settings.FruitPower)},
                   {"light", Number(settings.FruitLight)},
                   {"taste", Number(settings.FruitTaste)},
                   {"contrast", Number(settings.FruitContrast)},
                   {"low_blue", Number(stats.lowB)},
                   {"high_blue", Number(stats.highB)},
                   {"low_green", Number(stats.lowG)},
                   {"high_green", Number(stats.highG)},
                   {"low_red", Number(stats.lowR)},
                   {"high_red", Number(stats.highR)}});
}

std::span<const StepTransform> FruitTransforms() {
  return kFruitTransforms;
}

}  // namespace korvel
