// Where one pixel of the canvas lies: in a channel plane, whose row 0 is the
// canvas's bottom line, and in a canvas-sized keep file.
#pragma once

#include <cstddef>

#include "image/planes.h"
#include "platform/color.h"

namespace korvel::testing {

// Canvas pixel (x, y), y counted from the canvas's top, in a plane.
constexpr std::size_t PlaneIndexOf(int x, int y) {
  return static_cast<std::size_t>(kCanvasHeight - 1 - y) * kCanvasWidth + x;
}

// The same pixel's blue byte in a canvas-sized keep file: the 54-byte
// headers, then the bottom-up rows of three bytes a pixel.
constexpr std::size_t KeepFileOffsetOf(int x, int y) {
  return 54 + PlaneIndexOf(x, y) * 3;
}

inline ColorRef PlanePixel(const PlaneSet& planes, int x, int y) {
  const std::size_t at = PlaneIndexOf(x, y);
  return Rgb(planes.red[at], planes.green[at], planes.blue[at]);
}

}  // namespace korvel::testing
