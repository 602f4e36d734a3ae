// Reading the Exif orientation tag. Every offset comes from the file, so each
// read is checked against the data's end before it is made.
#include "platform/exif_orientation.h"

#include <algorithm>
#include <optional>

namespace korvel {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntrySize = 12;

class TiffReader {
 public:
  TiffReader(std::span<const std::uint8_t> data, bool bigEndian)
      : data_(data), bigEndian_(bigEndian) {}

  std::optional<std::uint32_t> Read(std::size_t at, int bytes) const {
    if (at > data_.size() || data_.size() - at < static_cast<std::size_t>(bytes)) {
      return std::nullopt;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      const std::uint32_t byte = data_[at + i];
      value |= bigEndian_ ? byte << (8 * (bytes - 1 - i)) : byte << (8 * i);
    }
    return value;
  }
  std::size_t Size() const { return data_.size(); }

 private:
  std::span<const std::uint8_t> data_;
  bool bigEndian_;
};

std::optional<TiffReader> OpenTiff(std::span<const std::uint8_t> tiff) {
  if (tiff.size() < 8) return std::nullopt;
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  const bool big = tiff[0] == 'M' && tiff[1] == 'M';
  if (!little && !big) return std::nullopt;
  TiffReader reader(tiff, big);
  if (reader.Read(2, 2) != 42u) return std::nullopt;
  return reader;
}

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> tiff) {
  const std::optional<TiffReader> reader = OpenTiff(tiff);
  if (!reader) return kUprightOrientation;
  const std::optional<std::uint32_t> directory = reader->Read(4, 4);
  if (!directory) return kUprightOrientation;
  const std::optional<std::uint32_t> count = reader->Read(*directory, 2);
  if (!count) return kUprightOrientation;
  // The directory cannot hold more entries than the bytes after it allow.
  const std::size_t first = std::size_t{*directory} + 2;
  const std::size_t room = (reader->Size() - std::min(reader->Size(), first)) / kEntrySize;
  const std::size_t entries = std::min<std::size_t>(*count, room);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t entry = first + i * kEntrySize;
    if (reader->Read(entry, 2) != kOrientationTag) continue;
    if (reader->Read(entry + 2, 2) != kShortType || reader->Read(entry + 4, 4) != 1u) {
      return kUprightOrientation;
    }
    const std::uint32_t value = reader->Read(entry + 8, 2).value_or(kUprightOrientation);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : kUprightOrientation;
  }
  return kUprightOrientation;
}

int ExifOrientationOfApp1(std::span<const std::uint8_t> app1) {
  static constexpr std::uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};
  if (app1.size() < sizeof kExifMark ||
      !std::equal(std::begin(kExifMark), std::end(kExifMark), app1.begin())) {
    return kUprightOrientation;
  }
  return ExifOrientation(app1.subspan(sizeof kExifMark));
}

}  // namespace korvel
