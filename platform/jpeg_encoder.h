// Encoding an 8-bit RGB picture as a JPEG file with libjpeg-turbo, taken in
// bands of rows, with the camera's Exif data and the sRGB profile.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture_bands.h"
#include "platform/result.h"

namespace korvel {

constexpr int kDefaultJpegQuality = 92;
// From this quality up, colour is kept at full resolution, as at lower ones
// it is halved in both directions: fine coloured lines stay sharp.
constexpr int kFullColourJpegQuality = 90;
// One JPEG marker segment holds at most this much Exif data after its mark.
constexpr std::size_t kMaxJpegExifSize = 65533 - 6;

struct JpegSettings {
  int quality = kDefaultJpegQuality;  // 1..100
  // TIFF data written as an Exif APP1 segment, first in the file; none when
  // empty. The file then carries no JFIF segment, as a camera's does not.
  std::span<const std::uint8_t> exif;
};

// Writes the whole file into the sink and gives its size in bytes. Every file
// says its colours are sRGB with an embedded ICC profile. Refuses a quality
// outside 1..100, Exif data larger than one segment holds, a picture larger
// than 65500 on a side, and stops at the first band the source cannot make
// or the first bytes the sink cannot take.
Result<std::uint64_t> EncodeJpegPicture(const RgbBands& picture, const JpegSettings& settings,
                                        const ByteSink& sink);

Result<std::vector<std::uint8_t>> EncodeJpegPictureToMemory(const RgbBands& picture,
                                                            const JpegSettings& settings);

}  // namespace korvel
