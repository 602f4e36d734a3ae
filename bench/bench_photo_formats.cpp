// Photographs from phones, the web and scanners: the first open of a
// 12-megapixel HEIC, WebP and TIFF beside the same picture as JPEG, the
// cost of a Display P3 profile on the JPEG, and the repaint with each of
// them open beside a canvas-sized BMP's. One run prints every figure and
// its ratio.
//
// A first open is timed in a fresh process each time (forked before any
// picture is opened), so that it pays what a user's first open pays: fresh
// pages for its buffers, a new colour transform.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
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
#include "platform/picture_formats.h"
#include "tests/support/photo_files.h"
#include "tests/support/photo_formats.h"

namespace korvel {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Smooth gradients, fine noise and hard edges, as a camera picture has.
ColorRef CameraLike(int x, int y) {
  const unsigned hash =
      (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
  const int noise = static_cast<int>(hash >> 28) - 8;
  const bool disc = (x - 1500) * (x - 1500) + (y - 1400) * (y - 1400) < 600 * 600;
  const int r = disc ? 220 : static_cast<int>(60 + 120 * std::sin(x / 700.0) * std::sin(x / 700.0));
  const int g = disc ? 200 : 40 + y / 20;
  const int b = disc ? 40 : 200 - x / 25;
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return Rgb(clamp(r + noise), clamp(g + noise), clamp(b + noise));
}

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

double MillisecondsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The wall time of one run in a child process, or a negative number when it
// failed.
double InFreshProcess(const std::function<bool()>& run) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    bool ok = false;
    double ms = MillisecondsOf([&] { ok = run(); });
    if (!ok) ms = -1;
    const ssize_t written = write(channel[1], &ms, sizeof ms);
    _exit(written == sizeof ms ? 0 : 1);
  }
  close(channel[1]);
  double ms = -1;
  if (child < 0 || read(channel[0], &ms, sizeof ms) != sizeof ms) ms = -1;
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return ms;
}

double FirstOpenMs(const std::string& path, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    times.push_back(InFreshProcess([&] {
      return LoadPictureFile(path, {kCanvasWidth, kCanvasHeight}).ok();
    }));
    if (times.back() < 0) return -1;
  }
  return Median(times);
}

double RepaintMs(const std::string& path, int runs) {
  bench::HeadlessSession session(path);
  session.host.Expose();  // the picture is decoded and kept
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(MillisecondsOf([&] { session.host.Expose(); }));
  return Median(times);
}

void BM_PhotoFormatsSideBySide(benchmark::State& state) {
  const Pictures& files = Files();
  struct Figure {
    const char* name;
    const std::string* path;
    double open = 0, repaint = 0;
  };
  Figure figures[] = {{"jpeg", &files.jpeg},
                      {"jpeg_p3", &files.jpegP3},
                      {"heic", &files.heic},
                      {"webp", &files.webp},
                      {"tiff", &files.tiff}};
  double bmpRepaint = 0;
  for (auto _ : state) {
    for (Figure& f : figures) f.open = FirstOpenMs(*f.path, 7);
    bmpRepaint = RepaintMs(files.bmp, 41);
    for (Figure& f : figures) f.repaint = RepaintMs(*f.path, 41);
  }
  for (const Figure& f : figures) {
    if (f.open < 0) state.SkipWithError((std::string(f.name) + " did not open").c_str());
    const std::string name = f.name;
    state.counters["open_" + name + "_ms"] = f.open;
    state.counters["open_" + name + "_x_jpeg"] = f.open / figures[0].open;
    state.counters["repaint_" + name + "_ms"] = f.repaint;
    state.counters["repaint_" + name + "_x_bmp"] = f.repaint / bmpRepaint;
  }
  state.counters["repaint_bmp_ms"] = bmpRepaint;
}

}  // namespace

BENCHMARK(BM_PhotoFormatsSideBySide)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace korvel
