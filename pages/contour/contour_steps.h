// The Contour page's lines as recipe steps. A level is a gray value, and the
// canvas reads it from pixels that each stand for a square of the original:
// at full size a pixel is on a level when the canvas pixel that stands for it
// is, that pixel made from the original by the same area averaging that
// fitted the picture to the canvas. The lines are those the canvas showed,
// at the original's scale, and the pixels between them keep all their detail.
#pragma once

#include <optional>
#include <span>

#include "image/recipe_transform.h"
#include "pages/contour/contour.h"

namespace korvel {

// The step for the lines the page draws now, on a canvas picture
// `pictureWidth` wide: every level for limit area, the scan's one level; none
// while the page draws no line.
std::optional<RecipeStep> ContourStep(const ContourState& state, int pictureWidth);

std::span<const StepTransform> ContourTransforms();

}  // namespace korvel
