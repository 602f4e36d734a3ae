// The full-size export beside its floor, in one run: a 6000 x 4000 camera
// JPEG with the look of Filter light core + colour power, then Dyeing,
// written as JPEG quality 92 from its file to a file, against libjpeg-turbo
// alone decoding and encoding the same file at the same quality (the work no
// export can avoid). Each is also run in a fresh process for its peak
// memory, as a user's single export would be.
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
#include "tools/photo_like.h"

namespace {

using korvel::bench::FreshProcessPeakMb;
using korvel::bench::Report;
using korvel::bench::TimeRuns;
using korvel::bench::Timing;

constexpr double kAllowedOverFloor = 1.5;

std::filesystem::path Folder() {
  static const std::filesystem::path folder = korvel::bench::BenchFolder("korvel-bench-export");
  return folder;
}

std::filesystem::path CameraPath() {
  static const std::filesystem::path path = korvel::bench::WriteCameraJpeg(Folder());
  return path;
}

korvel::Recipe Look() {
  return {{
      {"filter.light_core", {{"start", 12}, {"end", 240}, {"blank", 0}}},
      {"filter.color_power", {{"red", 160}, {"green", 160}, {"blue", 160}}},
      {"dyeing.tint", {{"mode", 1}, {"power", 2}, {"base", 3}, {"area", 1}, {"colour", 51}}},
  }};
}

// The floor as a user's whole job: the file read, decoded, encoded, written.
void FloorFromFileToFile() {
  std::ifstream in(CameraPath(), std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  const korvel::bench::JpegBytes out =
      korvel::bench::DecodeAndReencode(file, korvel::kDefaultExportQuality);
  std::ofstream(Folder() / "floor.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

bool Export() {
  return korvel::ExportPhotoFile(CameraPath(), Look(), Folder() / "export.jpg", {}).ok();
}

void BM_ExportSideBySide(benchmark::State& state) {
  CameraPath();
  auto nothing = [] {};
  Timing floor, exported;
  bool ok = true;
  double floorPeak = 0, exportPeak = 0;
  for (auto _ : state) {
    floor = TimeRuns(3, nothing, FloorFromFileToFile);
    exported = TimeRuns(3, nothing, [&] { ok = Export() && ok; });
    floorPeak = FreshProcessPeakMb(FloorFromFileToFile);
    exportPeak = FreshProcessPeakMb(Export);
  }
  if (!ok) state.SkipWithError("the export failed");
  Report(state, "floor", floor);
  Report(state, "export", exported);
  state.counters["x_export_over_floor"] = exported.median / floor.median;
  // On a shared machine the wall times grow with the others' work; the
  // export's busier thread against the floor's one thread is what the ratio
  // would be with both cores to itself.
  state.counters["export_busiest_thread_cpu_ms"] = exported.BusiestOfTwoThreads();
  state.counters["x_busiest_thread_over_floor_cpu"] =
      exported.BusiestOfTwoThreads() / floor.processor;
  state.counters["x_allowed"] = kAllowedOverFloor;
  state.counters["floor_peak_MB"] = floorPeak;
  state.counters["export_peak_MB"] = exportPeak;
  state.counters["peak_allowed_MB"] = korvel::bench::kAllowedExportPeakMb;
  std::filesystem::remove_all(Folder());
}

}  // namespace

BENCHMARK(BM_ExportSideBySide)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
