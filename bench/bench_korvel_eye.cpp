// Times the Korvel Eye pass against its direct form on the same photo-like
// picture, on one thread and on all of them, the whole K.eye paint with a pass,
// and the channel statistics refresh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "bench/side_by_side.h"
#include "image/channel_stats.h"
#include "image/planes.h"
#include "pages/keye/korvel_eye.h"
#include "platform/headless/headless_host.h"
#include "platform/worker_pool.h"
#include "tests/support/korvel_eye_reference.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace {

using korvel::ImagePlanes;
using korvel::kCanvasHeight;
using korvel::kCanvasWidth;
using korvel::bench::Report;
using korvel::bench::TimeRuns;
using korvel::bench::Timing;

constexpr int kWindow = 16;

std::unique_ptr<ImagePlanes> PhotoPlanes() {
  auto planes = std::make_unique<ImagePlanes>();
  korvel::sample::FillPhotoLike(planes->work, kCanvasWidth, kCanvasHeight);
  korvel::SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  return planes;
}

korvel::KorvelEyeSettings SettingsFor(int variant) {
  return {
      .variant = variant, .limitLevel = 2, .medianBlue = 110, .medianGreen = 128, .medianRed = 100};
}

// The program's pool: one thread per core, started once for the whole run.
korvel::WorkerPool& AllCores() {
  static korvel::WorkerPool pool;
  return pool;
}

// Each iteration starts from the picture again, so that every pass sees the same input.
void BM_KorvelEyeDirect(benchmark::State& state) {
  auto planes = PhotoPlanes();
  const auto settings = SettingsFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    korvel::RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    state.ResumeTiming();
    korvel::reference::DirectPass(*planes, kCanvasWidth, kCanvasHeight, kWindow, settings);
    benchmark::DoNotOptimize(planes->work.blue[5000]);
  }
}

// range(1) threads; 0 for all the cores.
void BM_KorvelEyePass(benchmark::State& state) {
  auto planes = PhotoPlanes();
  const auto settings = SettingsFor(static_cast<int>(state.range(0)));
  korvel::WorkerPool one(1);
  korvel::WorkerPool& pool = state.range(1) == 1 ? one : AllCores();
  for (auto _ : state) {
    state.PauseTiming();
    korvel::RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
    state.ResumeTiming();
    korvel::KorvelEyePass(*planes, kCanvasWidth, kCanvasHeight, kWindow, settings, nullptr, pool);
    benchmark::DoNotOptimize(planes->work.blue[5000]);
  }
  state.counters["threads"] = pool.Threads();
}

// A headless window on the K.eye page with a 960 x 672 photo-like picture,
// reloaded from disk at every paint as in the program.
class KeyeSession {
 public:
  KeyeSession() : session_(korvel::bench::WritePhotoFile("korvel-bench-keye")) {
    session_.Click(430, 16);  // the K.eye tab
  }
  void PaintWithLightPass() { session_.Click(50, 170); }  // B: one Light pass in the paint
  void PaintWithoutPass() { session_.host.Expose(); }

 private:
  korvel::bench::HeadlessSession session_;
};

// Whether the pass, as this optimised build compiles it, gives every value of
// the direct form for all three variants, on one thread and on all of them:
// the tests run an unoptimised build, whose arithmetic the vector clones may
// not share.
bool PassMatchesDirectForm() {
  korvel::WorkerPool one(1);
  for (int variant : {korvel::kKorvelEyeLight, korvel::kKorvelEyeBoth, korvel::kKorvelEyeDark}) {
    const auto settings = SettingsFor(variant);
    auto direct = PhotoPlanes();
    korvel::reference::DirectPass(*direct, kCanvasWidth, kCanvasHeight, kWindow, settings);
    for (korvel::WorkerPool* pool : {&one, &AllCores()}) {
      auto pass = PhotoPlanes();
      korvel::KorvelEyePass(*pass, kCanvasWidth, kCanvasHeight, kWindow, settings, nullptr, *pool);
      for (int c = 0; c < 3; ++c) {
        if (pass->work.Channel(c) != direct->work.Channel(c)) return false;
      }
    }
  }
  return true;
}

// The direct form, the pass on one thread and on all of them, and the whole
// K.eye paint with a pass (and without, for scale), side by side in one run,
// with the ratios to the direct form. Other work on the machine stretches the
// wall times, the threaded pass's most; run it on a quiet machine or under
// nice -n -5, and on a busy one go by the processor times.
void BM_KorvelEyeSideBySide(benchmark::State& state) {
  auto planes = PhotoPlanes();
  const auto settings = SettingsFor(korvel::kKorvelEyeLight);
  korvel::WorkerPool one(1);
  KeyeSession session;
  auto restore = [&] { korvel::RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight); };
  auto nothing = [] {};
  Timing direct, single, all, paint, bare;
  for (auto _ : state) {
    direct = TimeRuns(3, restore, [&] {
      korvel::reference::DirectPass(*planes, kCanvasWidth, kCanvasHeight, kWindow, settings);
    });
    single = TimeRuns(41, restore, [&] {
      korvel::KorvelEyePass(*planes, kCanvasWidth, kCanvasHeight, kWindow, settings, nullptr, one);
    });
    all = TimeRuns(41, restore, [&] {
      korvel::KorvelEyePass(*planes, kCanvasWidth, kCanvasHeight, kWindow, settings, nullptr,
                            AllCores());
    });
    paint = TimeRuns(41, nothing, [&] { session.PaintWithLightPass(); });
    bare = TimeRuns(41, nothing, [&] { session.PaintWithoutPass(); });
  }
  state.counters["threads"] = AllCores().Threads();
  state.counters["identical_to_direct"] = PassMatchesDirectForm() ? 1 : 0;
  if (state.counters["identical_to_direct"] == 0) {
    state.SkipWithError("the pass differs from the direct form");
  }
  Report(state, "direct", direct);
  Report(state, "pass1", single);
  Report(state, "passN", all);
  Report(state, "paint", paint);
  Report(state, "paint_no_pass", bare);
  state.counters["x_pass1"] = direct.median / single.median;
  state.counters["x_passN"] = direct.median / all.median;
  state.counters["x_pass1_fastest"] = direct.fastest / single.fastest;
  state.counters["x_passN_fastest"] = direct.fastest / all.fastest;
  state.counters["x_pass1_cpu"] = direct.processor / single.processor;
  state.counters["x_passN_cpu"] = direct.processor / all.BusiestOfTwoThreads();
}

void BM_RefreshChannelStats(benchmark::State& state) {
  auto planes = PhotoPlanes();
  korvel::ChannelStats stats;
  for (auto _ : state) {
    korvel::RefreshChannelStats(stats, planes->work, kCanvasWidth, kCanvasHeight);
    benchmark::DoNotOptimize(stats);
  }
}

}  // namespace

BENCHMARK(BM_KorvelEyeDirect)->Arg(korvel::kKorvelEyeLight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorvelEyePass)
    ->ArgNames({"variant", "threads"})
    ->ArgsProduct({{korvel::kKorvelEyeLight, korvel::kKorvelEyeBoth, korvel::kKorvelEyeDark},
                   {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KorvelEyeSideBySide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshChannelStats)->Unit(benchmark::kMicrosecond);
