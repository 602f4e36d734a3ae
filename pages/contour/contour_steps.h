// The Contour page's lines as recipe steps: the levels it draws are gray
// values of single pixels, so the lines at full size are the pixels of the
// original on those levels, recoloured as on the canvas.
#pragma once

#include <optional>
#include <span>

#include "image/recipe_transform.h"
#include "pages/contour/contour.h"

namespace korvel {

// The step for the lines the page draws now: every level for limit area, the
// scan's one level; none while the page draws no line.
std::optional<RecipeStep> ContourStep(const ContourState& state);

std::span<const StepTransform> ContourTransforms();

}  // namespace korvel
