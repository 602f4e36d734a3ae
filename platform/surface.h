// The window's client area as an array of pixels, top row first.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/color.h"

namespace korvel {

// Client size of the 1100 x 840 window once the frame and caption are taken off.
constexpr int kClientWidth = 1084;
constexpr int kClientHeight = 801;

struct Surface {
  int width = 0;
  int height = 0;
  std::vector<ColorRef> pixels;  // width * height, row y at y * width

  Surface() = default;
  Surface(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kWhite) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  ColorRef At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void Set(int x, int y, ColorRef c) {
    if (Contains(x, y)) pixels[static_cast<std::size_t>(y) * width + x] = c;
  }
  void Fill(ColorRef c) { pixels.assign(pixels.size(), c); }
};

}  // namespace korvel
