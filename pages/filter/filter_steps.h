// The Filter page's transforms as recipe steps: made when the page applies
// them, run over any picture's rows.
#pragma once

#include <span>

#include "image/recipe_transform.h"
#include "pages/filter/color_power.h"

namespace korvel {

// `blank`: the canvas result was black everywhere and became 1 everywhere;
// the full picture does the same, as it looked so on screen.
RecipeStep LightCoreStep(int start, int end, bool blank);
RecipeStep ColorPowerStep(const ColorPowers& powers);

std::span<const StepTransform> FilterTransforms();

}  // namespace korvel
