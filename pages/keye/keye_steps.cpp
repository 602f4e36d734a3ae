// keye.pass: the variant, the medians and limiting level it read, the size
// of the picture it ran on (which scales its window at any other size) and
// the canvas colour around that picture.
#include "pages/keye/keye_steps.h"

#include <array>
#include <cstdio>
#include <string>

#include "image/canvas_picture.h"
#include "pages/keye/korvel_eye_kernel.h"

namespace korvel {
namespace {

constexpr std::array<ParameterRule, 10> kPassParameters{{
    {"variant", kKorvelEyeBoth, kKorvelEyeDark},
    {"median_blue", 0, 255},
    {"median_green", 0, 255},
    {"median_red", 0, 255},
    {"limit", 2, 2},
    {"width", 1, 65535},
    {"height", 1, 65535},
    {"ground_blue", 0, 255},
    {"ground_green", 0, 255},
    {"ground_red", 0, 255},
}};

// The last pixel a pass computes, at the canvas's bottom-right corner inside
// its frame: ground whenever the picture leaves any, and far enough from the
// picture that an earlier pass's glow along its edges does not reach it.
constexpr int kGroundColumn = kCanvasWidth - 9;
constexpr int kGroundRow = 9;  // plane rows count from the bottom

// Whether the canvas shows ground at that pixel around a picture of this
// size: the canvas takes the size down to a multiple of 4 and whitens the
// picture's last column and row.
bool GroundAtProbe(int pictureWidth, int pictureHeight) {
  auto shownEnd = [](int side, int canvasSide) {
    const int shown = side / 4 * 4;
    return shown >= canvasSide ? canvasSide : shown - 1;
  };
  const int screenRow = kCanvasHeight - 1 - kGroundRow;
  return kGroundColumn >= shownEnd(pictureWidth, kCanvasWidth) ||
         screenRow >= shownEnd(pictureHeight, kCanvasHeight);
}

KorvelEyeSettings SettingsOf(const RecipeStep& step) {
  KorvelEyeSettings settings;
  settings.variant = StepInt(step, "variant");
  settings.limitLevel = StepInt(step, "limit");
  settings.medianBlue = StepInt(step, "median_blue");
  settings.medianGreen = StepInt(step, "median_green");
  settings.medianRed = StepInt(step, "median_red");
  return settings;
}

KorvelEyeCanvas CanvasOf(const RecipeStep& step) {
  return {
      StepInt(step, "width"),
      StepInt(step, "height"),
      {StepInt(step, "ground_blue"), StepInt(step, "ground_green"), StepInt(step, "ground_red")}};
}

std::string WindowTooWide(const KorvelEyeCanvas& canvas, const KorvelEyeLayout& layout) {
  char text[200];
  std::snprintf(text, sizeof text,
                "the picture is %.1f times as wide as the %d pixels the pass ran on: its window "
                "would be %d pixels, more than %d",
                layout.ratio, canvas.pictureWidth, layout.window, kMaxKorvelEyeWindow);
  return text;
}

Result<Dib> RunPass(const Dib& upright, const RecipeStep& step, const WholePictureWork& work) {
  const KorvelEyeCanvas canvas = CanvasOf(step);
  const KorvelEyeLayout layout = LayoutAtSize(upright.width, upright.height, canvas);
  if (layout.window > kMaxKorvelEyeWindow) {
    return Result<Dib>::Fail(WindowTooWide(canvas, layout));
  }
  return Result<Dib>::Ok(
      KorvelEyeAtSize(upright, SettingsOf(step), canvas, work.workers, work.progress));
}

const StepTransform kKeyeTransforms[] = {
    {{"keye.pass", kPassParameters}, nullptr, nullptr, RunPass},
};

}  // namespace

KorvelEyeCanvas CanvasOfPass(const ImagePlanes& planes) {
  KorvelEyeCanvas canvas;
  // After a development the canvas shows the developed area, enlarged: the
  // window's reach on the original follows the picture as shown.
  if (const History& history = planes.histories.work) {
    const PictureExtent shown = CanvasPictureOf(*history);
    canvas.pictureWidth = shown.width;
    canvas.pictureHeight = shown.height;
  }
  if (GroundAtProbe(canvas.pictureWidth, canvas.pictureHeight)) {
    const std::size_t probe = static_cast<std::size_t>(kGroundRow) * kCanvasWidth + kGroundColumn;
    for (int c = 0; c < 3; ++c) canvas.ground[c] = planes.work.Channel(c)[probe] & 0xff;
  }
  return canvas;
}

RecipeStep KorvelEyeStep(const KorvelEyeSettings& settings, const KorvelEyeCanvas& canvas) {
  auto number = [](int value) { return static_cast<double>(value); };
  return MakeStep("keye.pass", {{"variant", number(settings.variant)},
                                {"median_blue", number(settings.medianBlue)},
                                {"median_green", number(settings.medianGreen)},
                                {"median_red", number(settings.medianRed)},
                                {"limit", number(settings.limitLevel)},
                                {"width", number(canvas.pictureWidth)},
                                {"height", number(canvas.pictureHeight)},
                                {"ground_blue", number(canvas.ground[0])},
                                {"ground_green", number(canvas.ground[1])},
                                {"ground_red", number(canvas.ground[2])}});
}

std::span<const StepTransform> KeyeTransforms() {
  return kKeyeTransforms;
}

}  // namespace korvel
