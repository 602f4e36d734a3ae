// The Fruit page on a 960 x 672 photo-like picture: the composition alone, the
// image work of one paint with the composition on, and whole paints of the
// page on the headless window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "image/plane_view.h"
#include "pages/fruit/fruit_composition.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

const FruitPageState kApricot{.FruitType = kFruitTypeApricot,
                              .FruitPower = 3,
                              .FruitLight = 3,
                              .FruitTaste = 4,
                              .FruitContrast = 0};

std::unique_ptr<ImagePlanes> PhotoPlanes() {
  auto planes = std::make_unique<ImagePlanes>();
  sample::FillPhotoLike(planes->saved, kCanvasWidth, kCanvasHeight);
  RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

void BM_FruitCompositionApricot(benchmark::State& state) {
  auto planes = PhotoPlanes();
  ChannelStats stats;
  RefreshChannelStats(stats, planes->work, kCanvasWidth, kCanvasHeight);
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    FruitComposition(ViewOf(planes->work), stats, kApricot);
    benchmark::ClobberMemory();
  }
}

// The default settings: no light shift.
void BM_FruitCompositionApricotMidLight(benchmark::State& state) {
  auto planes = PhotoPlanes();
  ChannelStats stats;
  RefreshChannelStats(stats, planes->work, kCanvasWidth, kCanvasHeight);
  const FruitPageState midLight{.FruitType = kFruitTypeApricot};
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    FruitComposition(ViewOf(planes->work), stats, midLight);
    benchmark::ClobberMemory();
  }
}

// Restore, show the source, two statistics refreshes, the composition and the
// second store: everything a Fruit paint does to the image.
void BM_FruitPaintImageWork(benchmark::State& state) {
  auto planes = PhotoPlanes();
  std::vector<std::uint8_t> canvas(kCanvasBytes);
  ChannelStats stats;
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    StoreWorkToBitmap(*planes, canvas, kCanvasWidth, kCanvasHeight);
    RefreshChannelStats(stats, planes->work, kCanvasWidth, kCanvasHeight);
    RefreshChannelStats(stats, planes->work, kCanvasWidth, kCanvasHeight);
    FruitComposition(ViewOf(planes->work), stats, kApricot);
    StoreWorkToBitmap(*planes, canvas, kCanvasWidth, kCanvasHeight);
    benchmark::ClobberMemory();
  }
}

// One picture file for the whole run; its folder takes the keep files.
const std::string& PicturePath() {
  static const std::string path = bench::WritePhotoFile("korvel-bench-fruit");
  return path;
}

// The program on the Fruit page, entered from the Top page.
struct FruitSession : bench::HeadlessSession {
  FruitSession() : HeadlessSession(PicturePath()) { Click(250, 16); }
};

// Reload, controls, source, statistics and tab row; no composition.
void BM_FruitPagePaintSourceOnly(benchmark::State& state) {
  FruitSession session;
  for (auto _ : state) session.host.Expose();
}

void BM_FruitPagePaintApricot(benchmark::State& state) {
  FruitSession session;
  session.Click(80, 169);  // light +
  session.Click(50, 455);  // apricot
  for (auto _ : state) session.host.Expose();
}

}  // namespace

BENCHMARK(BM_FruitPagePaintSourceOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FruitPagePaintApricot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FruitCompositionApricot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FruitCompositionApricotMidLight)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FruitPaintImageWork)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

}  // namespace korvel
