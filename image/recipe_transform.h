// One transform a recipe may name, as the page that owns it runs it over a
// band of rows of any picture: the step the page records when it applies it
// on the canvas holds every value it took, so the band needs nothing else.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "image/plane_view.h"
#include "image/recipe.h"
#include "platform/dib.h"
#include "platform/picture_fit.h"
#include "platform/result.h"
#include "platform/worker_pool.h"

namespace korvel {

// What a step that needs the whole picture works with: every core, and where
// to say how far it has come (may be empty).
struct WholePictureWork {
  WorkerPool& workers;
  std::function<void(int done, int total)> progress;
};

struct StepTransform {
  TransformRule rule;
  // Changes every pixel of the band in place: a per-pixel transform, for
  // which a band is as good as the whole picture. Empty for a whole-picture
  // step.
  void (*run)(const PlaneSetView& band, const RecipeStep& step) = nullptr;
  // Why a step whose numbers are each in range still cannot run (a light
  // core whose end is not above its start), or an empty text; none when
  // every such step runs.
  std::string (*refuse)(const RecipeStep& step) = nullptr;
  // Set instead of `run` for a step that needs the whole picture made so far
  // (a neighbourhood wider than any band, an area cut out of it): it makes
  // the next picture, upright as its input, whatever its size.
  Result<Dib> (*whole)(const Dib& upright, const RecipeStep& step,
                       const WholePictureWork& work) = nullptr;
  // The size of the picture a whole-picture step makes from one of the size
  // given, known before any pixel is made (the save-as dialog shows it);
  // empty for a step that keeps the size.
  PictureExtent (*sizeAfter)(PictureExtent before, const RecipeStep& step) = nullptr;
};

RecipeStep MakeStep(std::string_view transform, std::initializer_list<RecipeParameter> values);

// A parameter of a checked step, by name; a missing one is a programmer
// error (the recipe was checked against the rule first).
double StepValue(const RecipeStep& step, std::string_view name);
int StepInt(const RecipeStep& step, std::string_view name);

}  // namespace korvel
