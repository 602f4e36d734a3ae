// The Korvel Eye at full size: its layout scaled from the canvas picture's,
// the canvas pass's pixels to the byte where the picture needed no fitting,
// close to them averaged down where it did, the white frame scaled, and the
// step refused, naming itself, where its window cannot be made.
#include "pages/keye/keye_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "pages/keye/korvel_eye_full.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

using testing::TempFolder;

Dib PhotoLike(int width, int height, std::uint32_t seed = 7) {
  Dib dib = Dib::Create(width, height);
  sample::PhotoLikeScene scene(width, height, width / static_cast<double>(kCanvasWidth), seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      scene.Pixel(
          x, y, [&](int c, int v) { dib.ScreenRow(y)[x * 3 + c] = static_cast<std::uint8_t>(v); });
    }
  }
  return dib;
}

// Each block of ratio x ratio pixels averaged, as a photograph is fitted.
Dib AveragedDown(const Dib& full, int ratio) {
  Dib small = Dib::Create(full.width / ratio, full.height / ratio);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < ratio; ++dy)
          for (int dx = 0; dx < ratio; ++dx)
            sum += full.ScreenRow(y * ratio + dy)[(x * ratio + dx) * 3 + c];
        small.ScreenRow(y)[x * 3 + c] =
            static_cast<std::uint8_t>((sum + ratio * ratio / 2) / (ratio * ratio));
      }
    }
  }
  return small;
}

// The picture on the canvas as the window holds it: its size taken down to a
// multiple of 4, its last column and row whitened, the ground around it.
void PutOnCanvas(const Dib& picture, const KorvelEyeCanvas& canvas, PlaneSet& planes) {
  auto shownEnd = [](int side, int canvasSide) {
    const int shown = side / 4 * 4;
    return shown >= canvasSide ? canvasSide : std::max(shown - 1, 0);
  };
  const int width = shownEnd(picture.width, kCanvasWidth);
  const int height = shownEnd(picture.height, kCanvasHeight);
  for (int y = 0; y < kCanvasHeight; ++y) {
    for (int x = 0; x < kCanvasWidth; ++x) {
      const std::size_t at = static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth + x;
      for (int c = 0; c < 3; ++c) {
        planes.Channel(c)[at] =
            x < width && y < height ? picture.ScreenRow(y)[x * 3 + c] : canvas.ground[c];
      }
    }
  }
}

std::unique_ptr<ImagePlanes> CanvasPass(const Dib& picture, const KorvelEyeSettings& settings,
                                        const KorvelEyeCanvas& canvas) {
  auto planes = std::make_unique<ImagePlanes>();
  PutOnCanvas(picture, canvas, planes->work);
  KorvelEyePass(*planes, kCanvasWidth, kCanvasHeight, 16, settings, nullptr);
  return planes;
}

int CanvasValue(const PlaneSet& planes, int x, int y, int c) {
  return planes.Channel(c)[static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth + x];
}

KorvelEyeSettings Settings(int variant) {
  return {
      .variant = variant, .limitLevel = 2, .medianBlue = 96, .medianGreen = 120, .medianRed = 141};
}

TEST(KorvelEyeLayout, ScalesWindowGroundAndCanvasWithTheFitRatio) {
  const struct {
    int width, height;
    KorvelEyeCanvas canvas;
    int window, groundColumn, groundRow, extentWidth, extentHeight;
  } cases[] = {
      // Unfitted: the canvas's own layout, last column and row read as ground.
      {200, 120, {200, 120}, 16, 199, 119, 960, 672},
      // Not a multiple of 4: the canvas shows 200 columns less its last.
      {203, 122, {203, 122}, 16, 199, 119, 960, 672},
      // Fitted to the canvas width: no ground at the right, the frame there.
      {1920, 1280, {960, 640}, 32, 1920, 1278, 1920, 1344},
      // A camera's 4:3 fitted to 853 x 640: s = 4.69, n = 2 * round(37.5).
      {4000, 3000, {853, 640}, 76, 3991, 2995, 4502, 3150},
      // A BMP wider than the canvas: no ground across, nothing scaled.
      {1000, 600, {1000, 600}, 16, 1000, 599, 1000, 672},
      // A recipe on a smaller picture: the window stays at 16.
      {480, 320, {960, 640}, 16, 480, 319, 480, 336},
  };
  for (const auto& c : cases) {
    const KorvelEyeLayout layout = LayoutAtSize(c.width, c.height, c.canvas);
    const std::string at = std::to_string(c.width) + " x " + std::to_string(c.height);
    EXPECT_EQ(layout.window, c.window) << at;
    EXPECT_EQ(layout.groundColumn, c.groundColumn) << at;
    EXPECT_EQ(layout.groundRow, c.groundRow) << at;
    EXPECT_EQ(layout.extentWidth, c.extentWidth) << at;
    EXPECT_EQ(layout.extentHeight, c.extentHeight) << at;
  }
  // The page's own window keeps its weights exactly as they are.
  EXPECT_EQ(GainRatioOfWindow(16), 1.0);
}

