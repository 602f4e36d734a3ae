// The picture size an HEVC stream's sequence parameter set codes: the size
// the decoder allocates its pictures at, whatever the file around it says.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/heif_bytes.h"
#include "platform/picture_fit.h"

namespace korvel {

// The coded size (before the conformance window's crop) of a sequence
// parameter set NAL unit, its two header bytes first; nothing when the unit
// is another kind or cannot be read that far.
std::optional<PictureExtent> SpsCodedSize(std::span<const std::uint8_t> nal);

// The sizes the parameter sets of an hvcC decoder configuration code.
std::vector<PictureExtent> ConfigurationCodedSizes(std::span<const std::uint8_t> hvcc);

// The sizes of the parameter sets carried in an item's data among its
// pictures, which the decoder takes as readily as the configuration's. The
// data is read as the library hands it to the decoder: each NAL unit after
// its length in 4 bytes, whatever length size the configuration names.
std::vector<PictureExtent> InBandCodedSizes(const ItemData& data);

}  // namespace korvel
