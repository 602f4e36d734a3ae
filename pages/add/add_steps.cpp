// The add-colour transform as a step, with the nod colours of set A, the
// only set the page uses.
#include "pages/add/add_steps.h"

#include <array>

namespace korvel {
namespace {

// The page's weights add up to 84 at most (the level belt's width); with
// both 0 the step leaves the picture as it is, as on the canvas.
constexpr int kLargestWeight = kLevelBeltRight - kLevelBeltLeft;

constexpr std::array<ParameterRule, 4> kAddColourParameters{{
    {"start", 0, 255},
    {"end", 0, kLargestRangeEnd},
    {"own", 0, kLargestWeight},
    {"colour", 0, kLargestWeight},
}};

AddColourSettings SettingsOf(const RecipeStep& step) {
  return {StepInt(step, "start"), StepInt(step, "end"), StepInt(step, "own"),
          StepInt(step, "colour"), BuiltInNodColourSets()[0]};
}

void RunAddColour(const PlaneSetView& band, const RecipeStep& step) {
  AddColour(band, SettingsOf(step));
}

const StepTransform kAddTransforms[] = {
    {{"add.colour", kAddColourParameters}, RunAddColour},
};

}  // namespace

RecipeStep AddColourStep(const AddColourSettings& settings) {
  return MakeStep("add.colour", {{"start", static_cast<double>(settings.f)},
                                 {"end", static_cast<double>(settings.t)},
                                 {"own", static_cast<double>(settings.ownWeight)},
                                 {"colour", static_cast<double>(settings.colourWeight)}});
}

std::span<const StepTransform> AddTransforms() {
  return kAddTransforms;
}

}  // namespace korvel
