// The Develop page as recipe steps: the area it developed, cut out of the
// picture at the picture's own resolution (the canvas's fourfold
// enlargement and its white frame are how the canvas shows it), and the
// colour operation that "Set KEEP4" or "Set Save" made part of the picture.
#pragma once

#include <optional>
#include <span>

#include "image/canvas_picture.h"
#include "image/recipe_transform.h"
#include "pages/develop/zoom_development.h"

namespace korvel {

// The step for a development that kept `area` of a picture of size `shown`
// on the canvas, enlarging it `zoom` times there; none when the area is the
// whole picture, which the development then leaves as it was.
std::optional<RecipeStep> DevelopAreaStep(const PictureArea& area, PictureExtent shown, int zoom);
RecipeStep DevelopColourStep(int operation);

// Where a develop.area step's area lies in a picture `pictureWidth` wide:
// scaled by that width over the width it was chosen on, each edge rounded to
// the nearest pixel, at least one pixel each way.
PictureArea AreaAtWidth(const RecipeStep& step, int pictureWidth);

std::span<const StepTransform> DevelopTransforms();

}  // namespace korvel
