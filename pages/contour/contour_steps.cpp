// Limit area and scan as steps, with the range, the step and the colour
// type they were drawn with.
#include "pages/contour/contour_steps.h"

#include <array>

namespace korvel {
namespace {

constexpr std::string_view kLimitAreaName = "contour.limit_area";
constexpr std::string_view kScanName = "contour.scan";

constexpr std::array<ParameterRule, 4> kLimitAreaParameters{{
    {"start", 0, 255},
    {"end", 0, kLargestRangeEnd},
    {"step", 1, kMaxDrawStep},
    {"colours", 1, kContourColourTypes},
}};

constexpr std::array<ParameterRule, 5> kScanParameters{{
    {"start", 0, 255},
    {"end", 0, kLargestRangeEnd},
    {"step", 1, kMaxDrawStep},
    {"colours", 1, kContourColourTypes},
    {"level", 0, 255},
}};

ContourState StateOf(const RecipeStep& step, int operation) {
  ContourState state;
  state.range.f = StepInt(step, "start");
  state.range.t = StepInt(step, "end");
  state.drawStep = StepInt(step, "step");
  state.colourType = StepInt(step, "colours");
  state.operation = operation;
  return state;
}

void RunLimitArea(const PlaneSetView& band, const RecipeStep& step) {
  DrawContourLines(band, StateOf(step, kContourLimitArea));
}

void RunScan(const PlaneSetView& band, const RecipeStep& step) {
  ContourState state = StateOf(step, kContourScan);
  state.scanCounter = StepInt(step, "level") + 1;
  DrawContourLines(band, state);
}

const StepTransform kContourTransforms[] = {
    {{kLimitAreaName, kLimitAreaParameters}, RunLimitArea},
    {{kScanName, kScanParameters}, RunScan},
};

}  // namespace

std::optional<RecipeStep> ContourStep(const ContourState& state) {
  const bool scan = state.operation == kContourScan && state.scanCounter >= 1;
  if (state.operation != kContourLimitArea && !scan) return std::nullopt;
  RecipeStep step = MakeStep(scan ? kScanName : kLimitAreaName,
                             {{"start", static_cast<double>(state.range.f)},
                              {"end", static_cast<double>(state.range.t)},
                              {"step", static_cast<double>(state.drawStep)},
                              {"colours", static_cast<double>(state.colourType)}});
  if (scan) step.parameters.push_back({"level", static_cast<double>(state.scanCounter - 1)});
  return step;
}

std::span<const StepTransform> ContourTransforms() {
  return kContourTransforms;
}

}  // namespace korvel
