// A look as data: the steps that made a picture from its opened file, each a
// named transform with named numbers, and the text file that carries them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

// One named number of a step. Most are whole; values read from the canvas
// (a channel's mean, say) may carry a fraction, and are written so that they
// read back to the same double.
struct RecipeParameter {
  std::string name;
  double value = 0;
};

// One transform applied to a picture, as a recipe line names it:
// `filter.light_core start=54 end=177`.
struct RecipeStep {
  std::string transform;
  std::vector<RecipeParameter> parameters;
};

struct Recipe {
  std::vector<RecipeStep> steps;
};

// What a transform takes, so that a recipe is checked whole before any
// picture is touched.
struct ParameterRule {
  std::string_view name;
  double min = 0;
  double max = 0;
  bool whole = true;
};

struct TransformRule {
  std::string_view name;
  std::span<const ParameterRule> parameters;
};

// The first line of every recipe file: the format's name, a space, its
// version ("korvel-recipe 1").
inline constexpr std::string_view kRecipeFormatName = "korvel-recipe";
inline constexpr int kRecipeFormatVersion = 1;

// A recipe is a few lines written by the program or by hand; anything far
// larger is not a recipe, and is refused before it is read.
inline constexpr std::size_t kMaxRecipeBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxRecipeLineBytes = 4096;

// Reads a recipe's text against the transforms this program knows. A refusal
// names the line and the reason ("line 3: unknown transform 'filter.glow'").
Result<Recipe> ParseRecipe(std::string_view text, std::span<const TransformRule> known);

// The text of a recipe, first line included; ParseRecipe reads it back equal.
std::string RecipeText(const Recipe& recipe);

}  // namespace korvel
