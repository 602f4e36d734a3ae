// Whole paints of the Dyeing and Dark pages with their change on, for a
// 960 x 672 photo-like picture reloaded from disk at every paint; and the two
// transforms alone over the canvas, on that picture and on a grey one, where
// every pixel's luminance is a whole number.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "image/plane_view.h"
#include "image/planes.h"
#include "pages/dark/dark_change.h"
#include "pages/dyeing/dyeing_tint.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

// One picture file for the whole run.
const std::string& PicturePath() {
  static const std::string path = bench::WritePhotoFile("korvel-bench-tint");
  return path;
}

struct Session : bench::HeadlessSession {
  Session() : HeadlessSession(PicturePath()) {}
};

// "only" mode: every paint tints the snapshot once (faint base, middle tones, red).
void BM_DyeingPagePaint(benchmark::State& state) {
  Session session;
  session.Click(610, 16);
  session.Click(60, 221);
  session.Click(45, 325);
  session.Click(40, 403);
  for (auto _ : state) session.host.Expose();
}

// "only" mode: every paint changes the snapshot once (the second quarter
// brightened at level III).
void BM_DarkPagePaint(benchmark::State& state) {
  Session session;
  session.Click(670, 16);
  session.Click(75, 117);
  session.Click(40, 377);
  for (auto _ : state) session.host.Expose();
}

// The same pages with nothing chosen: what the paint costs besides the change.
void BM_DyeingPagePaintUnchanged(benchmark::State& state) {
  Session session;
  session.Click(610, 16);
  for (auto _ : state) session.host.Expose();
}

std::unique_ptr<ImagePlanes> Picture(bool grey) {
  auto planes = std::make_unique<ImagePlanes>();
  sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  if (grey) {
    planes->work.blue = planes->work.green;
    planes->work.red = planes->work.green;
  }
  SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

// Each iteration restores the source first, as a paint in "only" mode does.
template <typename Transform>
void RunOnCanvas(benchmark::State& state, Transform transform) {
  auto planes = Picture(state.range(0) != 0);
  for (auto _ : state) {
    RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    transform(ViewOf(planes->work));
    benchmark::DoNotOptimize(planes->work.red[5000]);
  }
}

void BM_DyeingTint(benchmark::State& state) {
  DyeingState settings;
  settings.DyeColour = kDyeRed;
  settings.DyeBase = kDyeBaseFaint;
  settings.DyeArea = kDyeAreaMiddle;
  RunOnCanvas(state, [&](const PlaneSetView& view) { DyeingTint(view, settings); });
}

void BM_DarkChange(benchmark::State& state) {
  DarkState settings;
  settings.DarkType = kBrightenDarkestDarkenLightest;
  settings.DarkLevel = 3;
  RunOnCanvas(state, [&](const PlaneSetView& view) { DarkChange(view, settings); });
}

void BM_RestoreOnly(benchmark::State& state) {
  RunOnCanvas(state, [](const PlaneSetView&) {});
}

}  // namespace

#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_DyeingPagePaint)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_DarkPagePaint)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_DyeingPagePaintUnchanged)->KORVEL_MEDIAN_OF_RUNS;
// Argument 0: photo-like picture; 1: grey picture.
BENCHMARK(BM_DyeingTint)->Arg(0)->Arg(1)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_DarkChange)->Arg(0)->Arg(1)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_RestoreOnly)->Arg(0)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace korvel
