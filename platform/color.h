// Colour values as the drawing layer takes them: r | g << 8 | b << 16.
#pragma once

#include <cstdint>

namespace korvel {

using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
  return static_cast<ColorRef>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int RedOf(ColorRef c) {
  return static_cast<int>(c & 0xff);
}
constexpr int GreenOf(ColorRef c) {
  return static_cast<int>((c >> 8) & 0xff);
}
constexpr int BlueOf(ColorRef c) {
  return static_cast<int>((c >> 16) & 0xff);
}

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kBlack = Rgb(0, 0, 0);

}  // namespace korvel
