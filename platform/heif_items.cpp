// Reading the meta box's item table: which item is primary, each item's
// type, properties, data and references.
#include "platform/heif_items.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/heif_bytes.h"

namespace korvel {
namespace {

using Bytes = std::span<const std::uint8_t>;

struct Box {
  std::string type;
  Bytes body;
};

std::vector<Box> ChildBoxes(Bytes data) {
  std::vector<Box> boxes;
  std::size_t start = 0;
  while (data.size() - start >= 8) {
    BoxReader in(data.subspan(start));
    std::uint64_t size = in.Take(4);
    std::string type = in.TakeType();
    if (size == 1) size = in.Take(8);
    if (size == 0) size = data.size() - start;  // to the end of its container
    if (!in.ok() || size < in.Position() || size > data.size() - start) break;
    boxes.push_back({std::move(type), data.subspan(start + in.Position(), size - in.Position())});
    start += size;
  }
  return boxes;
}

std::optional<Bytes> FindBox(const std::vector<Box>& boxes, std::string_view type) {
  const auto found =
      std::find_if(boxes.begin(), boxes.end(), [&](const Box& box) { return box.type == type; });
  if (found == boxes.end()) return std::nullopt;
  return found->body;
}

// A full box's version; its flags are left in the reader's way to be taken.
int TakeVersion(BoxReader& in) {
  return static_cast<int>(in.Take(1));
}

HeifItemId TakeId(BoxReader& in, bool wide) {
  return static_cast<HeifItemId>(in.Take(wide ? 4 : 2));
}

void ReadPrimary(Bytes pitm, HeifItems& out) {
  BoxReader in(pitm);
  const int version = TakeVersion(in);
  in.Take(3);
  const HeifItemId id = TakeId(in, version != 0);
  if (in.ok()) out.primary = id;
}

void ReadItemTypes(Bytes iinf, HeifItems& out) {
  BoxReader in(iinf);
  const int version = TakeVersion(in);
  in.Take(3);
  in.Skip(version == 0 ? 2 : 4);  // the entry count: the boxes say as much
  if (!in.ok()) return;
  for (const Box& entry : ChildBoxes(iinf.subspan(in.Position()))) {
    if (entry.type != "infe") continue;
    BoxReader infe(entry.body);
    const int infeVersion = TakeVersion(infe);
    infe.Take(3);
    if (infeVersion < 2) continue;  // older entries name no item type
    const HeifItemId id = TakeId(infe, infeVersion >= 3);
    infe.Skip(2);  // protection index
    std::string type = infe.TakeType();
    if (infe.ok()) out.items[id].type = std::move(type);
  }
}

// Where an item's bytes lie: in the file (construction method 0) or in the
// meta box's idat (1). Data made from other items' data is left unread.
void ReadLocations(Bytes iloc, Bytes file, std::optional<Bytes> idat, HeifItems& out) {
  BoxReader in(iloc);
  const int version = TakeVersion(in);
  in.Take(3);
  const auto sizes = in.Take(2);
  const int offsetSize = int(sizes >> 12 & 15);
  const int lengthSize = int(sizes >> 8 & 15);
  const int baseSize = int(sizes >> 4 & 15);
  const int indexSize = version == 0 ? 0 : int(sizes & 15);
  const std::uint64_t count = in.Take(version < 2 ? 2 : 4);
  for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
    const HeifItemId id = TakeId(in, version >= 2);
    const int method = version == 0 ? 0 : int(in.Take(2) & 15);
    in.Take(2);  // data reference index: 0, this file
    const std::uint64_t base = in.Take(baseSize);
    const std::uint64_t extents = in.Take(2);
    const std::optional<Bytes> source = method == 0   ? std::optional<Bytes>(file)
                                        : method == 1 ? idat
                                                      : std::nullopt;
    std::vector<Bytes> pieces;
    bool readable = source.has_value();
    for (std::uint64_t e = 0; e < extents && in.ok(); ++e) {
      in.Take(indexSize);
      const std::uint64_t offset = in.Take(offsetSize);
      const std::uint64_t length = in.Take(lengthSize);
      const std::optional<Bytes> piece =
          source ? Within(*source, base, offset, length) : std::nullopt;
      readable = readable && piece.has_value();
      if (piece) pieces.push_back(*piece);
    }
    if (in.ok() && readable) out.items[id].data = ItemData{std::move(pieces)};
  }
}

void ReadProperties(Bytes iprp, HeifItems& out) {
  const std::vector<Box> boxes = ChildBoxes(iprp);
  const std::optional<Bytes> ipco = FindBox(boxes, "ipco");
  const std::optional<Bytes> ipma = FindBox(boxes, "ipma");
  if (!ipco || !ipma) return;
  const std::vector<Box> properties = ChildBoxes(*ipco);
  BoxReader in(*ipma);
  const int version = TakeVersion(in);
  const bool wideIndex = (in.Take(3) & 1) != 0;
  const std::uint64_t entries = in.Take(4);
  for (std::uint64_t i = 0; i < entries && in.ok(); ++i) {
    const HeifItemId id = TakeId(in, version >= 1);
    const std::uint64_t associations = in.Take(1);
    for (std::uint64_t a = 0; a < associations && in.ok(); ++a) {
      // The top bit says whether the property is essential; the rest count
      // from 1, 0 meaning none.
      const std::uint64_t index = in.Take(wideIndex ? 2 : 1) & (wideIndex ? 0x7fff : 0x7f);
      if (!in.ok() || index == 0 || index > properties.size()) continue;
      const Box& property = properties[index - 1];
      out.items[id].properties.push_back({property.type, property.body});
    }
  }
}

// The references are read one after another as the decoding library reads
// them, each box header's size unheeded: a damaged size hides no reference
// from this check that the library would follow.
void ReadReferences(Bytes iref, HeifItems& out) {
  BoxReader in(iref);
  const bool wide = TakeVersion(in) != 0;
  in.Skip(3);
  while (in.ok() && in.Position() < iref.size()) {
    if (in.Take(4) == 1) in.Skip(8);  // a 64-bit size
    const std::string type = in.TakeType();
    if (type == "uuid") in.Skip(16);
    const HeifItemId from = TakeId(in, wide);
    const std::uint64_t count = in.Take(2);
    std::vector<HeifItemId> targets;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
      const HeifItemId target = TakeId(in, wide);
      if (in.ok()) targets.push_back(target);
    }
    if (type != "dimg" && type != "auxl") continue;
    HeifItem& item = out.items[from];
    auto& list = type == "dimg" ? item.derivedFrom : item.auxiliaryOf;
    list.insert(list.end(), targets.begin(), targets.end());
  }
}

