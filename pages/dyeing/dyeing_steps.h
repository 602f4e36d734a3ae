// The Dyeing tint as a recipe step.
#pragma once

#include <span>

#include "image/recipe_transform.h"
#include "pages/dyeing/dyeing_tint.h"

namespace korvel {

RecipeStep DyeingStep(const DyeingState& state);

std::span<const StepTransform> DyeingTransforms();

}  // namespace korvel
