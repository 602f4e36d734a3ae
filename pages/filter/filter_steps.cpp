// Light core and colour power as steps.
#include "pages/filter/filter_steps.h"

#include <array>

#include "pages/filter/light_core.h"

namespace korvel {
namespace {

// The ranges match FilterSettings': start 0..254 and end 1..255. "blank" is a 0/1 flag.
constexpr std::array<ParameterRule, 3> kLightCoreParameters{{
    {"start", 0, 254},
    {"end", 1, 255},
    {"blank", 0, 1},
}};

constexpr std::array<ParameterRule, 3> kColorPowerParameters{{
    {"red", 1, 1000},
    {"green", 1, 1000},
    {"blue", 1, 1000},
}};

void RunLightCore(const PlaneSetView& band, const RecipeStep& step) {
  // A nonzero blank makes the mapping fill every channel with 1 instead of mapping.
  LightCoreMapping(band, StepInt(step, "start"), StepInt(step, "end"), StepInt(step, "blank") != 0);
}

// An empty string accepts the step. An end at or below the start is refused, which also keeps
// LightCoreGain from dividing by zero or a negative width.
std::string RefuseLightCore(const RecipeStep& step) {
  if (StepInt(step, "end") > StepInt(step, "start")) return {};
  return "the light core's end must be above its start";
}

void RunColorPower(const PlaneSetView& band, const RecipeStep& step) {
  ColorPower(band, {StepInt(step, "red"), StepInt(step, "green"), StepInt(step, "blue")});
}

const StepTransform kFilterTransforms[] = {
    {{"filter.light_core", kLightCoreParameters}, RunLightCore, RefuseLightCore},
    {{"filter.color_power", kColorPowerParameters}, RunColorPower},
};

}  // namespace

// Values are stored as doubles. Blank becomes 1.0 or 0.0, and RunLightCore reads it back as
// nonzero or zero.
RecipeStep LightCoreStep(int start, int end, bool blank) {
  return MakeStep("filter.light_core", {{"start", static_cast<double>(start)},
                                        {"end", static_cast<double>(end)},
                                        {"blank", blank ? 1.0 : 0.0}});
}

RecipeStep ColorPowerStep(const ColorPowers& powers) {
  return MakeStep("filter.color_power", {{"red", static_cast<double>(powers.red)},
                                         {"green", static_cast<double>(powers.green)},
                                         {"blue", static_cast<double>(powers.blue)}});
}

std::span<const StepTransform> FilterTransforms() {
  return kFilterTransforms;
}

}  // namespace korvel
