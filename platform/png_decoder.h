// Decoding PNG pictures: every bit depth and colour type, transparent areas
// shown over white, fitted to a box.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bmp_decoder.h"
#include "platform/picture_fit.h"
#include "platform/result.h"

namespace korvel {

// The picture reduced to fit the box when it is larger (turned upright when
// it carries an Exif orientation); its stored size in the result is the size
// it has from then on. Refusals carry the library's reason.
Result<DecodedPicture> DecodePng(std::span<const std::uint8_t> file, PictureExtent box);

// Transparency over the white the canvas margins show: 8-bit colour c with
// alpha a becomes (c a + 255 (255 - a)) / 255, rounded.
std::uint8_t OverWhite(std::uint8_t colour, std::uint8_t alpha);

}  // namespace korvel
