// Times the Develop page's first paint (the whole fourfold development) and
// a Map page paint on the headless window, for a 960 x 672 photo-like
// picture reloaded from disk at every paint; then the development, the x1
// copy back and the colour pass on their own, and the development's stages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "image/planes.h"
#include "pages/develop/colour_operations.h"
#include "pages/develop/zoom_development.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

// One picture file for the whole run; its folder takes the keep files.
const std::string& PicturePath() {
  static const std::string path = bench::WritePhotoFile("korvel-bench-develop");
  return path;
}

// The application on the Map page with the area in the middle of the picture.
struct MapSession : bench::HeadlessSession {
  MapSession() : HeadlessSession(PicturePath()) {
    Click(310, 16);
    Click(580, 368);
  }
};

void BM_MapPagePaint(benchmark::State& state) {
  MapSession session;
  for (auto _ : state) session.host.Expose();
}

// The press on "act" enters the page (and keeps the image as slot 2); the
// release paints it, which develops. The way back to the Map page is not
// timed.
void BM_DevelopPageFirstPaint(benchmark::State& state) {
  MapSession session;
  for (auto _ : state) {
    state.PauseTiming();
    session.host.Deliver({MessageKind::LeftButtonDown, 50, 336});
    state.ResumeTiming();
    session.host.Deliver({MessageKind::LeftButtonUp, 50, 336});
    state.PauseTiming();
    session.Click(310, 16);
    state.ResumeTiming();
  }
}

void BM_DevelopPagePaintWithOperation(benchmark::State& state) {
  MapSession session;
  session.Click(50, 336);
  session.Click(50, 148);
  for (auto _ : state) session.host.Expose();
}

struct Picture {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> loaded = std::vector<std::uint8_t>(kCanvasBytes);
  std::vector<std::uint8_t> bitmap = std::vector<std::uint8_t>(kCanvasBytes);

  Picture() {
    sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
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

#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_DevelopPageFirstPaint)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_MapPagePaint)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_DevelopPagePaintWithOperation)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_ZoomDevelopmentFourfold)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_ZoomDevelopmentCopyBack)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageLoadWorkFromBitmap)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageBlockEnlarge)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageBilinearEnlarge)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageGridReinterpolate)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_ColourOperation)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace
}  // namespace korvel
