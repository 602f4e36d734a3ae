// The channel planes that hold the image being worked on, and the routines
// that move pixels between them and the 24-bit canvas bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "image/picture_history.h"

namespace korvel {

constexpr int kCanvasWidth = 960;
constexpr int kCanvasHeight = 672;
constexpr int kCanvasPixels = kCanvasWidth * kCanvasHeight;
constexpr std::size_t kCanvasBytes = static_cast<std::size_t>(kCanvasPixels) * 3;
// Longer than the canvas needs; pages may index past the canvas rows.
constexpr std::size_t kPlaneLength = 1'024'000;

using ChannelPlane = std::array<std::int32_t, kPlaneLength>;

// One image as three channel planes, index row * 960 + column, row 0 at the
// bottom of the canvas (the order of the bottom-up canvas bytes).
struct PlaneSet {
  ChannelPlane blue;
  ChannelPlane green;
  ChannelPlane red;

  // 0 blue, 1 green, 2 red: the byte order of a pixel.
  ChannelPlane& Channel(int c) { return c == 0 ? blue : (c == 1 ? green : red); }
  const ChannelPlane& Channel(int c) const { return c == 0 ? blue : (c == 1 ? green : red); }
};

// The working image and its snapshot. Allocated once for the whole run.
struct ImagePlanes {
  PlaneSet work;   // WorkPlanes: transformed, stored and shown
  PlaneSet saved;  // SavedPlanes: the snapshot a page starts again from
  // How each set was made from the opened file. The copies between the sets
  // carry it along; loading canvas bytes leaves it to the caller, who knows
  // what the bytes hold.
  PlaneHistories histories;
};

using CanvasBytes = std::span<std::uint8_t>;
using ConstCanvasBytes = std::span<const std::uint8_t>;

void SaveWorkPlanes(ImagePlanes& planes, int width, int height);
void RestoreWorkPlanes(ImagePlanes& planes, int width, int height);
void LoadWorkFromBitmap(ImagePlanes& planes, ConstCanvasBytes bytes, int width, int height);
void LoadSavedFromBitmap(ImagePlanes& planes, ConstCanvasBytes bytes, int width, int height);
// Keeps the low 8 bits of each value: a value of 300 becomes byte 44.
void StoreWorkToBitmap(const ImagePlanes& planes, CanvasBytes bytes, int width, int height);
// The same for the stored rows [fromRow, toRow) only.
void StoreWorkRowsToBitmap(const ImagePlanes& planes, CanvasBytes bytes, int width, int fromRow,
                           int toRow);
void FillWhite(CanvasBytes bytes, int width, int height);
void WhitenMargins(CanvasBytes bytes, int pictureWidth, int pictureHeight, int canvasWidth,
                   int canvasHeight);
void HalfSizePreview(const ImagePlanes& planes, CanvasBytes bytes, int width, int height);

}  // namespace korvel
