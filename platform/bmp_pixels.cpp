// Decoding uncompressed BMP rows (palette indices, bit fields and plain
// blue-green-red) into the kept top-left region.
#include "platform/bmp_layout.h"
#include "platform/bmp_reader.h"

namespace korvel::bmp {
namespace {

void Put(std::uint8_t* out, const Bgr& colour) {
  out[0] = colour.blue;
  out[1] = colour.green;
  out[2] = colour.red;
}

// Pixels are packed from the high bits of each byte down.
void DecodeIndexedRow(ByteReader& reader, const BmpLayout& layout, int count, std::uint8_t* out) {
  const int bits = layout.bitsPerPixel;
  const unsigned mask = (1u << bits) - 1;
  unsigned byte = 0;
  for (int x = 0; x < count; ++x) {
    const int bitInByte = (x * bits) % 8;
    if (bitInByte == 0) byte = reader.U8();
    Put(out + 3 * x, layout.palette[(byte >> (8 - bits - bitInByte)) & mask]);
  }
}

void DecodeMaskedRow(ByteReader& reader, const BmpLayout& layout, int count, std::uint8_t* out) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t pixel = layout.bitsPerPixel == 16 ? reader.U16() : reader.U32();
    out[3 * x] = layout.blue.Expand(pixel);
    out[3 * x + 1] = layout.green.Expand(pixel);
    out[3 * x + 2] = layout.red.Expand(pixel);
  }
}

void DecodeBgrRow(ByteReader& reader, int count, std::uint8_t* out) {
  reader.Copy(out, static_cast<std::size_t>(count) * 3);
}

}  // namespace

// Only the kept rows are visited, and of each only the kept columns, so a
// picture far larger than the canvas costs no more than the canvas.
void DecodeUncompressed(std::span<const std::uint8_t> file, const BmpLayout& layout, int keepWidth,
                        int keepHeight, Dib& out) {
  out.Reshape(keepWidth, keepHeight);
  ByteReader reader(file);
  for (int y = 0; y < keepHeight; ++y) {
    const std::uint64_t storedRow = layout.topDown ? y : layout.height - 1 - y;
    reader.Seek(layout.dataOffset + storedRow * layout.RowStride());
    std::uint8_t* row = out.ScreenRow(y);
    if (layout.bitsPerPixel <= 8) {
      DecodeIndexedRow(reader, layout, keepWidth, row);
    } else if (layout.bitsPerPixel == 24) {
      DecodeBgrRow(reader, keepWidth, row);
    } else {
      DecodeMaskedRow(reader, layout, keepWidth, row);
    }
  }
}

}  // namespace korvel::bmp
