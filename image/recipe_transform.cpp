// Steps as the pages make and read them.
#include "image/recipe_transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/expect.h"

namespace korvel {

// The step holds its own copies of the transform name and of each parameter, kept in the order
// given.
RecipeStep MakeStep(std::string_view transform, std::initializer_list<RecipeParameter> values) {
  return {std::string(transform), std::vector<RecipeParameter>(values)};
}

// A linear search by exact name: if a name occurs twice, the first one is found.
double StepValue(const RecipeStep& step, std::string_view name) {
  const auto found = std::find_if(step.parameters.begin(), step.parameters.end(),
                                  [&](const RecipeParameter& p) { return p.name == name; });
  KORVEL_EXPECT(found != step.parameters.end(), "a checked step names every parameter");
  // If execution goes on past a failed expectation, a missing name reads as 0.0.
  return found != step.parameters.end() ? found->value : 0.0;
}

int StepInt(const RecipeStep& step, std::string_view name) {
  // Rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(StepValue(step, name)));
}

}  // namespace korvel
