// The canvas picture's size from the history's last development.
#include "image/canvas_picture.h"

#include <algorithm>

#include "image/recipe_transform.h"

namespace korvel {

PictureExtent CanvasPictureOf(const PictureHistory& history) {
  // Searches from the newest step back, so only the latest "develop.area" step counts, and without
  // one the fitted size is returned. A 200 x 150 area shown at zoom 3 gives 600 x 450.
  const auto developed =
      std::find_if(history.steps.rbegin(), history.steps.rend(),
                   [](const RecipeStep& step) { return step.transform == "develop.area"; });
  if (developed == history.steps.rend()) return {history.fittedWidth, history.fittedHeight};
  const int zoom = StepInt(*developed, "zoom");
  return {StepInt(*developed, "width") * zoom, StepInt(*developed, "height") * zoom};
}

}  // namespace korvel
