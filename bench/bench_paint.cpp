// Whole paints on the headless window, and the stages of a Top page paint, for
// a 960 x 672 24-bit photo-like picture reloaded from disk at every paint.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "platform/bmp_decoder.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

// One picture file for the whole run.
const std::string& PicturePath() {
  // A function-local static, so the file is written on the first call only and every benchmark
  // below, the stages included, reads the same picture.
  static const std::string path = bench::WritePhotoFile("korvel-bench-paint");
  return path;
}

// Every session opens that one shared file, so the paints differ only by the page and the clicks
// made before the loop.
struct Session : bench::HeadlessSession {
  Session() : HeadlessSession(PicturePath()) {}
};

void BM_TopPagePaint(benchmark::State& state) {
  Session session;
  for (auto _ : state) session.host.Expose();
}

void BM_KeyePaintWithPass(benchmark::State& state) {
  Session session;
  // Switching to the K.eye tab happens once, outside the timed loop, so only the button clicks are
  // measured.
  session.Click(430, 16);
  for (auto _ : state) session.Click(50, 170);  // B: one Light pass per paint
}

// The same page painted with no click, so subtracting this from the previous figure leaves the
// cost of the pass itself.
void BM_KeyePaintWithoutPass(benchmark::State& state) {
  Session session;
  session.Click(430, 16);
  for (auto _ : state) session.host.Expose();
}

// The stages of a Top page paint, each on its own.
void BM_StageReloadPicture(benchmark::State& state) {
  for (auto _ : state) {
    // Each iteration reads and decodes the file again, as a paint does; DoNotOptimize keeps the
    // result from being discarded.
    auto picture = LoadBmpFile(PicturePath(), kCanvasWidth, kCanvasHeight);
    benchmark::DoNotOptimize(picture);
  }
}

void BM_StageCanvasAndMargins(benchmark::State& state) {
  // Loaded once before the loop, so only the copy into the canvas and the margin whitening are
  // timed.
  const Dib picture = LoadBmpFile(PicturePath(), kCanvasWidth, kCanvasHeight)->topLeft;
  Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  for (auto _ : state) {
    std::copy(picture.bytes.begin(), picture.bytes.end(), canvas.bytes.begin());
    WhitenMargins(canvas.bytes, kCanvasWidth, kCanvasHeight, kCanvasWidth, kCanvasHeight);
    benchmark::ClobberMemory();
  }
}

void BM_StagePlanes(benchmark::State& state) {
  auto planes = std::make_unique<ImagePlanes>();
  // Every byte is 100; the four conversions below run on this one buffer in turn.
  std::vector<std::uint8_t> canvas(kCanvasBytes, 100);
  for (auto _ : state) {
    SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    StoreWorkToBitmap(*planes, canvas, kCanvasWidth, kCanvasHeight);
    LoadWorkFromBitmap(*planes, canvas, kCanvasWidth, kCanvasHeight);
    LoadSavedFromBitmap(*planes, canvas, kCanvasWidth, kCanvasHeight);
    benchmark::ClobberMemory();
  }
}

void BM_StageShow(benchmark::State& state) {
  Surface client(kClientWidth, kClientHeight);
  Painter painter(client, bench::BenchFonts());
  // A blank canvas; only the blit into the client surface at (100, 32) is timed.
  const Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  for (auto _ : state) {
    painter.Blit(canvas, 100, 32, kCanvasWidth, kCanvasHeight);
    benchmark::ClobberMemory();
  }
}

}  // namespace

// Written without a leading arrow so that it follows `->` when it expands: seven repetitions each,
// with only their aggregates shown.
#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_TopPagePaint)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_KeyePaintWithPass)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_KeyePaintWithoutPass)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageReloadPicture)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageCanvasAndMargins)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StagePlanes)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_StageShow)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace korvel
