// A deterministic photo-like picture for the sample tool, tests and benchmarks: smooth gradients,
// noise, hard-edged shapes and clipped black and white patches.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "image/planes.h"

namespace korvel::sample {

// The scene drawn at the canvas's scale 1 or enlarged, its shapes growing with
// the scale. Pixels must be asked for in order, each row left to right, for the
// noise to repeat.
class PhotoLikeScene {
 public:
  PhotoLikeScene(int width, int height, double scale, std::uint32_t seed)
      : width_(width), height_(height), scale_(scale), state_(seed) {}

  // Calls put(c, value) for channel c = 0 blue, 1 green, 2 red of pixel (x, y).
  template <class Put>
  void Pixel(int x, int y, Put put) {
    const double fx = static_cast<double>(x) / width_;
    const double fy = static_cast<double>(y) / height_;
    const int base[3] = {static_cast<int>(40 + 150 * fy + 30 * std::sin(9 * fx)),
                         static_cast<int>(90 + 100 * fx * fy + 40 * std::cos(7 * fy)),
                         static_cast<int>(160 - 120 * fx + 25 * std::sin(13 * fx + 5 * fy))};
    const double dx = x - 300 * scale_, dy = y - 400 * scale_, r = 120 * scale_;
    const bool disc = dx * dx + dy * dy < r * r;
    const bool bar = x > 650 * scale_ && x < 700 * scale_;
    const bool clippedWhite = x > 800 * scale_ && y > 500 * scale_;
    const bool clippedBlack = x < 120 * scale_ && y < 90 * scale_;
    for (int c = 0; c < 3; ++c) {
      int v = base[c] + Noise();
      if (disc) v = 230 - 20 * c + Noise();
      if (bar) v = 25 + 10 * c;
      if (clippedWhite) v = 255;
      if (clippedBlack) v = 0;
      put(c, std::clamp(v, 0, 255));
    }
  }

 private:
  int Noise() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>(state_ >> 28) - 8;  // -8..7
  }

  int width_, height_;
  double scale_;
  std::uint32_t state_;
};

inline void FillPhotoLike(PlaneSet& planes, int width, int height, std::uint32_t seed = 12345) {
  PhotoLikeScene scene(width, height, 1.0, seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kCanvasWidth + x;
      scene.Pixel(x, y, [&](int c, int v) { planes.Channel(c)[at] = v; });
    }
  }
}

// The scene at a camera's size as 8-bit RGB rows, packed, top first (width * height * 3 bytes),
// its shapes scaled with the width.
inline void FillPhotoLikeRgb(std::span<std::uint8_t> rgb, int width, int height,
                             std::uint32_t seed = 12345) {
  PhotoLikeScene scene(width, height, width / static_cast<double>(kCanvasWidth), seed);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
      scene.Pixel(x, y, [&](int c, int v) { pixel[2 - c] = static_cast<std::uint8_t>(v); });
    }
  }
}

}  // namespace korvel::sample
