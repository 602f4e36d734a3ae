// The Filter page's per-paint image work on a 960 x 672 photo-like picture:
// the light core and the colour power, alone and chained as a paint runs
// them, and whole paints of the page on the headless window.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "image/channel_stats.h"
#include "image/plane_view.h"
#include "image/planes.h"
#include "pages/filter/color_power.h"
#include "pages/filter/light_core.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

struct Canvas {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes);
  ChannelStats stats;

  Canvas() {
    sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
    SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  }
  PlaneSetView Work() { return ViewOf(planes->work); }
};

void BM_LightCore(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    LightCore(canvas.Work(), 40, 200);
    benchmark::DoNotOptimize(canvas.planes->work.red[5000]);
  }
}

void BM_ColorPower(benchmark::State& state) {
  Canvas canvas;
  const int power = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ColorPower(canvas.Work(), {power, power, power});
    benchmark::DoNotOptimize(canvas.planes->work.red[5000]);
  }
}

void BM_ColorPowerEachColour(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    ColorPower(canvas.Work(), {300, 100, 50});
    benchmark::DoNotOptimize(canvas.planes->work.red[5000]);
  }
}

// A paint's image steps with both transforms on: restore from the snapshot,
// store, light core, statistics, colour power, store again.
void BM_FilterPaintImageWork(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    RestoreWorkPlanes(*canvas.planes, kCanvasWidth, kCanvasHeight);
    StoreWorkToBitmap(*canvas.planes, canvas.bytes, kCanvasWidth, kCanvasHeight);
    LightCore(canvas.Work(), 30, 220);
    RefreshChannelStats(canvas.stats, canvas.planes->work, kCanvasWidth, kCanvasHeight);
    ColorPower(canvas.Work(), {200, 200, 200});
    StoreWorkToBitmap(*canvas.planes, canvas.bytes, kCanvasWidth, kCanvasHeight);
    benchmark::DoNotOptimize(canvas.bytes.data());
  }
}

// One picture file for the whole run.
const std::string& PicturePath() {
  static const std::string path = bench::WritePhotoFile("korvel-bench-filter");
  return path;
}

struct Session : bench::HeadlessSession {
  Session() : HeadlessSession(PicturePath()) {}
};

// Whole paints of the Filter page: reload, re-render from the snapshot,
// statistics, controls, tab row and comments.
void BM_FilterPagePaint(benchmark::State& state) {
  Session session;
  session.Click(190, 16);  // the Filter tab
  if (state.range(0) == 1) {
    session.Click(15, 117);  // light core on, from 8
    session.Click(70, 457);  // colour power on at 400
  }
  for (auto _ : state) session.host.Expose();
}

#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_FilterPagePaint)->Arg(0)->Arg(1)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_LightCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorPower)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorPowerEachColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterPaintImageWork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
