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

// The edges of the original's pixels that one canvas pixel stands for, along
// one side: canvas pixel i covers [edges[i], edges[i + 1]). With the original
// no larger than the canvas picture each pixel stands for itself.
std::vector<int> FootprintEdges(int length, double scale) {
  std::vector<int> edges{0};
  if (scale <= 1) {
    for (int i = 1; i <= length; ++i) edges.push_back(i);
    return edges;
  }
  while (edges.back() < length) {
    const auto next = static_cast<int>(std::floor(static_cast<double>(edges.size()) * scale));
    edges.push_back(std::min(std::max(next, edges.back() + 1), length));
  }
  return edges;
}

// The mean gray of a block, each channel's mean rounded as the canvas's
// fitting rounds it.
int BlockGray(const Dib& upright, int x0, int x1, int y0, int y1) {
  std::uint64_t sums[3] = {0, 0, 0};
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = upright.ScreenRow(y);
    for (int x = x0; x < x1; ++x) {
      for (int c = 0; c < 3; ++c) sums[c] += row[x * 3 + c];
    }
  }
  const auto count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
  int mean[3];
  for (int c = 0; c < 3; ++c) mean[c] = static_cast<int>((sums[c] + count / 2) / count);
  return LuminanceClamped(mean[2], mean[1], mean[0]);
}

// Each block of the original that one canvas pixel stands for is on a level
// when its mean is, as that canvas pixel was: its pixels then take the
// level's colour. The lines are those of the canvas, at the original's scale;
// every pixel between them keeps its own detail.
Result<Dib> DrawLines(const Dib& upright, const RecipeStep& step, const WholePictureWork& work) {
  const ContourLevels levels = ContourLevelsOf(StateOf(step));
  const double scale = upright.width / StepValue(step, "picture_width");
  const std::vector<int> columns = FootprintEdges(upright.width, scale);
  const std::vector<int> rows = FootprintEdges(upright.height, scale);
  Dib lined = upright;
  const int blockRows = static_cast<int>(rows.size()) - 1;
  for (int j = 0; j < blockRows; ++j) {
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
      const auto gray = static_cast<std::size_t>(
          BlockGray(upright, columns[i], columns[i + 1], rows[j], rows[j + 1]));
      if (!levels.on[gray]) continue;
      for (int y = rows[j]; y < rows[j + 1]; ++y) {
        std::uint8_t* row = lined.ScreenRow(y);
        for (int x = columns[i]; x < columns[i + 1]; ++x) {
          std::copy_n(levels.bgr[gray].data(), 3, row + x * 3);
        }
      }
    }
    if (work.progress) work.progress(j + 1, blockRows);
  }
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
