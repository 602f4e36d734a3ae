// The real window's present, less the window system: converting the finished
// client surface into the window's 32-bit pixels and enlarging it by the
// scale factor, which is all the per-pixel work of a present when the window
// surface is 32-bit XRGB (an X server at depth 24). The window's pixels are a
// kept buffer, as the window surface is kept between presents. Beside it, the
// floor: writing every window pixel once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/scaled_blit.h"
#include "platform/surface.h"

namespace korvel {
namespace {

// A client area with no two neighbouring pixels alike, so nothing is cheaper
// than a real frame.
Surface Frame() {
  Surface client(kClientWidth, kClientHeight);
  for (int y = 0; y < client.height; ++y) {
    for (int x = 0; x < client.width; ++x) client.Set(x, y, Rgb(x * 7 + y, x ^ y, x + y * 3));
  }
  return client;
}

struct WindowPixels {
  int factor;
  std::vector<std::uint32_t> memory;

  explicit WindowPixels(int f)
      : factor(f), memory(static_cast<std::size_t>(kClientWidth) * f * kClientHeight * f, 0) {}
  XrgbPixels View() {
    return {memory.data(), kClientWidth * factor, kClientHeight * factor,
            static_cast<std::ptrdiff_t>(kClientWidth) * factor * 4};
  }
};

// The medians of a number of runs, in milliseconds: wall time, and the
// processor time of the thread, which other work on a busy machine stretches
// less.
struct Medians {
  double wall = 0;
  double processor = 0;
};

double ThreadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

template <typename Run>
Medians TimeRuns(int runs, Run run) {
  std::vector<double> wall, processor;
  for (int i = 0; i < runs; ++i) {
    const double processorStart = ThreadMs();
    const auto start = std::chrono::steady_clock::now();
    run();
    benchmark::ClobberMemory();
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    processor.push_back(ThreadMs() - processorStart);
  }
  const auto median = [runs](std::vector<double>& values) {
    std::nth_element(values.begin(), values.begin() + runs / 2, values.end());
    return values[runs / 2];
  };
  return {median(wall), median(processor)};
}

void BM_PresentByFactor(benchmark::State& state) {
  const Surface client = Frame();
  WindowPixels window(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    BlitScaled(client, window.factor, window.View());
    benchmark::ClobberMemory();
  }
}

// Whether the optimised build's blit shows every client pixel as a block of
// its own colour: the tests run an unoptimised build, whose loops the vector
// clones may not share.
bool BlocksMatchTheClient(const Surface& client, WindowPixels& window) {
  BlitScaled(client, window.factor, window.View());
  const int width = kClientWidth * window.factor;
  for (int y = 0; y < kClientHeight * window.factor; ++y) {
    for (int x = 0; x < width; ++x) {
      const ColorRef c = client.At(x / window.factor, y / window.factor);
      const std::uint32_t want = 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
                                 (static_cast<std::uint32_t>(GreenOf(c)) << 8) |
                                 static_cast<std::uint32_t>(BlueOf(c));
      if (window.memory[static_cast<std::size_t>(y) * width + x] != want) return false;
    }
  }
  return true;
}

// Every factor and its floor in one run; extra_f2_ms is what a present at
// f = 2 costs more than at f = 1.
void BM_PresentSideBySide(benchmark::State& state) {
  const Surface client = Frame();
  WindowPixels windows[] = {WindowPixels(1), WindowPixels(2), WindowPixels(3)};
  Medians present[3];
  Medians floor[3];
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      WindowPixels& window = windows[i];
      present[i] = TimeRuns(61, [&] { BlitScaled(client, window.factor, window.View()); });
      floor[i] =
          TimeRuns(61, [&] { std::fill(window.memory.begin(), window.memory.end(), 0xFFFFFFFFu); });
    }
  }
  for (WindowPixels& window : windows) {
    if (!BlocksMatchTheClient(client, window)) {
      state.SkipWithError("a block differs from its client pixel");
      return;
    }
  }
  for (int i = 0; i < 3; ++i) {
    const std::string f = "f" + std::to_string(i + 1);
    state.counters["present_" + f + "_ms"] = present[i].wall;
    state.counters["present_" + f + "_cpu_ms"] = present[i].processor;
    state.counters["floor_" + f + "_ms"] = floor[i].wall;
    state.counters["x_floor_" + f] = present[i].wall / floor[i].wall;
  }
  state.counters["extra_f2_ms"] = present[1].wall - present[0].wall;
  state.counters["extra_f2_cpu_ms"] = present[1].processor - present[0].processor;
}

}  // namespace
}  // namespace korvel

BENCHMARK(korvel::BM_PresentByFactor)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(korvel::BM_PresentSideBySide)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
