// Finding the Exif data in a JPEG or PNG file, and editing it for an exported
// picture. Every offset and count comes from the file, so each is checked
// against the data's end before it is used, and nothing is moved: the edits
// overwrite values in place and clear the thumbnail.
//
// Contents:
//   1. Finding the data in JPEG markers and PNG chunks
//   2. Reading directories, refusing damage
//   3. The thumbnail's bytes
//   4. The edit
#include "platform/exif_export.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/exif_orientation.h"
#include "platform/expect.h"
#include "platform/tiff_reader.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- 1. Finding the data in JPEG markers and PNG chunks ----

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kApp1 = 0xE1;

std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// Markers without a length: the restart markers and TEM.
bool StandsAlone(std::uint8_t marker) {
  return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkHeaderSize = 8;  // length and type
constexpr std::size_t kChunkCrcSize = 4;

bool ChunkTypeIs(std::span<const std::uint8_t> file, std::size_t at, std::string_view type) {
  return std::equal(type.begin(), type.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

// ---- 2. Reading directories, refusing damage ----

constexpr std::uint16_t kExifPointerTag = 0x8769;
constexpr std::uint16_t kGpsPointerTag = 0x8825;
constexpr std::uint16_t kInteropPointerTag = 0xA005;
constexpr std::uint16_t kColorSpaceTag = 0xA001;
constexpr std::uint16_t kPixelXDimensionTag = 0xA002;
constexpr std::uint16_t kPixelYDimensionTag = 0xA003;
constexpr std::uint16_t kThumbnailOffsetTag = 0x0201;
constexpr std::uint16_t kThumbnailLengthTag = 0x0202;
constexpr std::uint16_t kStripOffsetsTag = 0x0111;
constexpr std::uint16_t kStripByteCountsTag = 0x0117;

constexpr std::uint16_t kShortType = 3;
constexpr std::uint16_t kLongType = 4;
constexpr std::uint16_t kIfdType = 13;
constexpr std::uint16_t kSrgbColorSpace = 1;

constexpr std::size_t kTiffHeaderSize = 8;
constexpr std::size_t kCountSize = 2;
constexpr std::size_t kLinkSize = 4;

// Bytes per value of TIFF types 1..13: BYTE, ASCII, SHORT, LONG, RATIONAL,
// SBYTE, UNDEFINED, SSHORT, SLONG, SRATIONAL, FLOAT, DOUBLE, IFD. A type this
// reader does not know has size 0: its values are left alone wherever they are.
constexpr std::array<std::uint8_t, 14> kTypeSizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};

std::size_t TypeSize(std::uint16_t type) {
  return type < kTypeSizes.size() ? kTypeSizes[type] : 0;
}

struct ByteRange {
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct Entry {
  std::uint16_t tag = 0;
  std::uint16_t type = 0;
  std::uint32_t count = 0;
  std::size_t at = 0;                  // where the 12-byte entry starts
  std::uint32_t value = 0;             // the value field read as one number
  std::optional<ByteRange> outOfLine;  // the values when they do not fit the field
};

struct Directory {
  ByteRange table;  // the count, the entries and the link to the next directory
  std::vector<Entry> entries;
  std::optional<std::size_t> linkAt;  // absent where the data ends after the entries
  std::uint32_t next = 0;

  const Entry* Find(std::uint16_t tag) const {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [tag](const Entry& e) { return e.tag == tag; });
    return found == entries.end() ? nullptr : &*found;
  }
};

std::string Damage(std::string_view what) {
  return "the Exif data is damaged: " + std::string(what);
}

// Reads directories, each at most once: a second visit means they loop.
class DirectoryWalk {
 public:
  explicit DirectoryWalk(const TiffReader& tiff) : tiff_(tiff) {}

  Result<Directory> Read(std::uint32_t offset, std::string_view name) {
    if (std::find(visited_.begin(), visited_.end(), offset) != visited_.end()) {
      return Result<Directory>::Fail(
          Damage(std::string(name) + " is a directory already read: they loop"));
    }
    visited_.push_back(offset);
    const std::optional<std::uint32_t> count = tiff_.Read(offset, 2);
    const std::size_t first = std::size_t{offset} + kCountSize;
    if (!count || (tiff_.Size() - first) / kTiffEntrySize < *count) {
      return Result<Directory>::Fail(Damage(std::string(name) + " runs past the end"));
    }
    Directory directory;
    for (std::size_t i = 0; i < *count; ++i) {
      Result<Entry> entry = ReadEntry(first + i * kTiffEntrySize, name);
      if (!entry) return Result<Directory>::Fail(entry.error());
      directory.entries.push_back(entry.value());
    }
    const std::size_t link = first + *count * kTiffEntrySize;
    directory.table = {offset, link};
    if (const std::optional<std::uint32_t> next = tiff_.Read(link, kLinkSize)) {
      directory.linkAt = link;
      directory.next = *next;
      directory.table.end = link + kLinkSize;
    }
    return Result<Directory>::Ok(std::move(directory));
  }

  // The directory that `from`'s pointer entry names; nothing without one.
  Result<std::optional<Directory>> Follow(const Directory& from, std::uint16_t pointerTag,
                                          std::string_view name) {
    using Linked = Result<std::optional<Directory>>;
    const Entry* pointer = from.Find(pointerTag);
    if (pointer == nullptr) return Linked::Ok(std::nullopt);
    if ((pointer->type != kLongType && pointer->type != kIfdType) || pointer->count != 1) {
      return Linked::Fail(Damage("the pointer to " + std::string(name) + " is not one offset"));
    }
    Result<Directory> directory = Read(pointer->value, name);
    if (!directory) return Linked::Fail(directory.error());
    return Linked::Ok(std::move(directory.value()));
  }

  // The `index`th value of a SHORT or LONG entry.
  std::optional<std::uint32_t> ValueOf(const Entry& entry, std::size_t index) const {
    const std::size_t size = TypeSize(entry.type);
    if ((entry.type != kShortType && entry.type != kLongType) || index >= entry.count) {
      return std::nullopt;
    }
    const std::size_t start = entry.outOfLine ? entry.outOfLine->begin : entry.at + kTiffEntryValue;
    return tiff_.Read(start + index * size, static_cast<int>(size));
  }

 private:
  Result<Entry> ReadEntry(std::size_t at, std::string_view name) const {
    Entry entry;
    entry.at = at;
    entry.tag = static_cast<std::uint16_t>(tiff_.Read(at, 2).value());
    entry.type = static_cast<std::uint16_t>(tiff_.Read(at + kTiffEntryType, 2).value());
    entry.count = tiff_.Read(at + kTiffEntryCount, 4).value();
    entry.value = tiff_.Read(at + kTiffEntryValue, 4).value();
    const std::uint64_t bytes = std::uint64_t{entry.count} * TypeSize(entry.type);
    if (bytes > 4) {
      if (entry.value > tiff_.Size() || bytes > tiff_.Size() - entry.value) {
        return Result<Entry>::Fail(Damage("a value in " + std::string(name) + " (tag " +
                                          std::to_string(entry.tag) + ") runs past the end"));
      }
      entry.outOfLine = ByteRange{entry.value, static_cast<std::size_t>(entry.value + bytes)};
    }
    return Result<Entry>::Ok(entry);
  }

  const TiffReader& tiff_;
  std::vector<std::uint32_t> visited_;
};

// The table and the out-of-line values of a directory.
void AddRangesOf(const Directory& directory, std::vector<ByteRange>& ranges) {
  ranges.push_back(directory.table);
  for (const Entry& entry : directory.entries) {
    if (entry.outOfLine) ranges.push_back(*entry.outOfLine);
  }
}

// ---- 3. The thumbnail's bytes ----

// Everything the thumbnail directory holds: itself, its values, and the
// picture it points at (one JPEG stream, or strips of pixels).
Result<std::vector<ByteRange>> ThumbnailRanges(const DirectoryWalk& walk,
                                               const Directory& thumbnail, std::size_t size) {
  using Ranges = Result<std::vector<ByteRange>>;
  std::vector<ByteRange> ranges;
  AddRangesOf(thumbnail, ranges);
  auto addPicture = [&](std::optional<std::uint32_t> offset, std::optional<std::uint32_t> length) {
    if (!offset || !length) return true;
    if (*offset > size || *length > size - *offset) return false;
    ranges.push_back({*offset, *offset + *length});
    return true;
  };
  const Entry* jpegAt = thumbnail.Find(kThumbnailOffsetTag);
  const Entry* jpegLength = thumbnail.Find(kThumbnailLengthTag);
  if (jpegAt != nullptr && jpegLength != nullptr &&
      !addPicture(walk.ValueOf(*jpegAt, 0), walk.ValueOf(*jpegLength, 0))) {
    return Ranges::Fail(Damage("the thumbnail runs past the end"));
  }
  const Entry* strips = thumbnail.Find(kStripOffsetsTag);
  const Entry* stripSizes = thumbnail.Find(kStripByteCountsTag);
  if (strips != nullptr && stripSizes != nullptr) {
    for (std::uint32_t i = 0; i < std::min(strips->count, stripSizes->count); ++i) {
      if (!addPicture(walk.ValueOf(*strips, i), walk.ValueOf(*stripSizes, i))) {
        return Ranges::Fail(Damage("a thumbnail strip runs past the end"));
      }
    }
  }
  return Ranges::Ok(std::move(ranges));
}

// Zeroes `range` except where a kept range lies; `kept` is sorted by start.
void ZeroOutside(Bytes& data, ByteRange range, const std::vector<ByteRange>& kept) {
  std::size_t from = range.begin;
  for (const ByteRange& k : kept) {
    if (k.end <= from || k.begin >= range.end) continue;
    if (k.begin > from) std::fill(data.begin() + from, data.begin() + k.begin, 0);
    from = std::max(from, k.end);
  }
  if (from < range.end) std::fill(data.begin() + from, data.begin() + range.end, 0);
}

// ---- 4. The edit ----

class EntryWriter {
 public:
  EntryWriter(Bytes& data, bool bigEndian) : data_(data), bigEndian_(bigEndian) {}

  // Makes the entry hold one SHORT, or one LONG where the value needs it,
  // inside its value field.
  void SetSingle(const Entry& entry, std::uint32_t value) {
    const bool fitsShort = value <= 0xFFFF;
    Put(entry.at + kTiffEntryType, 2, fitsShort ? kShortType : kLongType);
    Put(entry.at + kTiffEntryCount, 4, 1);
    if (fitsShort) {
      Put(entry.at + kTiffEntryValue, 2, value);
      Put(entry.at + kTiffEntryValue + 2, 2, 0);
    } else {
      Put(entry.at + kTiffEntryValue, 4, value);
    }
  }

  void Put(std::size_t at, int bytes, std::uint32_t value) {
    KORVEL_EXPECT(at + static_cast<std::size_t>(bytes) <= data_.size(),
                  "edits stay within the checked directories");
    for (int i = 0; i < bytes; ++i) {
      const int shift = bigEndian_ ? 8 * (bytes - 1 - i) : 8 * i;
      data_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
    }
  }

 private:
  Bytes& data_;
  bool bigEndian_;
};

// Every entry of the tag, should the directory hold it twice.
void SetWherePresent(EntryWriter& writer, const Directory* directory, std::uint16_t tag,
                     std::uint32_t value) {
  if (directory == nullptr) return;
  for (const Entry& entry : directory->entries) {
    if (entry.tag == tag) writer.SetSingle(entry, value);
  }
}

// The directories that stay, read and checked.
struct KeptDirectories {
  Directory first;
  std::optional<Directory> exif;
  std::optional<Directory> gps;
  std::optional<Directory> interop;
};

Result<KeptDirectories> ReadKept(DirectoryWalk& walk, std::uint32_t firstOffset) {
  using Kept = Result<KeptDirectories>;
  Result<Directory> first = walk.Read(firstOffset, "the first directory");
  if (!first) return Kept::Fail(first.error());
  KeptDirectories kept{std::move(first.value())};
  auto exif = walk.Follow(kept.first, kExifPointerTag, "the Exif directory");
  if (!exif) return Kept::Fail(exif.error());
  kept.exif = std::move(exif.value());
  auto gps = walk.Follow(kept.first, kGpsPointerTag, "the GPS directory");
  if (!gps) return Kept::Fail(gps.error());
  kept.gps = std::move(gps.value());
  if (kept.exif) {
    auto interop = walk.Follow(*kept.exif, kInteropPointerTag, "the interoperability directory");
    if (!interop) return Kept::Fail(interop.error());
    kept.interop = std::move(interop.value());
  }
  return Kept::Ok(std::move(kept));
}

std::vector<ByteRange> SortedRangesOf(const KeptDirectories& kept) {
  std::vector<ByteRange> ranges{{0, kTiffHeaderSize}};
  AddRangesOf(kept.first, ranges);
  for (const auto* d : {&kept.exif, &kept.gps, &kept.interop}) {
    if (*d) AddRangesOf(**d, ranges);
  }
  std::sort(ranges.begin(), ranges.end(),
            [](const ByteRange& a, const ByteRange& b) { return a.begin < b.begin; });
  return ranges;
}

}  // namespace

std::span<const std::uint8_t> ExifOfJpegFile(std::span<const std::uint8_t> file) {
  if (file.size() < 2 || file[0] != kMarkerPrefix || file[1] != kStartOfImage) return {};
  std::size_t at = 2;
  while (file.size() - at >= 2) {
    if (file[at] != kMarkerPrefix) return {};
    const std::uint8_t marker = file[at + 1];
    if (marker == kMarkerPrefix) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == kStartOfScan || marker == kEndOfImage) return {};
    if (StandsAlone(marker)) {
      at += 2;
      continue;
    }
    if (file.size() - at < 4) return {};
    const std::size_t length = BigEndianAt(file, at + 2, 2);  // counts itself
    if (length < 2 || length > file.size() - at - 2) return {};
    if (marker == kApp1) {
      const std::span<const std::uint8_t> exif = TiffOfExifApp1(file.subspan(at + 4, length - 2));
      if (!exif.empty()) return exif;
    }
    at += 2 + length;
  }
  return {};
}

