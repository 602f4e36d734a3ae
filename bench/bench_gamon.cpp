// The Gamon page on a 960 x 672 photo-like picture: whole paints on the
// headless window at x1 and x2, the composition alone, and its counting and
// graph stages.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "pages/gamon/gamon_display.h"
#include "pages/gamon/gamon_graphs.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

struct Fixture {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::unique_ptr<GamonTables> tables = std::make_unique<GamonTables>();
  std::vector<std::uint8_t> canvas = std::vector<std::uint8_t>(kCanvasBytes);
  ViewArea area;
  FineMove fineMove = FineMove::None;

  Fixture() { sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight); }
  // Casting to const PlaneSet& picks the const overload of ViewOf, so the counting benchmarks get
  // a read-only view of the whole work picture.
  ConstPlaneSetView Whole() const { return ViewOf(static_cast<const PlaneSet&>(planes->work)); }
};

// One picture file for the whole run; its folder takes the keep files.
const std::string& PicturePath() {
  // Written once on the first call and shared by both paint benchmarks, so the picture file is
  // made only once per run.
  static const std::string path = bench::WritePhotoFile("korvel-bench-gamon");
  return path;
}

// Each session starts on the Gamon page, so the paint benchmarks time that page and not the page
// it was entered from.
struct Session : bench::HeadlessSession {
  Session() : HeadlessSession(PicturePath()) { Click(730, 16); }  // the Gamon tab
};

// The whole paint: reload, composition, showing, labels and tabs.
void BM_GamonPagePaintAtOne(benchmark::State& state) {
  Session session;
  session.Click(70, 45);  // x1: the whole picture is counted
  for (auto _ : state) session.host.Expose();
}

// Paints the page as it is entered, without the x1 click that BM_GamonPagePaintAtOne makes first.
void BM_GamonPagePaintAtTwo(benchmark::State& state) {
  Session session;
  for (auto _ : state) session.host.Expose();
}

void BM_GamonComposeAtOne(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // The brace list differs from the one in BM_GamonComposeAtTwo only in its first value, 1
    // against 2; the other arguments are the fixture's untouched tables, area and move.
    ComposeGamonDisplay(*f.planes, f.canvas, *f.tables, f.area, f.fineMove,
                        {1, kCanvasWidth, kCanvasHeight}, GamonState{});
    // Marks the canvas as used so the compiler cannot drop the composition as dead work.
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
    // The same picture is counted again each iteration, so every pass does identical work.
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
  // Counts, histograms and their scale are made once before the loop, so the loop times only the
  // three graph drawings.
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

}  // namespace

// Appended after "->", it gives seven repetitions in milliseconds and reports only their
// aggregates, the median among them.
#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_GamonPagePaintAtOne)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_GamonPagePaintAtTwo)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_GamonComposeAtOne)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_GamonComposeAtTwo)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_GamonCountsWholeCanvas)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_ChannelHistogramsWholeCanvas)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_GamonGraphsDraw)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace korvel
