// Feeds arbitrary bytes to the recipe reader: any input must give a recipe
// that is written back to a text reading as the same recipe, or a refusal
// that names its line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "image/recipe.h"

namespace {

constexpr korvel::ParameterRule kCore[] = {{"start", 0, 255}, {"end", 0, 255}};
constexpr korvel::ParameterRule kMean[] = {{"mean", -1000, 1000, false}, {"n", -5, 5}};
constexpr korvel::TransformRule kRules[] = {
    {"filter.light_core", kCore}, {"test.mean", kMean}, {"test.plain", {}}};

bool Same(const korvel::Recipe& a, const korvel::Recipe& b) {
  if (a.steps.size() != b.steps.size()) return false;
  for (std::size_t i = 0; i < a.steps.size(); ++i) {
    const auto &x = a.steps[i], &y = b.steps[i];
    if (x.transform != y.transform || x.parameters.size() != y.parameters.size()) return false;
    for (std::size_t j = 0; j < x.parameters.size(); ++j) {
      if (x.parameters[j].name != y.parameters[j].name ||
          x.parameters[j].value != y.parameters[j].value ||
          std::signbit(x.parameters[j].value) != std::signbit(y.parameters[j].value)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const korvel::Result<korvel::Recipe> recipe = korvel::ParseRecipe(text, kRules);
  if (!recipe.ok()) {
    const bool named = recipe.error().starts_with("line ") || size > korvel::kMaxRecipeBytes;
    if (!named) __builtin_trap();
    return 0;
  }
  const korvel::Result<korvel::Recipe> back =
      korvel::ParseRecipe(korvel::RecipeText(recipe.value()), kRules);
  if (!back.ok() || !Same(back.value(), recipe.value())) __builtin_trap();
  return 0;
}
