// Decoding TIFF pictures, as scanners and raw converters save them: 8 and
// 16 bits a sample, strips or tiles, RGB, grey or palette; the first page,
// turned upright by its orientation tag, with its colour profile.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// True when the file starts with a TIFF byte order mark (classic or big).
bool LooksLikeTiff(std::span<const std::uint8_t> file);

// Hands the first page's stored rows to the receiver at full size, read a
// band of strips or tiles at a time. Refusals carry the library's reason;
// a damaged or truncated file is refused rather than shown with made-up
// parts.
Result<PictureHeader> DecodeTiffRows(std::span<const std::uint8_t> file, RowReceiver& receiver);

}  // namespace korvel
