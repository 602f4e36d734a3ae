// The change as a step: its type and level; the only/plus mode decides how
// often the step is applied, not what it does.
#include "pages/dark/dark_steps.h"

#include <array>

namespace korvel {
namespace {

constexpr std::array<ParameterRule, 2> kChangeParameters{{
    {"type", 0, 56},
    {"level", 1, 3},
}};

void RunChange(const PlaneSetView& band, const RecipeStep& step) {
  DarkState state;
  state.DarkType = StepInt(step, "type");
  state.DarkLevel = StepInt(step, "level");
  DarkChange(band, state);
}

const StepTransform kDarkTransforms[] = {
    {{"dark.change", kChangeParameters}, RunChange},
};

}  // namespace

RecipeStep DarkStep(const DarkState& state) {
  return MakeStep("dark.change", {{"type", static_cast<double>(state.DarkType)},
                                  {"level", static_cast<double>(state.DarkLevel)}});
}

std::span<const StepTransform> DarkTransforms() {
  return kDarkTransforms;
}

}  // namespace korvel
