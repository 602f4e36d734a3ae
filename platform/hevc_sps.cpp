// Reading an HEVC sequence parameter set as far as the picture size.
#include "platform/hevc_sps.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int kSpsNalType = 33;
// The picture size comes well within the first bytes of a parameter set:
// after at most eight sub-layers' profile and level fields.
constexpr std::size_t kSpsBytesRead = 256;

// The NAL unit's payload with the encoder's emulation-prevention bytes
// (the 3 of each 0 0 3) taken out.
std::vector<std::uint8_t> Unescaped(std::span<const std::uint8_t> nal) {
  std::vector<std::uint8_t> out;
  int zeros = 0;
  for (const std::uint8_t byte : nal) {
    if (zeros >= 2 && byte == 3) {
      zeros = 0;
      continue;
    }
    zeros = byte == 0 ? zeros + 1 : 0;
    out.push_back(byte);
  }
  return out;
}

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::uint64_t Bits(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 1 | Bit();
    return value;
  }
  // Exp-Golomb: a run of zeros, a one, and as many bits again.
  std::uint64_t Golomb() {
    int zeros = 0;
    while (ok_ && Bit() == 0) {
      if (++zeros > 32) ok_ = false;
    }
    return ok_ ? (std::uint64_t{1} << zeros) - 1 + Bits(zeros) : 0;
  }
  bool ok() const { return ok_; }

 private:
  unsigned Bit() {
    if (at_ >= data_.size() * 8) {
      ok_ = false;
      return 0;
    }
    const unsigned bit = data_[at_ / 8] >> (7 - at_ % 8) & 1;
    ++at_;
    return bit;
  }

  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// profile_tier_level with its profile present, for the given sub-layers.
void SkipProfileTierLevel(BitReader& in, int subLayers) {
  constexpr int kProfileBits = 88;
  constexpr int kLevelBits = 8;
  in.Bits(kProfileBits + kLevelBits);
  std::vector<bool> profiles, levels;
  for (int i = 0; i < subLayers; ++i) {
    profiles.push_back(in.Bits(1) != 0);
    levels.push_back(in.Bits(1) != 0);
  }
  if (subLayers > 0) in.Bits(2 * (8 - subLayers));
  for (int i = 0; i < subLayers; ++i) {
    if (profiles[std::size_t(i)]) in.Bits(kProfileBits);
    if (levels[std::size_t(i)]) in.Bits(kLevelBits);
  }
}

int NalType(std::span<const std::uint8_t> nal) {
  return nal.empty() ? -1 : nal[0] >> 1 & 0x3f;
}

std::uint64_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

}  // namespace

std::optional<PictureExtent> SpsCodedSize(std::span<const std::uint8_t> nal) {
  if (NalType(nal) != kSpsNalType) return std::nullopt;
  const std::vector<std::uint8_t> payload =
      Unescaped(nal.first(std::min(nal.size(), kSpsBytesRead)));
  BitReader in(payload);
  in.Bits(16);  // the NAL unit header
  in.Bits(4);   // video parameter set id
  const int subLayers = int(in.Bits(3));
  in.Bits(1);  // temporal id nesting
  SkipProfileTierLevel(in, subLayers);
  in.Golomb();                       // sequence parameter set id
  if (in.Golomb() == 3) in.Bits(1);  // chroma format 4:4:4: separate colour planes
  const std::uint64_t width = in.Golomb();
  const std::uint64_t height = in.Golomb();
  if (!in.ok()) return std::nullopt;
  return PictureExtent{ClampedSide(width), ClampedSide(height)};
}

std::vector<PictureExtent> ConfigurationCodedSizes(std::span<const std::uint8_t> hvcc) {
  constexpr std::size_t kArrayCountAt = 22;
  std::vector<PictureExtent> sizes;
  BoxReader in(hvcc);
  in.Skip(kArrayCountAt);
  const std::uint64_t arrays = in.Take(1);
  for (std::uint64_t a = 0; a < arrays && in.ok(); ++a) {
    in.Take(1);  // completeness and the units' type, which each unit repeats
    const std::uint64_t units = in.Take(2);
    for (std::uint64_t u = 0; u < units && in.ok(); ++u) {
      const std::uint64_t length = in.Take(2);
      const std::size_t at = in.Position();
      in.Skip(length);
      if (!in.ok()) break;
      if (const auto size = SpsCodedSize(hvcc.subspan(at, std::size_t(length)))) {
        sizes.push_back(*size);
      }
    }
  }
  return sizes;
}

std::vector<PictureExtent> InBandCodedSizes(const ItemData& data) {
  constexpr std::uint64_t kLengthBytes = 4;
  std::vector<PictureExtent> sizes;
  const std::uint64_t end = data.Size();
  for (std::uint64_t at = 0; end - at > kLengthBytes;) {
    const std::uint64_t length = ReadBigEndian(data.Copy(at, kLengthBytes));
    at += kLengthBytes;
    if (length > end - at) break;  // the library hands the decoder no cut unit
    if (NalType(data.Copy(at, 1)) == kSpsNalType) {
      if (const auto size =
              SpsCodedSize(data.Copy(at, std::min<std::uint64_t>(length, kSpsBytesRead)))) {
        sizes.push_back(*size);
      }
    }
    at += length;
  }
  return sizes;
}

}  // namespace korvel