// Depth maps and other auxiliary pictures than alpha are not decoded to
// show the picture.
bool IsAlphaPlane(const HeifItem& item) {
  for (const HeifProperty& property : item.properties) {
    if (property.type != "auxC") continue;
    const std::string_view name(reinterpret_cast<const char*>(property.body.data()),
                                property.body.size());
    return name.find("alpha") != std::string_view::npos ||
           name.find("auxid:1") != std::string_view::npos;
  }
  return false;
}

}  // namespace

std::optional<HeifItems> ReadHeifItems(std::span<const std::uint8_t> file) {
  const std::optional<Bytes> meta = FindBox(ChildBoxes(file), "meta");
  if (!meta || meta->size() < 4) return std::nullopt;
  const std::vector<Box> boxes = ChildBoxes(meta->subspan(4));  // past version and flags
  HeifItems out;
  if (const auto pitm = FindBox(boxes, "pitm")) ReadPrimary(*pitm, out);
  if (const auto iinf = FindBox(boxes, "iinf")) ReadItemTypes(*iinf, out);
  if (const auto iloc = FindBox(boxes, "iloc")) {
    ReadLocations(*iloc, file, FindBox(boxes, "idat"), out);
  }
  if (const auto iprp = FindBox(boxes, "iprp")) ReadProperties(*iprp, out);
  if (const auto iref = FindBox(boxes, "iref")) ReadReferences(*iref, out);
  return out;
}

std::vector<HeifItemId> ItemsDecodedForPrimary(const HeifItems& items) {
  std::map<HeifItemId, std::vector<HeifItemId>> alphaPlanes;
  for (const auto& [id, item] : items.items) {
    if (!IsAlphaPlane(item)) continue;
    for (const HeifItemId master : item.auxiliaryOf) alphaPlanes[master].push_back(id);
  }
  std::vector<HeifItemId> decoded{items.primary};
  std::set<HeifItemId> seen{items.primary};
  const auto add = [&](HeifItemId id) {
    if (items.items.contains(id) && seen.insert(id).second) decoded.push_back(id);
  };
  for (std::size_t next = 0; next < decoded.size(); ++next) {
    const auto found = items.items.find(decoded[next]);
    if (found != items.items.end()) {
      for (const HeifItemId source : found->second.derivedFrom) add(source);
    }
    const auto alpha = alphaPlanes.find(decoded[next]);
    if (alpha != alphaPlanes.end()) {
      for (const HeifItemId plane : alpha->second) add(plane);
    }
  }
  return decoded;
}

}  // namespace korvel
