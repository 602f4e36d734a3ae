// What the headers of a BMP file say about its pixels, and the pixel decoders
// that turn that into the kept top-left region.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/dib.h"
#include "platform/result.h"

namespace korvel::bmp {

enum class Encoding { kRgb, kBitFields, kRle8, kRle4 };

struct Bgr {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
};

// One colour channel of a 16- or 32-bit pixel. A field of any width is scaled
// to 0..255 with rounding, (v * 255 + max / 2) / max, so a full field is
// always 255 (5-bit 31 gives 255, not 248) and wide fields lose only their
// low bits.
struct ChannelMask {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;  // the field's largest value, mask >> shift

  static ChannelMask From(std::uint32_t mask) {
    ChannelMask channel;
    channel.mask = mask;
    while (mask != 0 && (mask & 1u) == 0) {
      mask >>= 1;
      ++channel.shift;
    }
    channel.max = mask;
    return channel;
  }
  std::uint8_t Expand(std::uint32_t pixel) const {
    const std::uint64_t value = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + max / 2) / max);
  }
};

struct BmpLayout {
  int width = 0;
  int height = 0;  // always positive; topDown records the sign in the file
  bool topDown = false;
  int bitsPerPixel = 0;
  Encoding encoding = Encoding::kRgb;
  ChannelMask red, green, blue;  // for 16 and 32 bits per pixel
  // Entries past the file's palette stay black, so any index is safe to use.
  std::array<Bgr, 256> palette{};
  int paletteSize = 0;
  std::uint64_t dataOffset = 0;
  // Bytes from one stored row to the next in uncompressed data.
  std::uint64_t RowStride() const {
    return (static_cast<std::uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
  }
};

// Reads and checks the headers, masks, palette and, for uncompressed data,
// that every row lies within the file; the decoders below trust the result.
Result<BmpLayout> ParseBmpLayout(std::span<const std::uint8_t> file);

// Each makes out a keepWidth x keepHeight bitmap (no larger than the picture)
// and writes every one of its pixels with the top-left pixels on screen; out
// keeps its storage when it is large enough.
void DecodeUncompressed(std::span<const std::uint8_t> file, const BmpLayout& layout, int keepWidth,
                        int keepHeight, Dib& out);
void DecodeRle(std::span<const std::uint8_t> file, const BmpLayout& layout, int keepWidth,
               int keepHeight, Dib& out);

}  // namespace korvel::bmp
