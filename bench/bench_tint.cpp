// Times the Dyeing tint and the Dark change over the whole 960 x 672 canvas of
// a photo-like picture, and over a grey one, where every pixel's luminance is a
// whole number.
#include <benchmark/benchmark.h>

#include <memory>

#include "image/plane_view.h"
#include "image/planes.h"
#include "pages/dark/dark_change.h"
#include "pages/dyeing/dyeing_tint.h"
#include "tests/support/photo_like.h"

namespace korvel {
namespace {

std::unique_ptr<ImagePlanes> Picture(bool grey) {
  auto planes = std::make_unique<ImagePlanes>();
  testing::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  if (grey) {
    planes->work.blue = planes->work.green;
    planes->work.red = planes->work.green;
  }
  SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

// Each iteration restores the source first, as a paint in "only" mode does.
template <typename Transform>
void RunOnCanvas(benchmark::State& state, Transform transform) {
  auto planes = Picture(state.range(0) != 0);
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    transform(ViewOf(planes->work));
    benchmark::DoNotOptimize(planes->work.red[5000]);
  }
}

void BM_DyeingTint(benchmark::State& state) {
  DyeingState settings;
  settings.DyeColour = kDyeRed;
  settings.DyeBase = kDyeBaseFaint;
  settings.DyeArea = kDyeAreaMiddle;
  RunOnCanvas(state, [&](const PlaneSetView& view) { DyeingTint(view, settings); });
}

void BM_DarkChange(benchmark::State& state) {
  DarkState settings;
  settings.DarkType = kBrightenDarkestDarkenLightest;
  settings.DarkLevel = 3;
  RunOnCanvas(state, [&](const PlaneSetView& view) { DarkChange(view, settings); });
}

void BM_RestoreOnly(benchmark::State& state) {
  RunOnCanvas(state, [](const PlaneSetView&) {});
}

}  // namespace
}  // namespace korvel

// Argument 0: photo-like picture; 1: grey picture.
BENCHMARK(korvel::BM_DyeingTint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(korvel::BM_DarkChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(korvel::BM_RestoreOnly)->Arg(0)->Unit(benchmark::kMillisecond);
