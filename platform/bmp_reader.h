// A bounds-checked little-endian reader over the bytes of a BMP file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace korvel::bmp {

// Every read is checked against the end of the span. A read past the end
// yields zero and marks the reader as overrun, so callers can read a whole
// record and check once, and no read can ever leave the span.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t Size() const { return bytes_.size(); }
  std::uint64_t Position() const { return position_; }
  std::uint64_t Remaining() const { return bytes_.size() - position_; }
  bool Overrun() const { return overrun_; }

  // Moves to an absolute position; a position past the end leaves the reader
  // at the end and overrun.
  bool Seek(std::uint64_t position) {
    if (position > bytes_.size()) {
      position_ = bytes_.size();
      overrun_ = true;
      return false;
    }
    position_ = static_cast<std::size_t>(position);
    return true;
  }
  bool Skip(std::uint64_t count) {
    if (count > Remaining()) return Seek(Size() + 1);
    return Seek(position_ + count);
  }

  std::uint8_t U8() {
    if (position_ >= bytes_.size()) {
      overrun_ = true;
      return 0;
    }
    return bytes_[position_++];
  }
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
  }
  std::uint32_t U32() {
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  // count bytes at once, as count calls of U8 would give them: the bytes
  // past the end are zero and mark the reader overrun.
  void Copy(std::uint8_t* out, std::size_t count) {
    const std::size_t available = std::min<std::size_t>(count, Remaining());
    std::memcpy(out, bytes_.data() + position_, available);
    std::memset(out + available, 0, count - available);
    position_ += available;
    if (available < count) overrun_ = true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
  bool overrun_ = false;
};

}  // namespace korvel::bmp
