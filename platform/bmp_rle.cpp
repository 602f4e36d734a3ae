// Decoding RLE8 and RLE4 compressed BMP pixel data into the kept top-left
// region.
#include <algorithm>

#include "platform/bmp_layout.h"
#include "platform/bmp_reader.h"

namespace korvel::bmp {
namespace {

// The pen that an RLE stream moves: x from the left, row counted from the
// bottom as stored. Pixels outside the kept region, including those of runs
// that overrun their row, are dropped rather than wrapped, and the pen never
// goes back, so every kept pixel is written at most once however long the
// stream is.
class RlePen {
 public:
  RlePen(const BmpLayout& layout, int keepWidth, int keepHeight, Dib& out)
      : layout_(layout), dib_(out) {
    dib_.Reshape(keepWidth, keepHeight);
    // What the stream never reaches shows palette entry 0.
    for (int y = 0; y < keepHeight; ++y) {
      for (int x = 0; x < keepWidth; ++x) Put(dib_.ScreenRow(y) + 3 * x, 0);
    }
  }

  bool PastLastRow() const { return row_ >= layout_.height; }
  void EndLine() {
    x_ = 0;
    ++row_;
  }
  void Move(int dx, int dy) {
    x_ += dx;
    row_ += dy;
  }
  // count pixels alternating between two indices (the same one for RLE8).
  void Run(int count, std::uint8_t even, std::uint8_t odd) {
    if (std::uint8_t* out = KeptRow()) {
      const std::int64_t end = std::min<std::int64_t>(x_ + count, dib_.width);
      for (std::int64_t x = x_; x < end; ++x) Put(out + 3 * x, (x - x_) % 2 == 0 ? even : odd);
    }
    x_ += count;
  }

 private:
  std::uint8_t* KeptRow() {
    const std::int64_t y = layout_.height - 1 - row_;
    if (y < 0 || y >= dib_.height || x_ >= dib_.width) return nullptr;
    return dib_.ScreenRow(static_cast<int>(y));
  }
  void Put(std::uint8_t* out, std::uint8_t index) const {
    const Bgr& colour = layout_.palette[index];
    out[0] = colour.blue;
    out[1] = colour.green;
    out[2] = colour.red;
  }

  const BmpLayout& layout_;
  Dib& dib_;
  std::int64_t x_ = 0;
  std::int64_t row_ = 0;
};

// A literal run of count pixels, padded to a whole 16-bit word. Returns false
// when the stream ends inside it; the pixels read so far are kept.
bool AbsoluteRun(ByteReader& reader, RlePen& pen, int count, bool nibbles) {
  std::uint8_t byte = 0;
  for (int i = 0; i < count; ++i) {
    if (!nibbles || i % 2 == 0) byte = reader.U8();
    if (reader.Overrun()) return false;
    const bool high = nibbles && i % 2 == 0;
    const std::uint8_t index = !nibbles ? byte : high ? byte >> 4 : byte & 0x0F;
    pen.Run(1, index, index);
  }
  const int bytes = nibbles ? (count + 1) / 2 : count;
  if (bytes % 2 != 0) reader.Skip(1);
  return true;
}

}  // namespace

// The stream is walked to its end-of-bitmap mark, its last byte, or the top
// row, whichever comes first: a stream that ends without the mark simply ends.
void DecodeRle(std::span<const std::uint8_t> file, const BmpLayout& layout, int keepWidth,
               int keepHeight, Dib& out) {
  const bool nibbles = layout.encoding == Encoding::kRle4;
  ByteReader reader(file);
  reader.Seek(layout.dataOffset);
  RlePen pen(layout, keepWidth, keepHeight, out);
  while (!pen.PastLastRow() && reader.Remaining() >= 2) {
    const std::uint8_t count = reader.U8();
    const std::uint8_t value = reader.U8();
    if (count > 0) {
      pen.Run(count, nibbles ? value >> 4 : value, nibbles ? value & 0x0F : value);
    } else if (value == 0) {
      pen.EndLine();
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      const std::uint8_t dx = reader.U8();
      const std::uint8_t dy = reader.U8();
      if (reader.Overrun()) break;
      pen.Move(dx, dy);
    } else if (!AbsoluteRun(reader, pen, value, nibbles)) {
      break;
    }
  }
}

}  // namespace korvel::bmp
