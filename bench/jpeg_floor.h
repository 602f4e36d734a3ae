// The floor of exporting a photograph as JPEG: what libjpeg-turbo alone takes
// to decode the original and encode it again, with the compression settings
// of the export's encoder. The export can only add to it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/jpeg_encoder.h"

namespace korvel::bench {

using JpegBytes = std::vector<std::uint8_t>;

// As the export's encoder compresses: its quality, and colour at full
// resolution from kFullColourJpegQuality up.
inline void UseExportSettings(jpeg_compress_struct& info, int quality) {
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (quality >= kFullColourJpegQuality) {
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
  }
}

// Encodes whatever `nextRows` gives, into memory; nextRows(rows, most) fills
// up to `most` rows of width * 3 bytes and says how many.
template <class NextRows>
JpegBytes CompressRows(int width, int height, int quality, bool exportSettings, NextRows nextRows) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  if (exportSettings) {
    UseExportSettings(info, quality);
  } else {
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
  }
  jpeg_start_compress(&info, TRUE);
  constexpr int kBatch = 16;
  JSAMPROW rows[kBatch];
  while (info.next_scanline < info.image_height) {
    const int got = nextRows(rows, kBatch);
    jpeg_write_scanlines(&info, rows, static_cast<JDIMENSION>(got));
  }
  jpeg_finish_compress(&info);
  JpegBytes file(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return file;
}

// A picture held whole in memory (RGB rows packed, top first), encoded.
inline JpegBytes PlainJpeg(std::span<const std::uint8_t> rgb, int width, int height, int quality,
                           bool exportSettings) {
  int next = 0;
  return CompressRows(width, height, quality, exportSettings, [&](JSAMPROW* rows, int most) {
    int got = 0;
    for (; got < most && next < height; ++got, ++next) {
      rows[got] = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(next) * width * 3);
    }
    return got;
  });
}

// A file being decoded to RGB rows, from its header on.
class JpegDecoding {
 public:
  explicit JpegDecoding(std::span<const std::uint8_t> file) {
    info.err = jpeg_std_error(&errors_);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
  }
  ~JpegDecoding() { jpeg_destroy_decompress(&info); }
  JpegDecoding(const JpegDecoding&) = delete;
  JpegDecoding& operator=(const JpegDecoding&) = delete;

  jpeg_decompress_struct info{};

 private:
  jpeg_error_mgr errors_{};
};

// The floor: the file decoded and encoded again at `quality`, a few rows at a
// time, so that neither picture is ever held whole.
inline JpegBytes DecodeAndReencode(std::span<const std::uint8_t> file, int quality) {
  JpegDecoding in(file);
  const int width = static_cast<int>(in.info.output_width);
  constexpr int kBatch = 16;
  std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * 3 * kBatch);
  return CompressRows(
      width, static_cast<int>(in.info.output_height), quality, true, [&](JSAMPROW* rows, int most) {
        for (int i = 0; i < most; ++i)
          rows[i] = band.data() + static_cast<std::size_t>(i) * width * 3;
        int got = 0;
        while (got < most && in.info.output_scanline < in.info.output_height) {
          got += static_cast<int>(
              jpeg_read_scanlines(&in.info, rows + got, static_cast<JDIMENSION>(most - got)));
        }
        return got;
      });
}

// Only the decoding half of the floor, for its share.
inline std::uint64_t DecodeOnly(std::span<const std::uint8_t> file) {
  JpegDecoding in(file);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(in.info.output_width) * 3);
  std::uint64_t sum = 0;
  while (in.info.output_scanline < in.info.output_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&in.info, rows, 1);
    sum += row[0];
  }
  return sum;
}

}  // namespace korvel::bench
