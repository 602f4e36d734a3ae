// Times the Contour page's overlay and the Add page's level click on a
// photo-like 960 x 672 picture; the medians of the repetitions are the
// figures to read.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "image/plane_view.h"
#include "image/planes.h"
#include "pages/add/add_colour.h"
#include "pages/contour/contour.h"
#include "tools/photo_like.h"

namespace {

using korvel::ImagePlanes;
using korvel::kCanvasHeight;
using korvel::kCanvasWidth;

std::unique_ptr<ImagePlanes> PhotoPlanes() {
  auto planes = std::make_unique<ImagePlanes>();
  korvel::testing::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  korvel::SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

// What a Contour paint does with the image: the planes into the canvas bytes,
// then the limit-area overlay; the argument is the draw step (1 gives 256 levels).
void BM_ContourLimitAreaPaint(benchmark::State& state) {
  auto planes = PhotoPlanes();
  std::vector<std::uint8_t> bytes(korvel::kCanvasBytes);
  korvel::ContourState contour;
  contour.drawStep = static_cast<int>(state.range(0));
  contour.colourType = 4;
  contour.operation = korvel::kContourLimitArea;
  for (auto _ : state) {
    korvel::StoreWorkToBitmap(*planes, bytes, kCanvasWidth, kCanvasHeight);
    korvel::DrawContourOverlay(bytes, kCanvasWidth, kCanvasHeight, contour);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// A level click: the base image back into the work planes, then the mix.
void BM_AddLevelClick(benchmark::State& state) {
  auto planes = PhotoPlanes();
  korvel::AddColourState add;
  korvel::LoadNodColours(add);
  korvel::ClickAddLevel(add, static_cast<int>(state.range(0)));
  korvel::ApplyLevelWeights(add);
  const korvel::AddColourSettings settings = korvel::AddColourSettingsOf(add);
  for (auto _ : state) {
    korvel::RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    korvel::AddColour(korvel::ViewOf(planes->work), settings);
    benchmark::DoNotOptimize(planes->work.red[5000]);
  }
}

}  // namespace

BENCHMARK(BM_ContourLimitAreaPaint)
    ->Arg(1)
    ->Arg(8)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddLevelClick)
    ->Arg(korvel::kAddLevelSoft)
    ->Arg(korvel::kAddLevelHard)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
