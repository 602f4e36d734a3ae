// Building the sRGB profile: a 128-byte header, a table of tags, and the tags'
// data, each put field by field, big-endian, every tag starting on a 4-byte
// boundary.
#include "platform/srgb_profile.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutU8(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
}

void PutU16(Bytes& out, std::uint32_t value) {
  PutU8(out, value >> 8);
  PutU8(out, value);
}

void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value >> 16);
  PutU16(out, value);
}

void PutSignature(Bytes& out, std::string_view four) {
  for (char c : four) PutU8(out, static_cast<std::uint8_t>(c));
}

// A signed number with 16 fraction bits.
void PutS15Fixed16(Bytes& out, double value) {
  PutU32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(value * 65536))));
}

void PutText(Bytes& out, std::string_view text) {
  for (char c : text) PutU8(out, static_cast<std::uint8_t>(c));
  PutU8(out, 0);
}

void PutZeros(Bytes& out, std::size_t count) {
  out.insert(out.end(), count, 0);
}

struct Xyz {
  double x, y, z;
};

// The white the profile's colours are relative to (D50), the display's own
// white (D65), and the sRGB primaries adapted to D50 (Bradford).
constexpr Xyz kD50 = {0.9642, 1.0, 0.8249};
constexpr Xyz kD65 = {0.95045, 1.0, 1.08905};
constexpr Xyz kRedPrimary = {0.4360747, 0.2225045, 0.0139322};
constexpr Xyz kGreenPrimary = {0.3850649, 0.7168786, 0.0971045};
constexpr Xyz kBluePrimary = {0.1430804, 0.0606169, 0.7141733};

constexpr int kCurvePoints = 1024;

void PutXyzNumber(Bytes& out, Xyz xyz) {
  PutS15Fixed16(out, xyz.x);
  PutS15Fixed16(out, xyz.y);
  PutS15Fixed16(out, xyz.z);
}

Bytes XyzTag(Xyz xyz) {
  Bytes tag;
  PutSignature(tag, "XYZ ");
  PutU32(tag, 0);  // reserved
  PutXyzNumber(tag, xyz);
  return tag;
}

// textDescriptionType: the ASCII description, and empty Unicode and
// ScriptCode descriptions.
Bytes DescriptionTag(std::string_view description) {
  Bytes tag;
  PutSignature(tag, "desc");
  PutU32(tag, 0);                                                   // reserved
  PutU32(tag, static_cast<std::uint32_t>(description.size() + 1));  // ASCII count, with the NUL
  PutText(tag, description);
  PutU32(tag, 0);     // Unicode language code
  PutU32(tag, 0);     // Unicode count
  PutU16(tag, 0);     // ScriptCode code
  PutU8(tag, 0);      // ScriptCode count
  PutZeros(tag, 67);  // ScriptCode description, unused
  return tag;
}

Bytes TextTag(std::string_view text) {
  Bytes tag;
  PutSignature(tag, "text");
  PutU32(tag, 0);  // reserved
  PutText(tag, text);
  return tag;
}

// The sRGB transfer function, from encoded value to linear light, sampled.
Bytes ToneCurveTag() {
  Bytes tag;
  PutSignature(tag, "curv");
  PutU32(tag, 0);  // reserved
  PutU32(tag, kCurvePoints);
  for (int i = 0; i < kCurvePoints; ++i) {
    const double encoded = static_cast<double>(i) / (kCurvePoints - 1);
    const double linear =
        encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
    PutU16(tag, static_cast<std::uint32_t>(std::lround(linear * 65535)));
  }
  return tag;
}

struct Tag {
  std::string_view signature;
  const Bytes* data;  // tags may share their data
};

void PutHeader(Bytes& out, std::uint32_t profileSize) {
  PutU32(out, profileSize);
  PutU32(out, 0);           // preferred colour management module: none
  PutU32(out, 0x02100000);  // version 2.1
  PutSignature(out, "mntr");
  PutSignature(out, "RGB ");
  PutSignature(out, "XYZ ");
  for (std::uint32_t field : {2025, 1, 1, 0, 0, 0}) PutU16(out, field);  // a fixed date
  PutSignature(out, "acsp");
  PutU32(out, 0);    // primary platform: none
  PutU32(out, 0);    // flags
  PutU32(out, 0);    // device manufacturer
  PutU32(out, 0);    // device model
  PutZeros(out, 8);  // device attributes
  PutU32(out, 0);    // rendering intent: perceptual
  PutXyzNumber(out, kD50);
  PutU32(out, 0);     // creator
  PutZeros(out, 44);  // reserved
}

Bytes BuildProfile() {
  const Bytes description = DescriptionTag("sRGB IEC61966-2.1");
  const Bytes copyright = TextTag("No copyright, use freely");
  const Bytes white = XyzTag(kD65);
  const Bytes red = XyzTag(kRedPrimary);
  const Bytes green = XyzTag(kGreenPrimary);
  const Bytes blue = XyzTag(kBluePrimary);
  const Bytes curve = ToneCurveTag();
  const Tag tags[] = {{"desc", &description}, {"cprt", &copyright}, {"wtpt", &white},
                      {"rXYZ", &red},         {"gXYZ", &green},     {"bXYZ", &blue},
                      {"rTRC", &curve},       {"gTRC", &curve},     {"bTRC", &curve}};
  constexpr std::size_t kHeaderSize = 128;
  const std::size_t tableSize = 4 + 12 * std::size(tags);

  Bytes table;
  Bytes data;
  PutU32(table, static_cast<std::uint32_t>(std::size(tags)));
  std::vector<std::pair<const Bytes*, std::size_t>> placed;
  for (const Tag& tag : tags) {
    std::size_t offset = 0;
    for (const auto& [bytes, at] : placed) {
      if (bytes == tag.data) offset = at;
    }
    if (offset == 0) {
      offset = kHeaderSize + tableSize + data.size();
      placed.emplace_back(tag.data, offset);
      data.insert(data.end(), tag.data->begin(), tag.data->end());
      PutZeros(data, (4 - data.size() % 4) % 4);
    }
    PutSignature(table, tag.signature);
    PutU32(table, static_cast<std::uint32_t>(offset));
    PutU32(table, static_cast<std::uint32_t>(tag.data->size()));
  }
  Bytes profile;
  PutHeader(profile, static_cast<std::uint32_t>(kHeaderSize + tableSize + data.size()));
  profile.insert(profile.end(), table.begin(), table.end());
  profile.insert(profile.end(), data.begin(), data.end());
  return profile;
}

}  // namespace

std::span<const std::uint8_t> SrgbIccProfile() {
  static const Bytes profile = BuildProfile();
  return profile;
}

}  // namespace korvel
