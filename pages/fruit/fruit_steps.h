// The Fruit composition as a recipe step, with the channel points it read
// from the canvas, so that every pixel of the original is composed as the
// canvas was.
#pragma once

#include <span>

#include "image/channel_stats.h"
#include "image/recipe_transform.h"
#include "pages/fruit/fruit_state.h"

namespace korvel {

// fruit.apricot for the apricot type, fruit.null for the null type.
RecipeStep FruitStep(const FruitPageState& settings, const ChannelStats& stats);

std::span<const StepTransform> FruitTransforms();

}  // namespace korvel
