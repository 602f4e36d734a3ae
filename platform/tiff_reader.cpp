// Bounded reading of TIFF data.
#include "platform/tiff_reader.h"

namespace korvel {

std::optional<TiffReader> TiffReader::Open(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return std::nullopt;
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!little && !big) return std::nullopt;
  TiffReader reader(tiff, big);
  // Read in the byte order just found, so 42 is stored as 2A 00 in "II" data and as 00 2A in "MM"
  // data.
  if (reader.Read(2, 2) != 42u) return std::nullopt;
  return reader;
}

std::optional<std::uint32_t> TiffReader::Read(std::size_t at, int bytes) const {
  // The end is tested by subtraction so that at + bytes cannot overflow.
  if (at > data_.size() || data_.size() - at < static_cast<std::size_t>(bytes)) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    const std::uint32_t byte = data_[at + i];
    // The bytes 01 02 read as 0x0102 in big-endian data and as 0x0201 in little-endian data.
    value |= bigEndian_ ? byte << (8 * (bytes - 1 - i)) : byte << (8 * i);
  }
  return value;
}

}  // namespace korvel
