// The Add page's colouring as a recipe step: a function of each pixel's own
// values and of the range and weights the page used, so it runs unchanged on
// every pixel of the original.
#pragma once

#include <span>

#include "image/recipe_transform.h"
#include "pages/add/add_colour.h"

namespace korvel {

RecipeStep AddColourStep(const AddColourSettings& settings);

std::span<const StepTransform> AddTransforms();

}  // namespace korvel
