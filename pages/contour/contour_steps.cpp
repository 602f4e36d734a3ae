// Limit area and scan as steps, with the range, the step and the colour type
// they were drawn with, and the width of the picture they were drawn on.
#include "pages/contour/contour_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "image/luminance.h"
#include "platform/picture_fit.h"

namespace korvel {
namespace {

constexpr std::string_view kLimitAreaName = "contour.limit_area";
constexpr std::string_view kScanName = "contour.scan";
constexpr int kProgressRows = 64;

// Scan takes the level drawn besides what limit area takes.
constexpr std::array<ParameterRule, 6> kScanParameters{{
    {"start", 0, 255},
    {"end", 0, kLargestRangeEnd},
    {"step", 1, kMaxDrawStep},
    {"colours", 1, kContourColourTypes},
    {"picture_width", 1, kMaxPictureSide},
    {"level", 0, 255},
}};
constexpr std::span<const ParameterRule> kLimitAreaParameters =
    std::span(kScanParameters).first(kScanParameters.size() - 1);

ContourState StateOf(const RecipeStep& step) {
  ContourState state;
  state.range.f = StepInt(step, "start");
  state.range.t = StepInt(step, "end");
  state.drawStep = StepInt(step, "step");
  state.colourType = StepInt(step, "colours");
  if (step.transform == kScanName) {
    state.operation = kContourScan;
    state.scanCounter = StepInt(step, "level") + 1;
  } else {
    state.operation = kContourLimitArea;
  }
  return state;
}

// The picture as the canvas showed it: reduced to the canvas picture's width
// by the very area averaging that fitted it there, or itself when it is no
// larger.
Dib AsOnTheCanvas(const Dib& upright, int canvasWidth) {
  if (canvasWidth >= upright.width) return upright;
  const auto height = static_cast<int>(std::max<long>(
      1, std::lround(static_cast<double>(upright.height) * canvasWidth / upright.width)));
  AreaReducer reducer({upright.width, upright.height},
                      {canvasWidth, std::min(height, upright.height)});
  for (int y = 0; y < upright.height; ++y) reducer.AddRow(upright.ScreenRow(y));
  return reducer.Finish();
}

// The canvas pixel whose square holds the centre of pixel i of n.
int OnTheCanvas(int i, int n, int canvasN) {
  return std::min(static_cast<int>((2 * static_cast<std::int64_t>(i) + 1) * canvasN / (2 * n)),
                  canvasN - 1);
}

// A pixel of the original is on a level when the canvas pixel that stands
// for it was: the lines are those the canvas showed, at the original's
// scale, and every pixel between them keeps its own detail.
Result<Dib> DrawLines(const Dib& upright, const RecipeStep& step, const WholePictureWork& work) {
  const ContourLevels levels = ContourLevelsOf(StateOf(step));
  const Dib canvas = AsOnTheCanvas(upright, StepInt(step, "picture_width"));
  std::vector<int> canvasColumn(static_cast<std::size_t>(upright.width));
  for (int x = 0; x < upright.width; ++x) {
    canvasColumn[x] = OnTheCanvas(x, upright.width, canvas.width);
  }
  Dib lined = upright;
  for (int y = 0; y < upright.height; ++y) {
    const std::uint8_t* shown = canvas.ScreenRow(OnTheCanvas(y, upright.height, canvas.height));
    std::uint8_t* row = lined.ScreenRow(y);
    for (int x = 0; x < upright.width; ++x) {
      const std::uint8_t* p = shown + canvasColumn[x] * 3;
      const auto gray = static_cast<std::size_t>(LuminanceClamped(p[2], p[1], p[0]));
      if (levels.on[gray]) std::copy_n(levels.bgr[gray].data(), 3, row + x * 3);
    }
    if (work.progress && (y + 1) % kProgressRows == 0) work.progress(y + 1, upright.height);
  }
  if (work.progress) work.progress(upright.height, upright.height);
  return Result<Dib>::Ok(std::move(lined));
}

const StepTransform kContourTransforms[] = {
    {{kLimitAreaName, kLimitAreaParameters}, nullptr, nullptr, DrawLines},
    {{kScanName, kScanParameters}, nullptr, nullptr, DrawLines},
};

}  // namespace

std::optional<RecipeStep> ContourStep(const ContourState& state, int pictureWidth) {
  const bool scan = state.operation == kContourScan && state.scanCounter >= 1;
  if (state.operation != kContourLimitArea && !scan) return std::nullopt;
  RecipeStep step = MakeStep(scan ? kScanName : kLimitAreaName,
                             {{"start", static_cast<double>(state.range.f)},
                              {"end", static_cast<double>(state.range.t)},
                              {"step", static_cast<double>(state.drawStep)},
                              {"colours", static_cast<double>(state.colourType)},
                              {"picture_width", static_cast<double>(pictureWidth)}});
  if (scan) step.parameters.push_back({"level", static_cast<double>(state.scanCounter - 1)});
  return step;
}

std::span<const StepTransform> ContourTransforms() {
  return kContourTransforms;
}

}  // namespace korvel
