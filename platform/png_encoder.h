// Encoding an 8-bit RGB picture as a PNG file with libpng, taken in bands of
// rows, marked sRGB and carrying the camera's Exif data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture_bands.h"
#include "platform/result.h"

namespace korvel {

struct PngSettings {
  // TIFF data written as the eXIf chunk, before the picture data; none when
  // empty.
  std::span<const std::uint8_t> exif;
};

// Writes the whole file into the sink and gives its size in bytes. Every file
// carries the sRGB chunk (with the gAMA and cHRM that older readers take
// instead). Stops at the first band the source cannot make or the first bytes
// the sink cannot take.
Result<std::uint64_t> EncodePngPicture(const RgbBands& picture, const PngSettings& settings,
                                       const ByteSink& sink);

Result<std::vector<std::uint8_t>> EncodePngPictureToMemory(const RgbBands& picture,
                                                           const PngSettings& settings);

}  // namespace korvel
