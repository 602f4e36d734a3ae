// The Gamon display of a 960 x 672 photo-like picture: the whole composition
// at x1 and x2, and its counting and graph stages on their own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "pages/gamon/gamon_display.h"
#include "pages/gamon/gamon_graphs.h"
#include "tests/support/photo_like.h"

namespace korvel {
namespace {

struct Fixture {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::unique_ptr<GamonTables> tables = std::make_unique<GamonTables>();
  std::vector<std::uint8_t> canvas = std::vector<std::uint8_t>(kCanvasBytes);
  ViewArea area;
  int fineMove = 0;

  Fixture() { testing::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight); }
  ConstPlaneSetView Whole() const { return ViewOf(static_cast<const PlaneSet&>(planes->work)); }
};

void BM_GamonComposeAtOne(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    ComposeGamonDisplay(*f.planes, f.canvas, *f.tables, f.area, f.fineMove,
                        {1, kCanvasWidth, kCanvasHeight}, GamonState{});
    benchmark::DoNotOptimize(f.canvas.data());
  }
}

void BM_GamonComposeAtTwo(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    ComposeGamonDisplay(*f.planes, f.canvas, *f.tables, f.area, f.fineMove,
                        {2, kCanvasWidth, kCanvasHeight}, GamonState{});
    benchmark::DoNotOptimize(f.canvas.data());
  }
}

void BM_GamonCountsWholeCanvas(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    CountGamon(f.tables->counts, f.Whole());
    benchmark::DoNotOptimize(f.tables->counts.red[0].data());
  }
}

void BM_ChannelHistogramsWholeCanvas(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    CountChannelHistograms(f.tables->histograms, f.Whole());
    benchmark::DoNotOptimize(f.tables->histograms.gray.data());
  }
}

void BM_GamonGraphsDraw(benchmark::State& state) {
  Fixture f;
  CountGamon(f.tables->counts, f.Whole());
  CountChannelHistograms(f.tables->histograms, f.Whole());
  const int scale = HistogramScale(f.tables->histograms);
  for (auto _ : state) {
    DrawGamonGraph(f.canvas, f.tables->counts, 4.0);
    DrawEachColourGraph(f.canvas, f.tables->histograms, scale, GamonState{});
    DrawAllColourGraph(f.canvas, f.tables->histograms, scale, 1.0);
    benchmark::DoNotOptimize(f.canvas.data());
  }
}

BENCHMARK(BM_GamonComposeAtOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamonComposeAtTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamonCountsWholeCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelHistogramsWholeCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GamonGraphsDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
