// Times the Contour page's overlay and the Add page's level click on a
// photo-like 960 x 672 picture, as transforms alone and as whole paints on
// the headless window; the medians of the repetitions are the figures to read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "image/plane_view.h"
#include "image/planes.h"
#include "pages/add/add_colour.h"
#include "pages/contour/contour.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

std::unique_ptr<ImagePlanes> PhotoPlanes() {
  auto planes = std::make_unique<ImagePlanes>();
  sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

// What a Contour paint does with the image: the planes into the canvas bytes,
// then the limit-area overlay; the argument is the draw step (1 gives 256 levels).
void BM_ContourLimitAreaOverlay(benchmark::State& state) {
  auto planes = PhotoPlanes();
  std::vector<std::uint8_t> bytes(kCanvasBytes);
  ContourState contour;
  contour.drawStep = static_cast<int>(state.range(0));
  contour.colourType = 4;
  contour.operation = kContourLimitArea;
  for (auto _ : state) {
    StoreWorkToBitmap(*planes, bytes, kCanvasWidth, kCanvasHeight);
    DrawContourOverlay(bytes, kCanvasWidth, kCanvasHeight, contour);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// The image work of a level click: the base back into the work planes, then the mix.
void BM_AddLevelTransform(benchmark::State& state) {
  auto planes = PhotoPlanes();
  AddColourState add;
  LoadNodColours(add);
  ClickAddLevel(add, static_cast<int>(state.range(0)));
  ApplyLevelWeights(add);
  const AddColourSettings settings = AddColourSettingsOf(add);
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    AddColour(ViewOf(planes->work), settings);
    benchmark::DoNotOptimize(planes->work.red[5000]);
  }
}

// One picture file for the whole run; its folder takes the keep files.
const std::string& PicturePath() {
  static const std::string path = bench::WritePhotoFile("korvel-bench-contour-add");
  return path;
}

struct Session : bench::HeadlessSession {
  Session() : HeadlessSession(PicturePath()) {}
};

// A whole Contour paint with limit area on and the step at 1: 256 levels.
void BM_ContourPaintLimitArea(benchmark::State& state) {
  Session session;
  session.Click(490, 16);
  for (int i = 0; i < 4; ++i) session.Click(88, 264);  // step 8 down to 1
  session.Click(50, 383);
  for (auto _ : state) session.host.Expose();
}

// A whole Add paint after a soft click: the base reloaded from keep slot 6,
// the mix, and the page drawn.
void BM_AddPaintLevelClick(benchmark::State& state) {
  Session session;
  session.Click(550, 16);
  for (auto _ : state) session.Click(20, 418);
}

}  // namespace

#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_ContourLimitAreaOverlay)->Arg(1)->Arg(8)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_AddLevelTransform)->Arg(kAddLevelSoft)->Arg(kAddLevelHard)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_ContourPaintLimitArea)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_AddPaintLevelClick)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace korvel
