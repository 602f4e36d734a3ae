// Small JPEG and PNG files made by the tests themselves with the same
// libraries the program decodes with.
#pragma once

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/color.h"

namespace korvel::testing {

using Bytes = std::vector<std::uint8_t>;

// The colour of pixel (x, y), y counted from the top.
using PhotoColor = std::function<ColorRef(int x, int y)>;

struct JpegOptions {
  int quality = 95;
  bool progressive = false;
  bool grey = false;
  bool cmyk = false;
  int orientation = 0;  // 0 writes no Exif data
  bool littleEndianExif = false;
};

// An APP1 payload: "Exif\0\0", a TIFF header and one directory holding only
// the orientation tag.
inline Bytes ExifWithOrientation(int orientation, bool littleEndian) {
  Bytes exif{'E', 'x', 'i', 'f', 0, 0};
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      const int shift = littleEndian ? 8 * i : 8 * (bytes - 1 - i);
      exif.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  };
  exif.push_back(littleEndian ? 'I' : 'M');
  exif.push_back(littleEndian ? 'I' : 'M');
  put(42, 2);
  put(8, 4);       // first directory right after the header
  put(1, 2);       // one entry
  put(0x0112, 2);  // orientation
  put(3, 2);       // SHORT
  put(1, 4);       // one value
  put(static_cast<std::uint32_t>(orientation), 2);
  put(0, 2);  // padding of the value field
  put(0, 4);  // no next directory
  return exif;
}

inline Bytes EncodeJpeg(int width, int height, const PhotoColor& color,
                        const JpegOptions& options = {}) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = options.grey ? 1 : options.cmyk ? 4 : 3;
  info.in_color_space = options.grey ? JCS_GRAYSCALE : options.cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  if (options.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  if (options.orientation != 0) {
    const Bytes exif = ExifWithOrientation(options.orientation, options.littleEndianExif);
    jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
  }
  Bytes row(static_cast<std::size_t>(width) * info.input_components);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const ColorRef c = color(x, y);
      if (options.grey) {
        row[x] = static_cast<std::uint8_t>(RedOf(c));
      } else if (options.cmyk) {
        for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<std::uint8_t>(k * 60);
      } else {
        row[3 * x] = static_cast<std::uint8_t>(RedOf(c));
        row[3 * x + 1] = static_cast<std::uint8_t>(GreenOf(c));
        row[3 * x + 2] = static_cast<std::uint8_t>(BlueOf(c));
      }
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes file(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
}

// A PNG described by its header fields and its rows as stored (packed
// samples, big-endian 16-bit values), with an optional palette and tRNS.
struct PngSpec {
  int width = 1;
  int height = 1;
  int bitDepth = 8;
  int colorType = PNG_COLOR_TYPE_RGB;
  bool interlaced = false;
  std::vector<Bytes> rows;
  std::vector<png_color> palette;
  Bytes paletteAlpha;               // tRNS of a palette picture
  std::optional<png_color_16> key;  // tRNS of a grey or RGB picture
  Bytes exif;                       // eXIf contents (TIFF data), none when empty
};

inline void AppendToBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

inline Bytes EncodePng(const PngSpec& spec) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &file, AppendToBytes, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width),
               static_cast<png_uint_32>(spec.height), spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
  }
  if (!spec.paletteAlpha.empty()) {
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()),
                 nullptr);
  }
  if (spec.key) {
    png_color_16 key = *spec.key;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  if (!spec.exif.empty()) {
    png_set_eXIf_1(png, info, static_cast<png_uint_32>(spec.exif.size()),
                   const_cast<png_bytep>(spec.exif.data()));
  }
  png_write_info(png, info);
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (const Bytes& row : spec.rows) png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

// An 8-bit RGB PNG of the colour function.
inline Bytes EncodeRgbPng(int width, int height, const PhotoColor& color, bool interlaced = false) {
  PngSpec spec{width, height, 8, PNG_COLOR_TYPE_RGB, interlaced};
  for (int y = 0; y < height; ++y) {
    Bytes row;
    for (int x = 0; x < width; ++x) {
      const ColorRef c = color(x, y);
      row.insert(row.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
    }
    spec.rows.push_back(std::move(row));
  }
  return EncodePng(spec);
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// CRC of a PNG chunk's type and data, for tests that forge chunks.
inline std::uint32_t ChunkCrc(const Bytes& typeAndData) {
  return static_cast<std::uint32_t>(
      crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size())));
}

}  // namespace korvel::testing
