// The Fruit page's composition on a 960 x 672 photo-like picture: the
// composition alone, and the image work of one paint with the composition on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "image/plane_view.h"
#include "pages/fruit/fruit_composition.h"
#include "tests/support/photo_like.h"

namespace korvel {
namespace {

const FruitPageState kApricot{.FruitType = kFruitTypeApricot,
                              .FruitPower = 3,
                              .FruitLight = 3,
                              .FruitTaste = 4,
                              .FruitContrast = 0};

std::unique_ptr<ImagePlanes> PhotoPlanes() {
  auto planes = std::make_unique<ImagePlanes>();
  testing::FillPhotoLike(planes->saved, kCanvasWidth, kCanvasHeight);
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

}  // namespace

BENCHMARK(BM_FruitCompositionApricot)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_FruitPaintImageWork)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->DisplayAggregatesOnly(true);

}  // namespace korvel
