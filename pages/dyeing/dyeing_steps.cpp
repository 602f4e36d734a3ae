// The tint as a step: its choices, not the page's only/plus mode, which
// decides how often the step is applied, not what it does.
#include "pages/dyeing/dyeing_steps.h"

#include <array>

namespace korvel {
namespace {

constexpr std::array<ParameterRule, 5> kTintParameters{{
    {"mode", -1, 1},
    {"power", 1, 3},
    {"base", 1, 4},
    {"area", 1, 4},
    {"colour", 0, 55},
}};

void RunTint(const PlaneSetView& band, const RecipeStep& step) {
  DyeingState state;
  state.DyeMode = StepInt(step, "mode");
  state.DyePower = StepInt(step, "power");
  state.DyeBase = StepInt(step, "base");
  state.DyeArea = StepInt(step, "area");
  state.DyeColour = StepInt(step, "colour");
  DyeingTint(band, state);
}

const StepTransform kDyeingTransforms[] = {
    {{"dyeing.tint", kTintParameters}, RunTint},
};

}  // namespace

RecipeStep DyeingStep(const DyeingState& state) {
  return MakeStep("dyeing.tint", {{"mode", static_cast<double>(state.DyeMode)},
                                  {"power", static_cast<double>(state.DyePower)},
                                  {"base", static_cast<double>(state.DyeBase)},
                                  {"area", static_cast<double>(state.DyeArea)},
                                  {"colour", static_cast<double>(state.DyeColour)}});
}

std::span<const StepTransform> DyeingTransforms() {
  return kDyeingTransforms;
}

}  // namespace korvel
