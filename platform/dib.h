// A 24-bit bottom-up device-independent bitmap: blue, green, red bytes,
// rows padded to 4 bytes, stored row 0 being the bottom row on screen.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvel {

struct Dib {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;  // RowStrideBytes() * height

  static int RowStrideFor(int width) { return (width * 3 + 3) & ~3; }
  int RowStrideBytes() const { return RowStrideFor(width); }

  // A zero-filled (black) bitmap, as a fresh bitmap section starts.
  static Dib Create(int width, int height) {
    Dib dib;
    dib.width = width;
    dib.height = height;
    dib.bytes.assign(static_cast<std::size_t>(RowStrideFor(width)) * height, 0);
    return dib;
  }
  // Gives the bitmap this size for a writer that fills every pixel: the
  // storage is kept whenever it is large enough, so a bitmap refilled at the
  // same size takes no new memory, and only the row padding is cleared.
  void Reshape(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    bytes.resize(static_cast<std::size_t>(RowStrideBytes()) * height);
    const int pixelBytes = width * 3;
    for (int row = 0; row < height && pixelBytes < RowStrideBytes(); ++row) {
      std::fill(StoredRow(row) + pixelBytes, StoredRow(row) + RowStrideBytes(), std::uint8_t{0});
    }
  }
  std::uint8_t* StoredRow(int row) {
    return bytes.data() + static_cast<std::size_t>(row) * RowStrideBytes();
  }
  const std::uint8_t* StoredRow(int row) const {
    return bytes.data() + static_cast<std::size_t>(row) * RowStrideBytes();
  }
  // Row counted from the top on screen.
  std::uint8_t* ScreenRow(int y) { return StoredRow(height - 1 - y); }
  const std::uint8_t* ScreenRow(int y) const { return StoredRow(height - 1 - y); }
};

}  // namespace korvel
