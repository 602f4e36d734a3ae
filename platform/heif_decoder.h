// Decoding HEIC and HEIF photographs, as phones save them: the primary
// image, turned and mirrored as the file declares, with its Exif data and
// colour profile.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// True when the file starts with the box that names a HEIF brand (AVIF's
// too, which the decoder refuses by name).
bool LooksLikeHeif(std::span<const std::uint8_t> file);

// Hands the primary image's rows to the receiver at full size, already
// upright: the file's rotation and mirroring are applied by the library, so
// the header says orientation 1 whatever its Exif data holds. Refusals carry
// the library's reason.
Result<PictureHeader> DecodeHeifRows(std::span<const std::uint8_t> file, RowReceiver& receiver);

}  // namespace korvel
