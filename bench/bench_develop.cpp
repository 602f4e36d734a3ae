// Times the zoom-and-smooth development on a photo-like 960 x 672 picture:
// the whole fourfold development, the x1 copy back and the colour pass the
// Develop page runs at each paint with an operation selected.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "image/planes.h"
#include "pages/develop/colour_operations.h"
#include "pages/develop/zoom_development.h"
#include "tests/support/photo_like.h"

namespace korvel {
namespace {

struct Picture {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> loaded = std::vector<std::uint8_t>(kCanvasBytes);
  std::vector<std::uint8_t> bitmap = std::vector<std::uint8_t>(kCanvasBytes);

  Picture() {
    testing::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
    SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    StoreWorkToBitmap(*planes, loaded, kCanvasWidth, kCanvasHeight);
  }
  // Each development starts from the picture as a paint leaves it.
  void Reset() {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    bitmap = loaded;
  }
};

void BM_ZoomDevelopmentFourfold(benchmark::State& state) {
  Picture picture;
  const DevelopmentSettings settings{{360, 250, 240, 160}, 4, 672};
  for (auto _ : state) {
    state.PauseTiming();
    picture.Reset();
    state.ResumeTiming();
    ZoomDevelopment(*picture.planes, picture.bitmap, settings);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

void BM_ZoomDevelopmentCopyBack(benchmark::State& state) {
  Picture picture;
  const DevelopmentSettings settings{{0, 0, 960, 672}, 1, 672};
  for (auto _ : state) {
    state.PauseTiming();
    picture.Reset();
    state.ResumeTiming();
    ZoomDevelopment(*picture.planes, picture.bitmap, settings);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

// The stages of the fourfold development, each on its own.
void BM_StageLoadWorkFromBitmap(benchmark::State& state) {
  Picture picture;
  for (auto _ : state) {
    LoadWorkFromBitmap(*picture.planes, picture.loaded, kCanvasWidth, kCanvasHeight);
    benchmark::DoNotOptimize(picture.planes->work.blue[5000]);
  }
}

void BM_StageBlockEnlarge(benchmark::State& state) {
  Picture picture;
  for (auto _ : state) {
    BlockEnlarge(picture.planes->work, picture.bitmap, 240, 160, 4);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

void BM_StageBilinearEnlarge(benchmark::State& state) {
  Picture picture;
  for (auto _ : state) {
    BilinearEnlarge(picture.planes->work, picture.bitmap, 240, 160, 4);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

void BM_StageGridReinterpolate(benchmark::State& state) {
  Picture picture;
  for (auto _ : state) {
    GridReinterpolate(picture.planes->work, picture.bitmap, 2, 0, 0);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

void BM_ColourOperation(benchmark::State& state) {
  Picture picture;
  for (auto _ : state) {
    ColourOperation(ViewOf(std::as_const(picture.planes->work)), 12, picture.bitmap);
    benchmark::DoNotOptimize(picture.bitmap.data());
  }
}

BENCHMARK(BM_ZoomDevelopmentFourfold)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_ZoomDevelopmentCopyBack)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_StageLoadWorkFromBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBlockEnlarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBilinearEnlarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageGridReinterpolate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourOperation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace korvel
