// The camera's Exif data for an exported picture: found in the original's
// file, checked from end to end, and edited in place for the new pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture_fit.h"
#include "platform/result.h"

namespace korvel {

// The TIFF data of a JPEG file's first Exif APP1 segment (after its "Exif\0\0"
// mark); empty when the markers before the picture data hold none.
std::span<const std::uint8_t> ExifOfJpegFile(std::span<const std::uint8_t> file);

// The contents of a PNG file's eXIf chunk, wherever it stands; empty when
// there is none.
std::span<const std::uint8_t> ExifOfPngFile(std::span<const std::uint8_t> file);

// The original's Exif data (TIFF layout) for its pixels written upright at
// `picture`'s size: orientation 1, the new pixel dimensions, colour space sRGB
// where the data names one, and no thumbnail (its directory and bytes are
// cleared, and cut off where they end the data). Every other byte stays where
// it was, so offsets inside maker notes keep pointing at their values.
// Damaged data (a directory or value past the end, directories in a loop, a
// count beyond the data) is refused with the reason; the picture is then
// written without Exif.
Result<std::vector<std::uint8_t>> ExifForExport(std::span<const std::uint8_t> tiff,
                                                PictureExtent picture);

}  // namespace korvel
