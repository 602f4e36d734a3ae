// Bounded reading of TIFF data, the layout Exif data is held in: every offset
// comes from the data itself, so each read is checked against its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace korvel {

class TiffReader {
 public:
  // The data when it starts with a byte order mark ("II" little-endian, "MM"
  // big-endian) and the number 42.
  static std::optional<TiffReader> Open(std::span<const std::uint8_t> tiff);

  // The unsigned value of 1, 2 or 4 bytes at `at`, in the data's byte order;
  // nothing when it would reach past the end.
  std::optional<std::uint32_t> Read(std::size_t at, int bytes) const;

  std::size_t Size() const { return data_.size(); }
  bool BigEndian() const { return bigEndian_; }

 private:
  TiffReader(std::span<const std::uint8_t> data, bool bigEndian)
      : data_(data), bigEndian_(bigEndian) {}

  std::span<const std::uint8_t> data_;
  bool bigEndian_;
};

// The size of a directory entry, and where its fields lie within it.
inline constexpr std::size_t kTiffEntrySize = 12;
inline constexpr std::size_t kTiffEntryType = 2;
inline constexpr std::size_t kTiffEntryCount = 4;
inline constexpr std::size_t kTiffEntryValue = 8;

}  // namespace korvel
