// The Filter page's per-paint image work on a 960 x 672 photo-like picture:
// the light core and the colour power, alone and chained as a paint runs them.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "image/plane_view.h"
#include "image/planes.h"
#include "image/channel_stats.h"
#include "pages/filter/color_power.h"
#include "pages/filter/light_core.h"
#include "tests/support/photo_like.h"

namespace korvel {
namespace {

struct Canvas {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes);
  ChannelStats stats;

  Canvas() {
    testing::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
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

BENCHMARK(BM_LightCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorPower)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorPowerEachColour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterPaintImageWork)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
