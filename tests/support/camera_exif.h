// Exif data laid out as a camera writes it (first directory, Exif, GPS and
// interoperability directories, a thumbnail directory and a JPEG thumbnail at
// the end), with the places of its parts kept so that a test can damage one;
// and libexif, which reads it back for the tests.
#pragma once

#include <libexif/exif-data.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace korvel::testing {

using ExifBytes = std::vector<std::uint8_t>;

// A number of `size` bytes at `at`, in either byte order.
inline void StoreNumber(ExifBytes& bytes, std::size_t at, std::uint32_t value, int size,
                        bool bigEndian) {
  for (int i = 0; i < size; ++i) {
    const int shift = bigEndian ? 8 * (size - 1 - i) : 8 * i;
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
  }
}

inline std::uint32_t LoadNumber(const ExifBytes& bytes, std::size_t at, int size, bool bigEndian) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) {
    const std::uint32_t byte = bytes[at + static_cast<std::size_t>(i)];
    value |= bigEndian ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
  }
  return value;
}

struct TiffEntry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  ExifBytes values;  // as stored, in the data's byte order
};

// Lays out directories and data one after the other, each on an even offset.
class TiffBuilder {
 public:
  explicit TiffBuilder(bool bigEndian) : big_(bigEndian) {
    bytes = {big_ ? std::uint8_t{'M'} : std::uint8_t{'I'},
             big_ ? std::uint8_t{'M'} : std::uint8_t{'I'}};
    Put(42, 2);
    Put(8, 4);
  }

  ExifBytes Short(std::uint32_t v) const { return Number(v, 2); }
  ExifBytes Long(std::uint32_t v) const { return Number(v, 4); }
  ExifBytes Rational(std::uint32_t n, std::uint32_t d) const {
    ExifBytes r = Long(n);
    const ExifBytes denominator = Long(d);
    r.insert(r.end(), denominator.begin(), denominator.end());
    return r;
  }

  // The directory's offset; its values longer than 4 bytes follow its table.
  std::size_t AddDirectory(const std::vector<TiffEntry>& entries) {
    Align();
    const std::size_t at = bytes.size();
    Put(static_cast<std::uint32_t>(entries.size()), 2);
    std::size_t data = at + 2 + 12 * entries.size() + 4;
    for (const TiffEntry& e : entries) {
      Put(e.tag, 2);
      Put(e.type, 2);
      Put(e.count, 4);
      if (e.values.size() <= 4) {
        ExifBytes field = e.values;
        field.resize(4, 0);
        bytes.insert(bytes.end(), field.begin(), field.end());
      } else {
        Put(static_cast<std::uint32_t>(data), 4);
        data += e.values.size() + e.values.size() % 2;
      }
    }
    Put(0, 4);  // no next directory yet
    for (const TiffEntry& e : entries) {
      if (e.values.size() <= 4) continue;
      bytes.insert(bytes.end(), e.values.begin(), e.values.end());
      Align();
    }
    return at;
  }

  std::size_t AddBytes(const ExifBytes& data) {
    Align();
    const std::size_t at = bytes.size();
    bytes.insert(bytes.end(), data.begin(), data.end());
    return at;
  }

  static std::size_t EntryAt(std::size_t directory, int index) {
    return directory + 2 + 12 * static_cast<std::size_t>(index);
  }
  static std::size_t ValueFieldOf(std::size_t directory, int index) {
    return EntryAt(directory, index) + 8;
  }
  std::size_t LinkOf(std::size_t directory) const { return EntryAt(directory, Get(directory, 2)); }

  void Set(std::size_t at, std::uint32_t value, int size) {
    StoreNumber(bytes, at, value, size, big_);
  }
  std::uint32_t Get(std::size_t at, int size) const { return LoadNumber(bytes, at, size, big_); }

  ExifBytes bytes;

 private:
  ExifBytes Number(std::uint32_t v, int size) const {
    ExifBytes b(static_cast<std::size_t>(size));
    StoreNumber(b, 0, v, size, big_);
    return b;
  }
  void Put(std::uint32_t v, int size) {
    const ExifBytes b = Number(v, size);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  void Align() {
    if (bytes.size() % 2 != 0) bytes.push_back(0);
  }

  bool big_;
};

inline ExifBytes Ascii(const std::string& text) {
  ExifBytes b(text.begin(), text.end());
  b.push_back(0);
  return b;
}

// A camera's Exif data and where its parts are.
struct CameraExif {
  bool bigEndian = true;
  ExifBytes tiff;
  std::size_t first = 0, exif = 0, gps = 0, interop = 0, thumbnailDirectory = 0;
  std::size_t thumbnailAt = 0;
  ExifBytes thumbnail;
  ExifBytes makerNote;
  int pixelXEntry = 4, pixelYEntry = 5;           // indices in the Exif directory
  int exifPointerEntry = 6, gpsPointerEntry = 7;  // indices in the first directory
  int interopPointerEntry = 7;                    // index in the Exif directory
  int thumbnailXResolutionEntry = 1;

