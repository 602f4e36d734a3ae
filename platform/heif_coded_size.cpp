// Checking each item decoded for the primary picture: its HEVC parameter
// sets, or its grid's or overlay's canvas, against the loader's limits and
// the item's declared size.
#include "platform/heif_coded_size.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/heif_items.h"
#include "platform/hevc_sps.h"
#include "platform/picture_fit.h"

namespace korvel {
namespace {

std::string SizeText(PictureExtent size) {
  return std::to_string(size.width) + " x " + std::to_string(size.height);
}

const HeifProperty* FindProperty(const HeifItem& item, std::string_view type) {
  for (const HeifProperty& property : item.properties) {
    if (property.type == type) return &property;
  }
  return nullptr;
}

// The ispe property: the size the item's picture has once decoded.
std::optional<PictureExtent> DeclaredSize(const HeifItem& item) {
  const HeifProperty* ispe = FindProperty(item, "ispe");
  if (ispe == nullptr) return std::nullopt;
  BoxReader in(ispe->body);
  in.Skip(4);  // version and flags
  const std::uint64_t width = in.Take(4);
  const std::uint64_t height = in.Take(4);
  if (!in.ok()) return std::nullopt;
  return PictureExtent{ClampedSide(width), ClampedSide(height)};
}

// A grid's or overlay's canvas size, after the fields before it: 16-bit
// sizes, or 32-bit when the first flag is set.
std::optional<PictureExtent> CanvasSize(const ItemData& data, std::size_t fieldsBefore) {
  const std::vector<std::uint8_t> head = data.Copy(0, 2 + fieldsBefore + 8);
  BoxReader in(head);
  in.Skip(1);  // version
  const int bytes = (in.Take(1) & 1) != 0 ? 4 : 2;
  in.Skip(fieldsBefore);
  const std::uint64_t width = in.Take(bytes);
  const std::uint64_t height = in.Take(bytes);
  if (!in.ok()) return std::nullopt;
  return PictureExtent{ClampedSide(width), ClampedSide(height)};
}

// The sizes the library will allocate for the item as it decodes it.
std::vector<PictureExtent> CodedSizes(const HeifItem& item) {
  constexpr std::size_t kGridTileCounts = 2;     // rows and columns, less one
  constexpr std::size_t kOverlayFillValues = 8;  // four 16-bit channels
  if (item.type == "grid" && item.data) {
    if (const auto size = CanvasSize(*item.data, kGridTileCounts)) return {*size};
  }
  if (item.type == "iovl" && item.data) {
    if (const auto size = CanvasSize(*item.data, kOverlayFillValues)) return {*size};
  }
  if (item.type != "hvc1") return {};
  const HeifProperty* hvcc = FindProperty(item, "hvcC");
  std::vector<PictureExtent> sizes;
  if (hvcc != nullptr) sizes = ConfigurationCodedSizes(hvcc->body);
  if (item.data) {
    const std::vector<PictureExtent> inBand = InBandCodedSizes(*item.data);
    sizes.insert(sizes.end(), inBand.begin(), inBand.end());
  }
  return sizes;
}

// A coded picture is a little larger than the one shown: HEVC codes whole
// blocks of up to 64 pixels and crops the rest. Anything beyond twice the
// declared size and a block is not a rounding but a damaged file.
bool DisagreesGrossly(PictureExtent coded, PictureExtent declared) {
  constexpr std::int64_t kLargestBlock = 64;
  const auto over = [](std::int64_t codedSide, std::int64_t declaredSide) {
    return codedSide > 2 * declaredSide + kLargestBlock;
  };
  return over(coded.width, declared.width) || over(coded.height, declared.height);
}

std::string ItemRefusal(const HeifItem& item) {
  const std::optional<PictureExtent> declared = DeclaredSize(item);
  for (const PictureExtent coded : CodedSizes(item)) {
    // An empty size is no allocation; the decoder refuses it itself.
    if (coded.width <= 0 || coded.height <= 0) continue;
    std::string refusal = PictureSizeRefusal(coded.width, coded.height);
    if (!refusal.empty()) {
      if (declared && *declared != coded) {
        refusal += ", though the file declares " + SizeText(*declared);
      }
      return refusal;
    }
    if (declared && DisagreesGrossly(coded, *declared)) {
      return "the picture's data is coded at " + SizeText(coded) + " pixels where the file " +
             "declares " + SizeText(*declared) + ": the file is damaged";
    }
  }
  return {};
}

}  // namespace

std::string HeifCodedSizeRefusal(std::span<const std::uint8_t> file) {
  const std::optional<HeifItems> items = ReadHeifItems(file);
  if (!items) return {};
  for (const HeifItemId id : ItemsDecodedForPrimary(*items)) {
    const auto found = items->items.find(id);
    if (found == items->items.end()) continue;
    std::string refusal = ItemRefusal(found->second);
    if (!refusal.empty()) return refusal;
  }
  return {};
}

}  // namespace korvel
