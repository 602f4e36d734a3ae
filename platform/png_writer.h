// Saving the client surface as a PNG or PPM image file, and icons as PNG.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/result.h"
#include "platform/rgba_image.h"
#include "platform/surface.h"

namespace korvel {

// The surface as an 8-bit RGB PNG held in memory, compressed as tightly as
// the library can. Fails for an empty surface or one whose pixels do not
// match its size.
Result<std::vector<std::uint8_t>> EncodePng(const Surface& surface);
// An image with transparency as an 8-bit RGBA PNG.
Result<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image);

// Writes the encoding to path whole or not at all, through links and
// keeping the mode of a file it replaces.
Result<void> WritePng(const Surface& surface, const std::string& path);
Result<void> WritePng(const RgbaImage& image, const std::string& path);
Result<void> WritePpm(const Surface& surface, const std::string& path);

// The checksums the PNG format requires, for checking files: CRC-32 of
// chunks, Adler-32 of the zlib stream.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace korvel
