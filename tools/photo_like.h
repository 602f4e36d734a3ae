// A deterministic photo-like picture for the sample tool, tests and benchmarks: smooth gradients,
// noise, hard-edged shapes and clipped black and white patches.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "image/planes.h"

namespace korvel::sample {

inline void FillPhotoLike(PlaneSet& planes, int width, int height, std::uint32_t seed = 12345) {
  std::uint32_t state = seed;
  auto noise = [&state]() {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>(state >> 28) - 8;  // -8..7
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double fx = static_cast<double>(x) / width;
      const double fy = static_cast<double>(y) / height;
      int base[3] = {static_cast<int>(40 + 150 * fy + 30 * std::sin(9 * fx)),
                     static_cast<int>(90 + 100 * fx * fy + 40 * std::cos(7 * fy)),
                     static_cast<int>(160 - 120 * fx + 25 * std::sin(13 * fx + 5 * fy))};
      const bool disc = (x - 300) * (x - 300) + (y - 400) * (y - 400) < 120 * 120;
      const bool bar = x > 650 && x < 700;
      const bool clippedWhite = x > 800 && y > 500;
      const bool clippedBlack = x < 120 && y < 90;
      const std::size_t at = static_cast<std::size_t>(y) * kCanvasWidth + x;
      for (int c = 0; c < 3; ++c) {
        int v = base[c] + noise();
        if (disc) v = 230 - 20 * c + noise();
        if (bar) v = 25 + 10 * c;
        if (clippedWhite) v = 255;
        if (clippedBlack) v = 0;
        planes.Channel(c)[at] = std::clamp(v, 0, 255);
      }
    }
  }
}

}  // namespace korvel::sample
