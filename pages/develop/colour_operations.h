// The Develop page's thirteen ways of showing the developed image: channel
// exchanges (0 .. 5) and channel reversals (6 .. 12), applied on the way
// from the planes to the shown bytes only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "image/plane_view.h"
#include "image/planes.h"

namespace korvel {

constexpr int kColourOperationCount = 13;
constexpr int kFirstReversal = 6;

// Where each shown channel comes from (0 blue, 1 green, 2 red, the planes'
// order) and whether it is reversed (255 - value). The label is the same
// in both languages.
struct ColourOperationRow {
  std::string_view label;
  int redFrom = 2;
  int greenFrom = 1;
  int blueFrom = 0;
  bool reverseRed = false;
  bool reverseGreen = false;
  bool reverseBlue = false;
};

// Row k is operation k; a number outside 0 .. 12 is operation 0.
const ColourOperationRow& ColourOperationOf(int operation);

struct ShownColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};
// One pixel through an operation; each channel's low 8 bits are used.
ShownColour ShowThrough(int operation, std::int32_t red, std::int32_t green, std::int32_t blue);

// Writes every pixel of `work` through the operation into `bytes` (blue,
// green, red per pixel, work.Width() pixels a row, row 0 first). The planes
// are only read.
void ColourOperation(ConstPlaneSetView work, int operation, CanvasBytes bytes);

}  // namespace korvel
