// The Fruit page on a 960 x 672 photo-like picture: the composition alone, the
// image work of one paint with the composition on, and whole paints of the
// page on the headless window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/korvel_application.h"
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

// One picture file for the whole run, written once into a temporary folder.
const std::string& PicturePath() {
  static const std::string path = [] {
    const auto folder = std::filesystem::temp_directory_path() / "korvel-bench-fruit";
    std::filesystem::create_directories(folder);
    auto planes = std::make_unique<PlaneSet>();
    sample::FillPhotoLike(*planes, kCanvasWidth, kCanvasHeight);
    const std::string file = (folder / "photo.bmp").string();
    testing::WritePlanesAsBmp(file, *planes);
    std::filesystem::current_path(folder);  // keep files land here
    return file;
  }();
  return path;
}

FontStore& Fonts() {
  static std::unique_ptr<FontStore> fonts = std::move(FontStore::Open().value());
  return *fonts;
}

// The program on the Fruit page, entered from the Top page.
struct FruitSession {
  std::ostringstream log;
  KorvelApplication app;
  HeadlessHost host{app, Fonts(), log};
  FruitSession() {
    host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(PicturePath())});
    host.Start("bench");
    Click(250, 16);
  }
  void Click(int x, int y) {
    host.Deliver({MessageKind::LeftButtonDown, x, y});
    host.Deliver({MessageKind::LeftButtonUp, x, y});
  }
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
