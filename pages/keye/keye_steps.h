// The Korvel Eye pass as a recipe step: a neighbourhood transform, so a step
// on the whole picture made so far, with everything the canvas pass read.
#pragma once

#include <span>

#include "image/planes.h"
#include "image/recipe_transform.h"
#include "pages/keye/korvel_eye.h"
#include "pages/keye/korvel_eye_full.h"

namespace korvel {

// What the pass about to run on the work planes stands on: the size of the
// picture their history was fitted to, and the colour of the canvas around
// that picture as the pass will read it.
KorvelEyeCanvas CanvasOfPass(const ImagePlanes& planes);

RecipeStep KorvelEyeStep(const KorvelEyeSettings& settings, const KorvelEyeCanvas& canvas);

std::span<const StepTransform> KeyeTransforms();

}  // namespace korvel
