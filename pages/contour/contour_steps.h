// The Contour page's lines as recipe steps. A level is a gray value, and the
// canvas reads it from pixels that each stand for an s x s square of the
// original (s the original's width over the canvas picture's): at full size
// a pixel is on a level when the s x s square around it is, so the lines keep
// the width they have on the canvas, scaled by s, and the pixels between them
// keep all their detail.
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
