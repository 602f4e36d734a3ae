// Decoding JPEG photographs: baseline and progressive, grey and colour, with
// their Exif orientation, Exif data and colour profile.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// Hands the stored rows to the receiver, shrunk by the library's own
// halvings as far as the receiver allows. Refusals carry the library's
// reason; a damaged or truncated file is refused rather than shown with
// made-up parts.
Result<PictureHeader> DecodeJpegRows(std::span<const std::uint8_t> file, RowReceiver& receiver);

}  // namespace korvel
