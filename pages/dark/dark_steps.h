// The Dark change as a recipe step.
#pragma once

#include <span>

#include "image/recipe_transform.h"
#include "pages/dark/dark_change.h"

namespace korvel {

RecipeStep DarkStep(const DarkState& state);

std::span<const StepTransform> DarkTransforms();

}  // namespace korvel
