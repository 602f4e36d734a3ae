// The transforms every page offers to recipes, in one list, and a recipe
// checked against it before any picture is touched.
#pragma once

#include <span>
#include <vector>

#include "image/recipe_transform.h"
#include "platform/result.h"

namespace korvel {

// A recipe's step with the transform that runs it.
struct BoundStep {
  const StepTransform* transform = nullptr;
  RecipeStep step;
};

std::span<const StepTransform> StepTransforms();

// Every step known, each of its parameters named once and in range, and
// nothing that its transform refuses; the refusal names the step by its
// place ("step 2: ...").
Result<std::vector<BoundStep>> BindRecipe(const Recipe& recipe);

// Runs every step over the band, in order.
void RunSteps(std::span<const BoundStep> steps, const PlaneSetView& band);

}  // namespace korvel
