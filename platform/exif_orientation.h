// The orientation a camera records in a photograph's Exif data, found by a
// bounded walk over the first image directory only.
#pragma once

#include <cstdint>
#include <span>

namespace korvel {

// Exif orientation 1 means the stored rows are already upright; 2 to 8 name
// the mirror and quarter turns that show the picture upright.
constexpr int kUprightOrientation = 1;

// Where the orientation is kept: a SHORT in the first image directory.
constexpr std::uint16_t kExifOrientationTag = 0x0112;

// The orientation tag of Exif data in its TIFF layout (byte order mark,
// first directory offset, directory entries). Data without the tag, or
// holding nonsense, leaves the picture as stored: 1.
int ExifOrientation(std::span<const std::uint8_t> tiff);

// The same for a JPEG APP1 segment's payload, which starts "Exif\0\0"
// before the TIFF data; any other APP1 payload gives 1.
int ExifOrientationOfApp1(std::span<const std::uint8_t> app1);

// The TIFF data of such a payload; empty for any other APP1 payload.
std::span<const std::uint8_t> TiffOfExifApp1(std::span<const std::uint8_t> app1);

}  // namespace korvel
