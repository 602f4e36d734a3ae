// The K.eye pass at full size, in one run: a 6000 x 4000 camera JPEG fitted
// to 960 x 640 (s = 6.25, a window of 100) exported as JPEG quality 92 with
// a Light pass, beside the same export without the pass (the decoding and
// encoding no export avoids) and the pass alone over the decoded picture.
// Each export also runs in a fresh process for its peak memory, as a user's
// single export would.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/photo_export.h"
#include "bench/camera_export.h"
#include "bench/jpeg_floor.h"
#include "bench/side_by_side.h"
#include "pages/keye/korvel_eye_full.h"
#include "platform/picture_formats.h"
#include "tools/photo_like.h"

namespace {

using korvel::bench::FreshProcessPeakMb;
using korvel::bench::Report;
using korvel::bench::TimeRuns;
using korvel::bench::Timing;

std::filesystem::path Folder() {
  static const std::filesystem::path folder = korvel::bench::BenchFolder("korvel-bench-keye");
  return folder;
}

std::filesystem::path CameraPath() {
  static const std::filesystem::path path = korvel::bench::WriteCameraJpeg(Folder());
  return path;
}

constexpr korvel::KorvelEyeCanvas kFitted{960, 640};

korvel::RecipeStep LightPass() {
  return {"keye.pass",
          {{"variant", korvel::kKorvelEyeLight},
           {"median_blue", 0},
           {"median_green", 0},
           {"median_red", 0},
           {"limit", 2},
           {"width", kFitted.pictureWidth},
           {"height", kFitted.pictureHeight},
           {"ground_blue", 255},
           {"ground_green", 255},
           {"ground_red", 255}}};
}

bool Export(const korvel::Recipe& recipe, const char* name) {
  return korvel::ExportPhotoFile(CameraPath(), recipe, Folder() / name, {}).ok();
}
bool WithPass() {
  return Export({{LightPass()}}, "keye.jpg");
}
bool WithoutPass() {
  return Export({}, "plain.jpg");
}

void BM_KeyeExportSideBySide(benchmark::State& state) {
  CameraPath();
  std::ifstream in(CameraPath(), std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  korvel::Result<korvel::FullSizePicture> decoded = korvel::DecodeFullSizePicture(file);
  if (!decoded) {
    state.SkipWithError("the camera file does not decode");
    return;
  }
  korvel::WorkerPool pool;
  korvel::KorvelEyeSettings light;
  auto nothing = [] {};
  Timing plain, keye, pass;
  bool ok = true;
  double plainPeak = 0, keyePeak = 0;
  for (auto _ : state) {
    plain = TimeRuns(3, nothing, [&] { ok = WithoutPass() && ok; });
    keye = TimeRuns(3, nothing, [&] { ok = WithPass() && ok; });
    pass = TimeRuns(3, nothing, [&] {
      benchmark::DoNotOptimize(
          korvel::KorvelEyeAtSize(decoded->upright, light, kFitted, pool, {}).bytes.data());
    });
    plainPeak = FreshProcessPeakMb(WithoutPass);
    keyePeak = FreshProcessPeakMb(WithPass);
  }
  if (!ok) state.SkipWithError("an export failed");
  Report(state, "export_without_pass", plain);
  Report(state, "export_with_pass", keye);
  Report(state, "pass_alone", pass);
  state.counters["x_with_over_without"] = keye.median / plain.median;
  state.counters["without_peak_MB"] = plainPeak;
  state.counters["with_peak_MB"] = keyePeak;
  state.counters["peak_allowed_MB"] = korvel::bench::kAllowedExportPeakMb;
  std::filesystem::remove_all(Folder());
}

}  // namespace

BENCHMARK(BM_KeyeExportSideBySide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
