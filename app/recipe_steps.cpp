// One list of the pages' transforms; the check of a recipe's steps against it.
#include "app/recipe_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/photo_export.h"
#include "pages/add/add_steps.h"
#include "pages/contour/contour_steps.h"
#include "pages/dark/dark_steps.h"
#include "pages/develop/develop_steps.h"
#include "pages/dyeing/dyeing_steps.h"
#include "pages/filter/filter_steps.h"
#include "pages/fruit/fruit_steps.h"
#include "pages/keye/keye_steps.h"
#include "platform/expect.h"

namespace korvel {
namespace {

// The pages' lists are appended in this fixed order, which becomes the order of StepTransforms and
// KnownTransforms; for a name listed twice BindRecipe takes the first.
std::vector<StepTransform> AllTransforms() {
  std::vector<StepTransform> all;
  for (const auto pageTransforms :
       {FilterTransforms(), FruitTransforms(), DyeingTransforms(), DarkTransforms(),
        KeyeTransforms(), DevelopTransforms(), ContourTransforms(), AddTransforms()}) {
    all.insert(all.end(), pageTransforms.begin(), pageTransforms.end());
  }
  return all;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Why one parameter of the step breaks its rule, or an empty text.
std::string ParameterRefusal(const RecipeStep& step, const ParameterRule& rule) {
  // Counting first means StepValue below only ever reads a name given exactly once.
  const auto named = std::count_if(step.parameters.begin(), step.parameters.end(),
                                   [&](const RecipeParameter& p) { return p.name == rule.name; });
  if (named == 0) return "missing parameter " + Quoted(rule.name);
  if (named > 1) return "parameter " + Quoted(rule.name) + " given twice";
  const double value = StepValue(step, rule.name);
  // Written as a negation so that a NaN, which fails every comparison, counts as out of range.
  if (!(value >= rule.min && value <= rule.max)) {
    return "parameter " + Quoted(rule.name) + " out of range";
  }
  // Checked after the range, so 2.5 for a 1..3 whole-number rule gives "must be a whole number".
  if (rule.whole && value != std::floor(value)) {
    return "parameter " + Quoted(rule.name) + " must be a whole number";
  }
  return {};
}

// The first refusal wins: unknown names, then each rule in its listed order, then the transform's
// own check, which runs only once every rule has passed.
std::string StepRefusal(const StepTransform& transform, const RecipeStep& step) {
  for (const RecipeParameter& given : step.parameters) {
    const auto& rules = transform.rule.parameters;
    if (std::none_of(rules.begin(), rules.end(),
                     [&](const ParameterRule& r) { return r.name == given.name; })) {
      return "unknown parameter " + Quoted(given.name);
    }
  }
  for (const ParameterRule& rule : transform.rule.parameters) {
    std::string refusal = ParameterRefusal(step, rule);
    if (!refusal.empty()) return refusal;
  }
  return transform.refuse != nullptr ? transform.refuse(step) : std::string();
}

}  // namespace

// Built once on the first call; the function-local static makes that initialisation thread-safe,
// and the span stays valid for the whole run.
std::span<const StepTransform> StepTransforms() {
  static const std::vector<StepTransform> transforms = AllTransforms();
  return transforms;
}

// The rules are copied from StepTransforms in the same order, so both lists agree row for row.
std::span<const TransformRule> KnownTransforms() {
  static const std::vector<TransformRule> rules = [] {
    std::vector<TransformRule> all;
    for (const StepTransform& transform : StepTransforms()) all.push_back(transform.rule);
    return all;
  }();
  return rules;
}

// Stops at the first bad step, numbering steps from 1, e.g. "step 2: unknown transform 'x'"; each
// bound step points into StepTransforms' static vector, which outlives it.
Result<std::vector<BoundStep>> BindRecipe(const Recipe& recipe) {
  using Bound = Result<std::vector<BoundStep>>;
  std::vector<BoundStep> bound;
  const std::span<const StepTransform> known = StepTransforms();
  for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
    const RecipeStep& step = recipe.steps[i];
    const std::string place = "step " + std::to_string(i + 1) + ": ";
    const auto found = std::find_if(known.begin(), known.end(), [&](const StepTransform& t) {
      return t.rule.name == step.transform;
    });
    if (found == known.end())
      return Bound::Fail(place + "unknown transform " + Quoted(step.transform));
    const std::string refusal = StepRefusal(*found, step);
    if (!refusal.empty()) return Bound::Fail(place + refusal);
    bound.push_back({&*found, step});
  }
  return Bound::Ok(std::move(bound));
}

// Every step runs in recipe order over the same band, each seeing the previous step's output.
void RunSteps(std::span<const BoundStep> steps, const PlaneSetView& band) {
  for (const BoundStep& bound : steps) {
    // A transform with no run works only on the whole picture; such recipes must take the
    // whole-decode path, and this check stops one that reaches a band.
    KORVEL_EXPECT(bound.transform->run != nullptr, "a whole-picture step reached a band");
    bound.transform->run(band, bound.step);
  }
}

}  // namespace korvel