std::span<const std::uint8_t> ExifOfPngFile(std::span<const std::uint8_t> file) {
  if (file.size() < sizeof kPngSignature ||
      !std::equal(std::begin(kPngSignature), std::end(kPngSignature), file.begin())) {
    return {};
  }
  std::size_t at = sizeof kPngSignature;
  while (file.size() - at >= kChunkHeaderSize + kChunkCrcSize) {
    const std::size_t length = BigEndianAt(file, at, 4);
    const std::size_t data = at + kChunkHeaderSize;
    if (length > file.size() - data - kChunkCrcSize) return {};
    if (ChunkTypeIs(file, at + 4, "eXIf")) return file.subspan(data, length);
    if (ChunkTypeIs(file, at + 4, "IEND")) return {};
    at = data + length + kChunkCrcSize;
  }
  return {};
}

Result<std::vector<std::uint8_t>> ExifForExport(std::span<const std::uint8_t> tiff,
                                                PictureExtent picture) {
  using Edited = Result<Bytes>;
  const std::optional<TiffReader> reader = TiffReader::Open(tiff);
  if (!reader) return Edited::Fail(Damage("it does not start with a TIFF header"));
  DirectoryWalk walk(*reader);
  Result<KeptDirectories> kept = ReadKept(walk, reader->Read(4, 4).value());
  if (!kept) return Edited::Fail(kept.error());
  const std::vector<ByteRange> keptRanges = SortedRangesOf(kept.value());

  Bytes edited(tiff.begin(), tiff.end());
  const Directory& first = kept->first;
  if (first.next != 0) {
    Result<Directory> thumbnail = walk.Read(first.next, "the thumbnail directory");
    if (!thumbnail) return Edited::Fail(thumbnail.error());
    Result<std::vector<ByteRange>> ranges = ThumbnailRanges(walk, thumbnail.value(), tiff.size());
    if (!ranges) return Edited::Fail(ranges.error());
    for (const ByteRange& range : ranges.value()) ZeroOutside(edited, range, keptRanges);
  }

  EntryWriter writer(edited, reader->BigEndian());
  if (first.linkAt) writer.Put(*first.linkAt, kLinkSize, 0);
  SetWherePresent(writer, &first, kExifOrientationTag, kUprightOrientation);
  const Directory* exif = kept->exif ? &*kept->exif : nullptr;
  SetWherePresent(writer, exif, kPixelXDimensionTag, static_cast<std::uint32_t>(picture.width));
  SetWherePresent(writer, exif, kPixelYDimensionTag, static_cast<std::uint32_t>(picture.height));
  SetWherePresent(writer, exif, kColorSpaceTag, kSrgbColorSpace);

  // Cleared thumbnail bytes at the end are cut off; whatever a maker note may
  // point at beyond the directories is not zero, and stays.
  std::size_t keptEnd = 0;
  for (const ByteRange& range : keptRanges) keptEnd = std::max(keptEnd, range.end);
  std::size_t size = edited.size();
  while (size > keptEnd && edited[size - 1] == 0) --size;
  edited.resize(size);
  return Edited::Ok(std::move(edited));
}

}  // namespace korvel