  // Overwrites a number in the data, in its byte order.
  void Set(std::size_t at, std::uint32_t value, int size) {
    StoreNumber(tiff, at, value, size, bigEndian);
  }
  std::uint32_t Get(std::size_t at, int size) const {
    return LoadNumber(tiff, at, size, bigEndian);
  }
  std::size_t LinkOf(std::size_t directory) const {
    return TiffBuilder::EntryAt(directory, static_cast<int>(Get(directory, 2)));
  }
};

// Orientation 6 (turned a quarter), a picture of 6000 x 4000 in Adobe RGB
// (colour space uncalibrated), a maker note, GPS, and a JPEG thumbnail.
inline CameraExif MakeCameraExif(bool bigEndian, const ExifBytes& thumbnail) {
  TiffBuilder b(bigEndian);
  CameraExif c;
  c.bigEndian = bigEndian;
  c.thumbnail = thumbnail;
  for (int i = 0; i < 40; ++i) c.makerNote.push_back(static_cast<std::uint8_t>(7 * i + 1));
  enum : std::uint16_t { kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kUndefined = 7 };
  c.first = b.AddDirectory({
      {0x010F, kAscii, 14, Ascii("Korvel Camera")},
      {0x0110, kAscii, 5, Ascii("KT-1")},
      {0x0112, kShort, 1, b.Short(6)},
      {0x011A, kRational, 1, b.Rational(300, 1)},
      {0x011B, kRational, 1, b.Rational(300, 1)},
      {0x0128, kShort, 1, b.Short(2)},
      {0x8769, kLong, 1, b.Long(0)},
      {0x8825, kLong, 1, b.Long(0)},
  });
  c.exif = b.AddDirectory({
      {0x829A, kRational, 1, b.Rational(1, 250)},
      {0x9000, kUndefined, 4, {'0', '2', '3', '2'}},
      {0x9003, kAscii, 20, Ascii("2024:05:06 07:08:09")},
      {0xA001, kShort, 1, b.Short(0xFFFF)},
      {0xA002, kLong, 1, b.Long(6000)},
      {0xA003, kLong, 1, b.Long(4000)},
      {0x927C, kUndefined, static_cast<std::uint32_t>(c.makerNote.size()), c.makerNote},
      {0xA005, kLong, 1, b.Long(0)},
  });
  c.interop = b.AddDirectory({
      {0x0001, kAscii, 4, Ascii("R03")},
      {0x0002, kUndefined, 4, {'0', '1', '0', '0'}},
  });
  ExifBytes latitude = b.Rational(51, 1);
  for (const ExifBytes& part : {b.Rational(30, 1), b.Rational(1234, 100)}) {
    latitude.insert(latitude.end(), part.begin(), part.end());
  }
  c.gps = b.AddDirectory({
      {0x0000, 1, 4, {2, 3, 0, 0}},
      {0x0001, kAscii, 2, Ascii("N")},
      {0x0002, kRational, 3, latitude},
  });
  c.thumbnailDirectory = b.AddDirectory({
      {0x0103, kShort, 1, b.Short(6)},
      {0x011A, kRational, 1, b.Rational(72, 1)},
      {0x0201, kLong, 1, b.Long(0)},
      {0x0202, kLong, 1, b.Long(static_cast<std::uint32_t>(thumbnail.size()))},
  });
  c.thumbnailAt = b.AddBytes(thumbnail);
  b.Set(TiffBuilder::ValueFieldOf(c.first, c.exifPointerEntry), static_cast<std::uint32_t>(c.exif),
        4);
  b.Set(TiffBuilder::ValueFieldOf(c.first, c.gpsPointerEntry), static_cast<std::uint32_t>(c.gps),
        4);
  b.Set(TiffBuilder::ValueFieldOf(c.exif, c.interopPointerEntry),
        static_cast<std::uint32_t>(c.interop), 4);
  b.Set(b.LinkOf(c.first), static_cast<std::uint32_t>(c.thumbnailDirectory), 4);
  b.Set(TiffBuilder::ValueFieldOf(c.thumbnailDirectory, 2),
        static_cast<std::uint32_t>(c.thumbnailAt), 4);
  c.tiff = b.bytes;
  return c;
}

struct ExifDataFree {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};
using LoadedExif = std::unique_ptr<ExifData, ExifDataFree>;

// The TIFF data as libexif reads it: every entry kept, known or not, and
// nothing added or fixed.
inline LoadedExif LoadWithLibexif(std::span<const std::uint8_t> tiff) {
  ExifBytes app1 = {'E', 'x', 'i', 'f', 0, 0};
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  LoadedExif data(exif_data_new());
  exif_data_unset_option(data.get(), EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
  exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data.get(), app1.data(), static_cast<unsigned>(app1.size()));
  return data;
}

// A SHORT or LONG value of a tag in one directory, as libexif reads it; -1
// when the tag is not there.
inline long ExifNumber(const LoadedExif& data, ExifIfd ifd, ExifTag tag) {
  ExifEntry* entry = exif_content_get_entry(data->ifd[ifd], tag);
  if (entry == nullptr || entry->components != 1) return -1;
  const ExifByteOrder order = exif_data_get_byte_order(data.get());
  if (entry->format == EXIF_FORMAT_SHORT) return exif_get_short(entry->data, order);
  if (entry->format == EXIF_FORMAT_LONG)
    return static_cast<long>(exif_get_long(entry->data, order));
  return -1;
}

}  // namespace korvel::testing
