// Photographs from phones, the web and scanners: the first open of a
// 12-megapixel HEIC, WebP and TIFF beside the same picture as JPEG, the
// cost of a Display P3 profile on the JPEG, and the repaint with each of
// them open beside a canvas-sized BMP's. One run prints every figure and
// its ratio.
//
// A first open is timed in a fresh process each time (forked before any
// picture is opened), so that it pays what a user's first open pays: fresh
// pages for its buffers, a new colour transform. Each figure is given as
// wall time and as processor time (all threads): on a machine busy with
// other work the wall times stretch, the processor times much less.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_session.h"
#include "bench/camera_like.h"
#include "platform/picture_formats.h"
#include "tests/support/photo_files.h"
#include "tests/support/photo_formats.h"

namespace korvel {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

using bench::CameraLike;

struct Pictures {
  std::string bmp, jpeg, jpegP3, heic, webp, tiff;
};

const Pictures& Files() {
  static const Pictures pictures = [] {
    Pictures p;
    p.bmp = bench::WritePhotoFile("korvel-bench-photo-formats");
    const auto folder = std::filesystem::path(p.bmp).parent_path();
    const auto write = [&](const char* name, const testing::Bytes& bytes) {
      const std::string path = (folder / name).string();
      if (!std::filesystem::exists(path)) testing::WriteBytes(path, bytes);
      return path;
    };
    const testing::Bytes jpeg = testing::EncodeJpeg(kWidth, kHeight, CameraLike, {.quality = 90});
    p.jpeg = write("camera.jpg", jpeg);
    p.jpegP3 = write("camera-p3.jpg", testing::WithJpegProfile(jpeg, testing::DisplayP3Profile()));
    p.heic = write("camera.heic", testing::EncodeHeif(kWidth, kHeight, CameraLike,
                                                      {.quality = 60, .preset = "medium"}));
    p.webp = write("camera.webp", testing::EncodeWebp(kWidth, kHeight, CameraLike));
    p.tiff =
        write("camera.tif", testing::EncodeTiff(testing::RgbTiff(kWidth, kHeight, CameraLike)));
    return p;
  }();
  return pictures;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

struct Cost {
  double wall = -1;
  double processor = -1;
};

double ProcessorMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Cost CostOf(const std::function<bool()>& run) {
  const double processorStart = ProcessorMs();
  const auto start = std::chrono::steady_clock::now();
  const bool ok = run();
  const auto end = std::chrono::steady_clock::now();
  if (!ok) return {};
  return {std::chrono::duration<double, std::milli>(end - start).count(),
          ProcessorMs() - processorStart};
}

// One run in a child process; negative figures when it failed.
Cost InFreshProcess(const std::function<bool()>& run) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const Cost cost = CostOf(run);
    const ssize_t written = write(channel[1], &cost, sizeof cost);
    _exit(written == sizeof cost ? 0 : 1);
  }
  close(channel[1]);
  Cost cost;
  if (child < 0 || read(channel[0], &cost, sizeof cost) != sizeof cost) cost = {};
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return cost;
}

Cost Medians(const std::vector<Cost>& costs) {
  std::vector<double> wall, processor;
  for (const Cost& c : costs) {
    wall.push_back(c.wall);
    processor.push_back(c.processor);
  }
  return {Median(wall), Median(processor)};
}

Cost FirstOpen(const std::string& path, int runs) {
  std::vector<Cost> costs;
  for (int i = 0; i < runs; ++i) {
    costs.push_back(InFreshProcess([&] {
      return LoadPictureFile(path, {kCanvasWidth, kCanvasHeight}).ok();
    }));
    if (costs.back().wall < 0) return {};
  }
  return Medians(costs);
}

Cost Repaint(const std::string& path, int runs) {
  bench::HeadlessSession session(path);
  session.host.Expose();  // the picture is decoded and kept
  std::vector<Cost> costs;
  for (int i = 0; i < runs; ++i) {
    costs.push_back(CostOf([&] {
      session.host.Expose();
      return true;
    }));
  }
  return Medians(costs);
}

void BM_PhotoFormatsSideBySide(benchmark::State& state) {
  const Pictures& files = Files();
  struct Figure {
    const char* name;
    const std::string* path;
    Cost open, repaint;
  };
  Figure figures[] = {{"jpeg", &files.jpeg},
                      {"jpeg_p3", &files.jpegP3},
                      {"heic", &files.heic},
                      {"webp", &files.webp},
                      {"tiff", &files.tiff}};
  Cost bmpRepaint;
  for (auto _ : state) {
    for (Figure& f : figures) f.open = FirstOpen(*f.path, 7);
    bmpRepaint = Repaint(files.bmp, 41);
    for (Figure& f : figures) f.repaint = Repaint(*f.path, 41);
  }
  const Cost& jpeg = figures[0].open;
  for (const Figure& f : figures) {
    if (f.open.wall < 0) state.SkipWithError((std::string(f.name) + " did not open").c_str());
    const std::string name = f.name;
    state.counters["open_" + name + "_ms"] = f.open.wall;
    state.counters["open_" + name + "_cpu_ms"] = f.open.processor;
    state.counters["open_" + name + "_x_jpeg"] = f.open.wall / jpeg.wall;
    state.counters["open_" + name + "_x_jpeg_cpu"] = f.open.processor / jpeg.processor;
    state.counters["repaint_" + name + "_ms"] = f.repaint.wall;
    state.counters["repaint_" + name + "_x_bmp"] = f.repaint.wall / bmpRepaint.wall;
    state.counters["repaint_" + name + "_x_bmp_cpu"] = f.repaint.processor / bmpRepaint.processor;
  }
  state.counters["repaint_bmp_ms"] = bmpRepaint.wall;
  state.counters["repaint_bmp_cpu_ms"] = bmpRepaint.processor;
}

}  // namespace

BENCHMARK(BM_PhotoFormatsSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace korvel
