// Decoding PNG pictures: every bit depth and colour type, transparent areas
// shown over white, with their Exif data and colour profile.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture_rows.h"
#include "platform/result.h"

namespace korvel {

// Hands the rows to the receiver at the stored size. An interlaced picture
// is held whole at one byte a sample until its last pass, and refused from
// its header when that would pass the memory budget. Refusals carry the
// library's reason.
Result<PictureHeader> DecodePngRows(std::span<const std::uint8_t> file, RowReceiver& receiver,
                                    std::uint64_t memoryBudget = kPictureMemoryBudget);

}  // namespace korvel