// Pictures that needed no fitting, on one core and on two: every pixel of the
// picture is the canvas pass's, the frame and the ground at its edges included.
TEST(KorvelEyeAtSize, AnUnfittedPictureIsTheCanvasPassToTheByte) {
  const struct {
    int width, height;
    std::array<int, 3> ground;
  } pictures[] = {
      {200, 120, {255, 255, 255}},
      {203, 122, {250, 236, 201}},  // a ground tinted by the steps before
      {960, 672, {255, 255, 255}},  // the frame on every side
  };
  for (const auto& p : pictures) {
    const Dib picture = PhotoLike(p.width, p.height);
    const KorvelEyeCanvas canvas{p.width, p.height, p.ground};
    for (const int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
      const auto expected = CanvasPass(picture, Settings(variant), canvas);
      for (const int threads : {1, 2}) {
        WorkerPool pool(threads);
        const Dib got = KorvelEyeAtSize(picture, Settings(variant), canvas, pool, {});
        ASSERT_EQ(got.width, p.width);
        int differing = 0;
        for (int y = 0; y < p.height; ++y)
          for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 3; ++c)
              differing += got.ScreenRow(y)[x * 3 + c] != CanvasValue(expected->work, x, y, c);
        EXPECT_EQ(differing, 0) << p.width << " x " << p.height << ", variant " << variant << ", "
                                << threads << " threads";
      }
    }
  }
}

// A photograph fitted to a third of its size: the full size averaged back
// down stays close to the canvas pass over the fitted picture.
TEST(KorvelEyeAtSize, AFittedPictureAveragedDownIsCloseToTheCanvasPass) {
  constexpr int kRatio = 3;
  const Dib full = PhotoLike(300 * kRatio, 200 * kRatio);
  const Dib fitted = AveragedDown(full, kRatio);
  const KorvelEyeCanvas canvas{fitted.width, fitted.height};
  WorkerPool pool(2);
  for (const int variant : {kKorvelEyeLight, kKorvelEyeBoth, kKorvelEyeDark}) {
    const auto expected = CanvasPass(fitted, Settings(variant), canvas);
    const Dib made =
        AveragedDown(KorvelEyeAtSize(full, Settings(variant), canvas, pool, {}), kRatio);
    double difference[3] = {0, 0, 0};
    // The canvas's whitened last column and row left out.
    for (int y = 0; y < fitted.height - 1; ++y)
      for (int x = 0; x < fitted.width - 1; ++x)
        for (int c = 0; c < 3; ++c)
          difference[c] +=
              std::abs(made.ScreenRow(y)[x * 3 + c] - CanvasValue(expected->work, x, y, c));
    for (int c = 0; c < 3; ++c) {
      const double mean = difference[c] / ((fitted.width - 1) * (fitted.height - 1));
      EXPECT_LE(mean, 1.5) << "variant " << variant << ", channel " << c;
    }
  }
}

// Fitted at s = 2 to the canvas's width: the frame is twice the canvas's,
// 17 columns at the left, 16 rows at the top and 16 columns at the right.
TEST(KorvelEyeAtSize, TheWhiteFrameScalesWithTheWindow) {
  Dib grey = Dib::Create(1920, 120);
  std::fill(grey.bytes.begin(), grey.bytes.end(), std::uint8_t{40});
  WorkerPool pool(2);
  const Dib got = KorvelEyeAtSize(grey, Settings(kKorvelEyeLight), {960, 60}, pool, {});
  auto white = [&](int x, int y) {
    const std::uint8_t* p = got.ScreenRow(y) + x * 3;
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
  };
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 1920; ++x) {
      const bool frame = y < 16 || x <= 16 || x >= 1920 - 16;
      ASSERT_EQ(white(x, y), frame) << x << ", " << y;
    }
  }
  // Inside, a uniform grey far from the ground lightens as on the canvas: the
  // wider window amplifies no more than the page's.
  EXPECT_EQ(got.ScreenRow(30)[960 * 3], 46);
}

TEST(KeyeStep, AWindowThatCannotBeMadeIsRefusedNamingTheStep) {
  TempFolder folder;
  const std::filesystem::path input = folder / "photo.png";
  testing::WriteBytes(input.string(), testing::EncodeRgbPng(1000, 20, [](int x, int y) {
                        return Rgb(x % 256, y * 9, 90);
                      }));
  struct Case {
    int width;
    const char* said;
  };
  const Case cases[] = {
      {0, "step 1: parameter 'width' out of range"},
      {3, "keye.pass: the picture is 333.3 times as wide as the 3 pixels the pass ran on"},
  };
  for (const Case& c : cases) {
    KorvelEyeSettings settings;
    RecipeStep step = KorvelEyeStep(settings, {c.width, 2});
    const std::filesystem::path output = folder / "out.png";
    const Result<void> written = ExportPhotoFile(input, {{step}}, output, {});
    ASSERT_FALSE(written.ok()) << c.said;
    EXPECT_NE(written.error().find(c.said), std::string::npos) << written.error();
    EXPECT_FALSE(std::filesystem::exists(output)) << c.said;
  }
}

}  // namespace
}  // namespace korvel
