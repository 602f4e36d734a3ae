// The development and the colour operation as steps.
#include "pages/develop/develop_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "pages/develop/colour_operations.h"

namespace korvel {
namespace {

// These names are written into each step by MakeStep and also listed in kDevelopTransforms below.
// A step and its transform pair up only while both use the same string.
constexpr std::string_view kAreaName = "develop.area";
constexpr std::string_view kColourName = "develop.colour";
constexpr int kLargestZoom = 4;
// CutArea reports progress after every 64 rows it fills.
constexpr int kProgressRows = 64;
constexpr std::uint8_t kWhiteByte = 255;

// Each parameter's inclusive bounds. picture_width is the width the area was chosen against, and
// AreaAtWidth divides by it. zoom is recorded with the step, but none of the code here reads it
// back.
constexpr std::array<ParameterRule, 6> kAreaParameters{{
    {"left", 0, kCanvasWidth - 1},
    {"top", 0, kCanvasHeight - 1},
    {"width", 1, kCanvasWidth},
    {"height", 1, kCanvasHeight},
    {"picture_width", 1, kMaxPictureSide},
    {"zoom", 1, kLargestZoom},
}};

constexpr std::array<ParameterRule, 1> kColourParameters{{
    {"operation", 0, kColourOperationCount - 1},
}};

// This checks the rectangle as a whole, which the per-parameter bounds cannot do. For example,
// left 900 and width 100 each pass their own bound, but 900 + 100 = 1000 > 960, so the step is
// refused. An empty string accepts the step.
std::string RefuseArea(const RecipeStep& step) {
  if (StepInt(step, "left") + StepInt(step, "width") > kCanvasWidth ||
      StepInt(step, "top") + StepInt(step, "height") > kCanvasHeight) {
    return "the area runs past the 960 x 672 canvas it was chosen on";
  }
  return {};
}

// Predicts the output size from the input width alone, without cutting. It uses the same
// AreaAtWidth mapping as CutArea, so the prediction and the cut agree.
PictureExtent SizeAfterArea(PictureExtent before, const RecipeStep& step) {
  const PictureArea area = AreaAtWidth(step, before.width);
  return {area.width, area.height};
}

// The area's rows, top first; what lies beyond the picture is white, as the
// canvas's margins are.
Result<Dib> CutArea(const Dib& upright, const RecipeStep& step, const WholePictureWork& work) {
  const PictureArea area = AreaAtWidth(step, upright.width);
  // Checked on the full-resolution area in 64 bits, because scaling can make it far larger than on
  // the canvas. For example, 240 canvas pixels chosen on a 960-wide picture become 2400 on a
  // 9600-wide one.
  if (static_cast<std::int64_t>(area.width) * area.height > kMaxPicturePixels ||
      area.width > kMaxPictureSide || area.height > kMaxPictureSide) {
    return Result<Dib>::Fail("the area would be " + std::to_string(area.width) + " x " +
                             std::to_string(area.height) + " pixels at full size, more than a " +
                             "picture may have");
  }
  Dib cut = Dib::Create(area.width, area.height);
  // from and to are the source columns that lie inside both the area and the picture. Columns of
  // the area past the picture's right edge are not copied and keep the white fill.
  const int from = std::clamp(area.left, 0, upright.width);
  const int to = std::clamp(area.left + area.width, 0, upright.width);
  for (int y = 0; y < area.height; ++y) {
    std::uint8_t* row = cut.ScreenRow(y);
    // Each row is whitened before the copy, so rows above or below the picture, and columns beyond
    // it, stay white.
    std::fill(row, row + static_cast<std::ptrdiff_t>(area.width) * 3, kWhiteByte);
    const int source = area.top + y;
    if (source >= 0 && source < upright.height && to > from) {
      std::copy(upright.ScreenRow(source) + static_cast<std::ptrdiff_t>(from) * 3,
                upright.ScreenRow(source) + static_cast<std::ptrdiff_t>(to) * 3,
                row + static_cast<std::ptrdiff_t>(from - area.left) * 3);
    }
    if (work.progress && (y + 1) % kProgressRows == 0) work.progress(y + 1, area.height);
  }
  // This last call reports completion even when the height is not a multiple of 64. When it is,
  // the report repeats: a height of 128 gives calls at 64, 128 and 128.
  if (work.progress) work.progress(area.height, area.height);
  return Result<Dib>::Ok(std::move(cut));
}

// The colour operation works in place on the band it is given.
void RunColour(const PlaneSetView& band, const RecipeStep& step) {
  ApplyColourOperation(band, StepInt(step, "operation"));
}

// The area entry changes the picture's size, so it has no in-place runner (nullptr) and instead
// has a refusal check, a whole-picture cut and a size prediction. The colour entry has only the
// in-place runner.
const StepTransform kDevelopTransforms[] = {
    {{kAreaName, kAreaParameters}, nullptr, RefuseArea, CutArea, SizeAfterArea},
    {{kColourName, kColourParameters}, RunColour},
};

}  // namespace

std::optional<RecipeStep> DevelopAreaStep(const PictureArea& area, PictureExtent shown, int zoom) {
  // An area equal to the whole shown picture produces no step, so a development that kept
  // everything adds nothing to the recipe.
  if (area == PictureArea{0, 0, shown.width, shown.height}) return std::nullopt;
  return MakeStep(kAreaName, {{"left", static_cast<double>(area.left)},
                              {"top", static_cast<double>(area.top)},
                              {"width", static_cast<double>(area.width)},
                              {"height", static_cast<double>(area.height)},
                              {"picture_width", static_cast<double>(shown.width)},
                              {"zoom", static_cast<double>(zoom)}});
}

RecipeStep DevelopColourStep(int operation) {
  return MakeStep(kColourName, {{"operation", static_cast<double>(operation)}});
}

PictureArea AreaAtWidth(const RecipeStep& step, int pictureWidth) {
  // For example, an area chosen on a picture 960 wide and applied to one 1920 wide gives scale 2,
  // so left 100 becomes 200.
  const double scale = static_cast<double>(pictureWidth) / StepValue(step, "picture_width");
  const auto at = [scale](int canvasPixels) {
    return static_cast<std::int64_t>(std::llround(canvasPixels * scale));
  };
  const int left = StepInt(step, "left");
  const int top = StepInt(step, "top");
  const std::int64_t x0 = at(left);
  const std::int64_t y0 = at(top);
  // The right and bottom edges are rounded on their own, and the size is the difference between
  // rounded edges. The max keeps at least one pixel: at scale 0.1, left 0 and width 4, both edges
  // round to 0, so x1 becomes x0 + 1.
  const std::int64_t x1 = std::max(at(left + StepInt(step, "width")), x0 + 1);
  const std::int64_t y1 = std::max(at(top + StepInt(step, "height")), y0 + 1);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0)};
}

std::span<const StepTransform> DevelopTransforms() {
  return kDevelopTransforms;
}

}  // namespace korvel
