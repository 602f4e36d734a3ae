// Decoding WebP pictures, as saved from the web: still pictures lossy or
// lossless, and the first frame of an animated one, with their Exif data and
// colour profile.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// True when the file is a RIFF container of a WebP picture.
bool LooksLikeWebp(std::span<const std::uint8_t> file);

// Hands the rows to the receiver at full size, transparent areas over
// white. An animated picture gives its first frame as shown on its canvas.
Result<PictureHeader> DecodeWebpRows(std::span<const std::uint8_t> file, RowReceiver& receiver);

}  // namespace korvel
