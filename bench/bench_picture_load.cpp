// Opening photographs: the repaint of the Top page with a 4000 x 3000 JPEG
// open (kept decoded and fitted between paints) against one with a canvas-
// sized BMP (decoded at every paint), and the first open of large pictures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/korvel_application.h"
#include "bench/bench_session.h"
#include "bench/camera_like.h"
#include "platform/headless/headless_host.h"
#include "platform/picture_loader.h"
#include "tests/support/photo_files.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel {
namespace {

// Built once on first use. It also changes the process's current directory, so anything written
// later under a relative name goes into this folder.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "korvel-bench-pictures";
    std::filesystem::create_directories(path);
    std::filesystem::current_path(path);  // keep files land here
    return path;
  }();
  return folder;
}

using bench::CameraLike;

// Fills canvas-sized planes with the photo-like sample on the heap and writes them as a BMP, once
// per run.
const std::string& BmpPath() {
  static const std::string path = [] {
    auto planes = std::make_unique<PlaneSet>();
    sample::FillPhotoLike(*planes, kCanvasWidth, kCanvasHeight);
    const std::string file = (Folder() / "canvas.bmp").string();
    testing::WritePlanesAsBmp(file, *planes);
    return file;
  }();
  return path;
}

const std::string& JpegPath() {
  static const std::string path = [] {
    const std::string file = (Folder() / "camera.jpg").string();
    // A 4000 x 3000 JPEG at quality 90, encoded from the CameraLike colours.
    testing::WriteBytes(file, testing::EncodeJpeg(4000, 3000, CameraLike, {.quality = 90}));
    return file;
  }();
  return path;
}

const std::string& PngPath() {
  static const std::string path = [] {
    const std::string file = (Folder() / "screen.png").string();
    // The same CameraLike pixels at the same size as a PNG, so the two first opens decode one
    // picture.
    testing::WriteBytes(file, testing::EncodeRgbPng(4000, 3000, CameraLike));
    return file;
  }();
  return path;
}

using Session = bench::HeadlessSession;

void BM_TopRepaintCanvasBmp(benchmark::State& state) {
  Session session(BmpPath());
  for (auto _ : state) session.host.Expose();
}

void BM_TopRepaintJpeg4000x3000(benchmark::State& state) {
  Session session(JpegPath());
  // The shared SourceWidth must be 853 after the open; otherwise the benchmark is reported with
  // this error instead of timing a failed open.
  if (session.app.State().shared.SourceWidth != 853) state.SkipWithError("JPEG did not open");
  for (auto _ : state) session.host.Expose();
}

// Each iteration loads and fits the file to the canvas size from scratch; a failed load passes its
// error text on to the report.
void FirstOpen(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto picture = LoadPictureFile(path, {kCanvasWidth, kCanvasHeight});
    if (!picture) state.SkipWithError(picture.error().c_str());
    benchmark::DoNotOptimize(picture);
  }
}

void BM_FirstOpenJpeg4000x3000(benchmark::State& state) {
  FirstOpen(state, JpegPath());
}

void BM_FirstOpenPng4000x3000(benchmark::State& state) {
  FirstOpen(state, PngPath());
}

}  // namespace

// The same expansion as in bench_paint.cpp: seven repetitions, aggregates only, in milliseconds.
#define KORVEL_MEDIAN_OF_RUNS \
  Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly(true)

BENCHMARK(BM_TopRepaintCanvasBmp)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_TopRepaintJpeg4000x3000)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_FirstOpenJpeg4000x3000)->KORVEL_MEDIAN_OF_RUNS;
BENCHMARK(BM_FirstOpenPng4000x3000)->KORVEL_MEDIAN_OF_RUNS;

}  // namespace korvel
