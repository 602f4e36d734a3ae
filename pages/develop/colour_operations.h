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

// The channels in the planes' order.
constexpr int kFromBlue = 0;
constexpr int kFromGreen = 1;
constexpr int kFromRed = 2;

// Where each shown channel comes from and whether it is reversed
// (255 - value). The label is the same in both languages.
struct ColourOperationRow {
  std::string_view label;
  int redFrom = kFromRed;
  int greenFrom = kFromGreen;
  int blueFrom = kFromBlue;
  bool reverseRed = false;
  bool reverseGreen = false;
  bool reverseBlue = false;
};

// Operation 1 moves each colour one channel on (red shows as green, green
// as blue, blue as red), operation 2 one channel back.
inline constexpr std::array<ColourOperationRow, kColourOperationCount> kColourOperations = {{
    {"0 [R][G][B]", kFromRed, kFromGreen, kFromBlue},
    {"1 R>G>B>R", kFromBlue, kFromRed, kFromGreen},
    {"2 R<G<B<R", kFromGreen, kFromBlue, kFromRed},
    {"3 [R] G⇔B", kFromRed, kFromBlue, kFromGreen},
    {"4 [G] B⇔R", kFromBlue, kFromGreen, kFromRed},
    {"5 [B] R⇔G", kFromGreen, kFromRed, kFromBlue},
    {"6 (R)", kFromRed, kFromGreen, kFromBlue, true, false, false},
    {"7 (G)", kFromRed, kFromGreen, kFromBlue, false, true, false},
    {"8 (B)", kFromRed, kFromGreen, kFromBlue, false, false, true},
    {"9 (G)(B)", kFromRed, kFromGreen, kFromBlue, false, true, true},
    {"10 (R)(B)", kFromRed, kFromGreen, kFromBlue, true, false, true},
    {"11 (R)(G)", kFromRed, kFromGreen, kFromBlue, true, true, false},
    {"12 (R)(G)(B)", kFromRed, kFromGreen, kFromBlue, true, true, true},
}};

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

// Each pixel of the view becomes what the operation shows of it, as the
// shown image becomes the working one: the values are bytes afterwards.
void ApplyColourOperation(const PlaneSetView& view, int operation);

}  // namespace korvel
