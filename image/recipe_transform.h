// One transform a recipe may name, as the page that owns it runs it over a
// band of rows of any picture: the step the page records when it applies it
// on the canvas holds every value it took, so the band needs nothing else.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "image/plane_view.h"
#include "image/recipe.h"

namespace korvel {

struct StepTransform {
  TransformRule rule;
  // Changes every pixel of the band in place. Only per-pixel transforms are
  // named here, so a band is as good as the whole picture.
  void (*run)(const PlaneSetView& band, const RecipeStep& step);
  // Why a step whose numbers are each in range still cannot run (a light
  // core whose end is not above its start), or an empty text; none when
  // every such step runs.
  std::string (*refuse)(const RecipeStep& step) = nullptr;
};

RecipeStep MakeStep(std::string_view transform, std::initializer_list<RecipeParameter> values);

// A parameter of a checked step, by name; a missing one is a programmer
// error (the recipe was checked against the rule first).
double StepValue(const RecipeStep& step, std::string_view name);
int StepInt(const RecipeStep& step, std::string_view name);

}  // namespace korvel
