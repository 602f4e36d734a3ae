// Reading the Exif orientation tag through the bounded TIFF reader.
#include "platform/exif_orientation.h"

#include <algorithm>
#include <optional>

#include "platform/tiff_reader.h"

namespace korvel {
namespace {

// TIFF field type 3 is SHORT, the only type accepted for the orientation entry.
constexpr std::uint16_t kShortType = 3;

}  // namespace

int ExifOrientation(std::span<const std::uint8_t> tiff) {
  const std::optional<TiffReader> reader = TiffReader::Open(tiff);
  if (!reader) return kUprightOrientation;
  // The offset of the first directory is the four-byte value at offset 4, after the byte order
  // mark and the magic number.
  const std::optional<std::uint32_t> directory = reader->Read(4, 4);
  if (!directory) return kUprightOrientation;
  const std::optional<std::uint32_t> count = reader->Read(*directory, 2);
  if (!count) return kUprightOrientation;
  // The directory cannot hold more entries than the bytes after it allow.
  const std::size_t first = std::size_t{*directory} + 2;
  // The min keeps the subtraction from wrapping when the directory starts at or past the end,
  // which leaves room 0 and no entries to scan.
  const std::size_t room = (reader->Size() - std::min(reader->Size(), first)) / kTiffEntrySize;
  const std::size_t entries = std::min<std::size_t>(*count, room);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::size_t entry = first + i * kTiffEntrySize;
    // A failed read gives no value, compares unequal and skips the entry; the first orientation
    // entry found decides.
    if (reader->Read(entry, 2) != kExifOrientationTag) continue;
    // A wrong type or a count other than 1 is taken as nonsense and ends the search with 1,
    // without looking at later entries.
    if (reader->Read(entry + kTiffEntryType, 2) != kShortType ||
        reader->Read(entry + kTiffEntryCount, 4) != 1u) {
      return kUprightOrientation;
    }
    const std::uint32_t value =
        reader->Read(entry + kTiffEntryValue, 2).value_or(kUprightOrientation);
    // Values outside 1..8, 0 included, leave the picture as stored.
    return value >= 1 && value <= 8 ? static_cast<int>(value) : kUprightOrientation;
  }
  return kUprightOrientation;
}

std::span<const std::uint8_t> TiffOfExifApp1(std::span<const std::uint8_t> app1) {
  static constexpr std::uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};
  // A payload shorter than the mark, or starting otherwise, gives an empty span.
  if (app1.size() < sizeof kExifMark ||
      !std::equal(std::begin(kExifMark), std::end(kExifMark), app1.begin())) {
    return {};
  }
  return app1.subspan(sizeof kExifMark);
}

int ExifOrientationOfApp1(std::span<const std::uint8_t> app1) {
  return ExifOrientation(TiffOfExifApp1(app1));
}

}  // namespace korvel
