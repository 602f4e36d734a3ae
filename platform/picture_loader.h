// Opening the user's picture whatever its format: BMP as it is stored,
// photographs (JPEG, PNG, HEIF, WebP, TIFF) upright, in sRGB and fitted to
// the canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bmp_decoder.h"
#include "platform/picture_fit.h"
#include "platform/result.h"

namespace korvel {

enum class PictureFormat { kBmp, kJpeg, kPng, kHeif, kWebp, kTiff };

// The file name patterns of the pictures that open, for the open dialog.
constexpr std::string_view kOpenablePicturePatterns =
    "*.bmp;*.jpg;*.jpeg;*.png;*.heic;*.heif;*.webp;*.tif;*.tiff";

// Told by the file's first bytes, not its name, so a misnamed file still
// opens. Whatever is none of the photograph formats goes to the BMP decoder,
// whose refusal says what the file starts with.
PictureFormat SniffPictureFormat(std::span<const std::uint8_t> file);

// A BMP keeps its top-left box-sized region and its stored size, exactly as
// the BMP decoder gives them. A photograph comes upright, in sRGB and, when
// larger than the box less its rows below the saved area (PhotographBox),
// reduced to fit with its proportions kept; its stored size is then the
// fitted size.
Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> file, PictureExtent box);

// Reads the file and decodes it as above. Refusals name the file and give
// the reason, the decoding library's own where it has one.
Result<DecodedPicture> LoadPictureFile(const std::string& path, PictureExtent box);

// The same, with the format the file's bytes showed (none when the file
// could not be read).
struct LoadedPicture {
  std::optional<PictureFormat> format;
  Result<DecodedPicture> picture;
};
LoadedPicture ReadPictureFile(const std::string& path, PictureExtent box);

// Largest file read; anything bigger is refused before a byte is read.
constexpr std::uintmax_t kMaxPictureFileBytes = std::uintmax_t{512} << 20;

}  // namespace korvel
