// The item table of a HEIF file, read on its own from the file's boxes so
// that the sizes an item's data will make can be checked before the library
// decodes it. Every offset and count comes from the file, so each read is
// bounded; what cannot be read is left out rather than guessed.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/heif_bytes.h"

namespace korvel {

using HeifItemId = std::uint32_t;

struct HeifProperty {
  std::string type;                    // the box type, "hvcC", "ispe"...
  std::span<const std::uint8_t> body;  // past the box header
};

struct HeifItem {
  std::string type;  // "hvc1", "grid", "iovl", "Exif"...
  std::vector<HeifProperty> properties;
  // The item's data when its extents lie in the file or in the meta box's
  // idat; nothing when it is made otherwise or reaches out of the file.
  std::optional<ItemData> data;
  std::vector<HeifItemId> derivedFrom;  // dimg: grid tiles, overlay layers
  std::vector<HeifItemId> auxiliaryOf;  // auxl: an alpha plane's master
};

struct HeifItems {
  HeifItemId primary = 0;
  std::map<HeifItemId, HeifItem> items;
};

// Nothing when the file has no readable meta box.
std::optional<HeifItems> ReadHeifItems(std::span<const std::uint8_t> file);

// The items whose data is decoded to show the primary image: the primary,
// what it is derived from (transitively), and their alpha planes.
std::vector<HeifItemId> ItemsDecodedForPrimary(const HeifItems& items);

}  // namespace korvel
