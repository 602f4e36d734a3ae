// Decoding JPEG photographs: baseline and progressive, grey and colour,
// shown upright by their Exif orientation and fitted to a box.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bmp_decoder.h"
#include "platform/picture_fit.h"
#include "platform/result.h"

namespace korvel {

// The picture upright and reduced to fit the box when it is larger; its
// stored size in the result is the size it has from then on. Refusals carry
// the library's reason; a damaged or truncated file is refused rather than
// shown with made-up parts.
Result<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> file, PictureExtent box);

}  // namespace korvel
