// Small BMP pictures made by the tests themselves.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "image/planes.h"
#include "platform/color.h"
#include "tests/support/canvas_pixels.h"

namespace korvel::testing {

// The colour of pixel (x, y), y counted from the top.
using PixelColor = std::function<ColorRef(int x, int y)>;

// A distinct, smooth colour per pixel, so shifted or flipped rows show.
inline ColorRef GradientColor(int x, int y) {
  return Rgb((x * 7 + 3) % 251, (y * 5 + 11) % 253, (x + y) % 199 + 20);
}

// Writes an uncompressed 24-bit bottom-up BMP.
inline void WriteBmp(const std::string& path, int width, int height,
                     const PixelColor& color = GradientColor) {
  const int stride = (width * 3 + 3) & ~3;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * height;
  std::vector<std::uint8_t> file;
  auto u16 = [&](int v) {
    file.push_back(static_cast<std::uint8_t>(v));
    file.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto u32 = [&](std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) file.push_back(static_cast<std::uint8_t>(v >> s));
  };
  file.push_back('B');
  file.push_back('M');
  u32(54 + imageSize);
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  u32(0);
  u32(imageSize);
  for (int i = 0; i < 4; ++i) u32(0);
  for (int row = height - 1; row >= 0; --row) {
    const std::size_t start = file.size();
    for (int x = 0; x < width; ++x) {
      const ColorRef c = color(x, row);
      file.push_back(static_cast<std::uint8_t>(BlueOf(c)));
      file.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      file.push_back(static_cast<std::uint8_t>(RedOf(c)));
    }
    file.resize(start + static_cast<std::size_t>(stride), 0);
  }
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

// Writes the canvas part of a plane set as a 960 x 672 picture, the right
// way up (plane row 0 is the bottom row).
inline void WritePlanesAsBmp(const std::string& path, const PlaneSet& planes) {
  WriteBmp(path, kCanvasWidth, kCanvasHeight,
           [&](int x, int y) { return PlanePixel(planes, x, y); });
}

}  // namespace korvel::testing
