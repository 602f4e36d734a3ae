// The photograph formats behind the picture loader, each decoded to upright
// 8-bit sRGB rows: fitted to the canvas for showing, or whole for export.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bmp_decoder.h"
#include "platform/picture_loader.h"
#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// A save at view scale 1 keeps the canvas's top 640 rows, so photographs are
// fitted no taller than that and a fitted photograph saved as it is shown
// keeps all of itself. BMP pictures keep the canvas's whole height.
constexpr int kPhotographRows = 640;
PictureExtent PhotographBox(PictureExtent canvas);

// Runs the decoder of the photograph format (any but BMP) over the file.
Result<PictureHeader> DecodePhotoRows(PictureFormat format, std::span<const std::uint8_t> file,
                                      RowReceiver& receiver);

// The photograph's header, its pixels left undecoded.
Result<PictureHeader> ReadPhotoHeader(PictureFormat format, std::span<const std::uint8_t> file);

// The photograph upright, converted to sRGB and reduced to fit the box when
// it is larger; its stored size in the result is the size it has from then
// on.
Result<DecodedPicture> DecodeFittedPhoto(PictureFormat format, std::span<const std::uint8_t> file,
                                         PictureExtent box);

// What an export starts from: every pixel of the picture, photographs upright
// and converted to sRGB, a BMP as it is stored.
struct FullSizePicture {
  Dib upright;
  // The camera's Exif data in its TIFF layout, empty when the file has none
  // (always for BMP and TIFF). Its orientation tag still describes the file's
  // stored rows: an export that copies it should say 1 (upright).
  std::vector<std::uint8_t> exif;
  // Why the picture's colour profile was not used, if it was not.
  std::string colourNote;
};

// Any file the window opens, at full size, for export. Refusals give the
// reason as the loader's do, without the file's name.
Result<FullSizePicture> DecodeFullSizePicture(std::span<const std::uint8_t> file);

}  // namespace korvel
