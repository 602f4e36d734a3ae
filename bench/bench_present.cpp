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

// The median wall time of a number of runs, in milliseconds.
template <typename Run>
double MedianMs(int runs, Run run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    benchmark::ClobberMemory();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[runs / 2];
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
  double present[3] = {};
  double floor[3] = {};
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      WindowPixels& window = windows[i];
      present[i] = MedianMs(61, [&] { BlitScaled(client, window.factor, window.View()); });
      floor[i] =
          MedianMs(61, [&] { std::fill(window.memory.begin(), window.memory.end(), 0xFFFFFFFFu); });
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
    state.counters["present_" + f + "_ms"] = present[i];
    state.counters["floor_" + f + "_ms"] = floor[i];
    state.counters["x_floor_" + f] = present[i] / floor[i];
  }
  state.counters["extra_f2_ms"] = present[1] - present[0];
}

}  // namespace
}  // namespace korvel

BENCHMARK(korvel::BM_PresentByFactor)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(korvel::BM_PresentSideBySide)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
