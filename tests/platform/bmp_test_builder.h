// Builds BMP files in memory for the decoder tests: headers of every size,
// palettes, masks, and rows or RLE streams encoded from a picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace korvel::testing {

struct Colour {
  std::uint8_t blue = 0, green = 0, red = 0;
  bool operator==(const Colour&) const = default;
};

// 256 different colours, none of them black.
inline Colour DistinctColour(int i) {
  return {static_cast<std::uint8_t>(i * 53 + 17), static_cast<std::uint8_t>(i * 97 + 101),
          static_cast<std::uint8_t>(i * 29 + 200)};
}

inline Colour PixelAt(const Dib& dib, int x, int y) {
  const std::uint8_t* p = dib.ScreenRow(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

inline void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A BMP file, field by field as written; Build() lays it out.
struct BmpBuilder {
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;  // negative for top-down
  std::uint16_t planes = 1;
  std::uint16_t bitsPerPixel = 24;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::vector<std::uint32_t> masks;  // in the header from 52 bytes on, else after it
  std::vector<Colour> palette;       // 3 bytes an entry for the 12-byte header, else 4
  std::vector<std::uint8_t> pixels;
  // The data offset to record, when it should lie about where the pixels
  // start (right after the palette).
  std::optional<std::uint32_t> dataOffset;

  std::vector<std::uint8_t> Build() const {
    std::vector<std::uint8_t> out = {'B', 'M'};
    PutLe(out, 0, 4);  // file size, patched below
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);  // data offset, patched below
    PutLe(out, headerSize, 4);
    const bool core = headerSize == 12;
    PutLe(out, width, core ? 2 : 4);
    PutLe(out, height, core ? 2 : 4);
    PutLe(out, planes, 2);
    PutLe(out, bitsPerPixel, 2);
    if (!core) {
      for (std::uint32_t field :
           {compression, std::uint32_t(pixels.size()), 2835u, 2835u, coloursUsed, 0u}) {
        PutLe(out, field, 4);
      }
      // A 40-byte header is followed by its masks; larger ones hold as many as fit.
      const std::size_t room = headerSize == 40 ? masks.size() : (headerSize - 40) / 4;
      for (std::size_t i = 0; i < masks.size() && i < room; ++i) PutLe(out, masks[i], 4);
    }
    while (out.size() < 14 + headerSize) out.push_back(0);
    for (const Colour& c : palette) {
      out.insert(out.end(), {c.blue, c.green, c.red});
      if (!core) out.push_back(0);
    }
    const std::uint32_t offset = dataOffset.value_or(static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), pixels.begin(), pixels.end());
    for (int b = 0; b < 4; ++b) {
      out[2 + b] = std::uint8_t(out.size() >> (8 * b));
      out[10 + b] = std::uint8_t(offset >> (8 * b));
    }
    return out;
  }
};

// A picture as codes to write (palette indices or packed pixels), one row per
// screen line from the top.
using Codes = std::vector<std::vector<std::uint32_t>>;

// Uncompressed rows: packed from the high bits down, each row padded to 4
// bytes, stored bottom row first unless topDown.
inline std::vector<std::uint8_t> EncodeRows(const Codes& rows, int bitsPerPixel, bool topDown) {
  std::vector<std::uint8_t> out;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const auto& row = rows[topDown ? n : rows.size() - 1 - n];
    std::vector<std::uint8_t> bytes;
    int bit = 0;
    for (std::uint32_t code : row) {
      if (bitsPerPixel < 8) {
        if (bit % 8 == 0) bytes.push_back(0);
        bytes.back() |= static_cast<std::uint8_t>(code << (8 - bitsPerPixel - bit % 8));
        bit += bitsPerPixel;
      } else {
        PutLe(bytes, code, bitsPerPixel / 8);
      }
    }
    while (bytes.size() % 4 != 0) bytes.push_back(0);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

// An RLE8 or RLE4 stream, bottom row first: repeats become encoded runs,
// stretches of three or more differing pixels absolute runs, each row ends
// with an end-of-line and the picture with an end-of-bitmap.
inline std::vector<std::uint8_t> EncodeRle(const Codes& rows, bool nibbles) {
  std::vector<std::uint8_t> out;
  auto index = [&](std::uint32_t code, std::uint32_t next) {
    return static_cast<std::uint8_t>(nibbles ? code << 4 | next : code);
  };
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const auto& r = *row;
    std::size_t x = 0;
    while (x < r.size()) {
      std::size_t run = 1;
      while (x + run < r.size() && r[x + run] == r[x]) ++run;
      std::size_t literal = 0;
      while (x + literal < r.size() &&
             (x + literal + 1 == r.size() || r[x + literal + 1] != r[x + literal])) {
        ++literal;
      }
      if (run >= 2 || literal < 3) {
        out.insert(out.end(), {std::uint8_t(run), index(r[x], r[x])});
        x += run;
        continue;
      }
      out.insert(out.end(), {0, std::uint8_t(literal)});
      const std::size_t start = out.size();
      for (std::size_t i = 0; i < literal; i += nibbles ? 2 : 1) {
        out.push_back(index(r[x + i], i + 1 < literal ? r[x + i + 1] : 0));
      }
      if ((out.size() - start) % 2 != 0) out.push_back(0);
      x += literal;
    }
    out.insert(out.end(), {0, 0});
  }
  out.insert(out.end(), {0, 1});
  return out;
}

}  // namespace korvel::testing
