// Opening the user's picture whatever its format: BMP as it is stored,
// photographs (JPEG, PNG, HEIF, WebP, TIFF) upright, in sRGB and fitted to
// the canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// the BMP decoder gives them, in storage's memory as DecodeBmp does. A
// photograph comes upright, in sRGB and, when larger than the box less its
// rows below the saved area (PhotographBox), reduced to fit with its
// proportions kept; its stored size is then the fitted size.
Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> file, PictureExtent box,
                                     Dib storage = {});

// Reads the file and decodes it as above. Refusals name the file and give
// the reason, the decoding library's own where it has one.
Result<DecodedPicture> LoadPictureFile(const std::string& path, PictureExtent box);

// The same, with the format the file's bytes showed (none when the file
// could not be read). The file is read into file and decoded into storage,
// so that a file read again at its old size takes no new memory.
struct LoadedPicture {
  std::optional<PictureFormat> format;
  Result<DecodedPicture> picture;
};
LoadedPicture ReadPictureFile(const std::string& path, PictureExtent box,
                              std::vector<std::uint8_t>& file, Dib storage);

}  // namespace korvel
