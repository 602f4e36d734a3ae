// Bounded reading of HEIF boxes and item data.
#include "platform/heif_bytes.h"

#include <algorithm>
#include <climits>

namespace korvel {

std::uint64_t BoxReader::Take(int bytes) {
  // Comparing against the bytes left avoids overflowing at_ + bytes. Once failed, the reader stays
  // failed and every later read gives 0.
  if (!ok_ || bytes < 0 || bytes > 8 || data_.size() - at_ < std::size_t(bytes)) {
    ok_ = false;
    return 0;
  }
  std::uint64_t value = 0;
  // Big-endian: bytes 0x01 0x02 give 258.
  for (int i = 0; i < bytes; ++i) value = value << 8 | data_[at_++];
  return value;
}

std::string BoxReader::TakeType() {
  std::string type;
  for (int i = 0; i < 4; ++i) type += static_cast<char>(Take(1));
  return type;
}

// Skipping exactly to the end is allowed; one byte more fails the reader.
void BoxReader::Skip(std::uint64_t bytes) {
  if (!ok_ || data_.size() - at_ < bytes) {
    ok_ = false;
    return;
  }
  at_ += std::size_t(bytes);
}

int ClampedSide(std::uint64_t side) {
  // For example, a side of 5000000000 becomes 2147483647.
  return int(std::min<std::uint64_t>(side, INT_MAX));
}

std::optional<std::span<const std::uint8_t>> Within(std::span<const std::uint8_t> source,
                                                    std::uint64_t base, std::uint64_t offset,
                                                    std::uint64_t length) {
  const std::uint64_t size = source.size();
  // Each test subtracts rather than adds, so no sum can overflow. With size 100, base 40 and
  // offset 70, 70 > 60 is refused.
  if (base > size || offset > size - base) return std::nullopt;
  const std::uint64_t start = base + offset;
  // With size 100 and start 30, a length of 0 takes the last 70 bytes.
  if (length == 0) length = size - start;
  if (length > size - start) return std::nullopt;
  return source.subspan(std::size_t(start), std::size_t(length));
}

std::uint64_t ItemData::Size() const {
  std::uint64_t size = 0;
  for (const auto& piece : pieces) size += piece.size();
  return size;
}

// With pieces of 10 and 20 bytes, from 15 and count 10: the first piece is skipped, from becomes
// 5, and bytes 5 to 14 of the second are taken.
std::vector<std::uint8_t> ItemData::Copy(std::uint64_t from, std::uint64_t count) const {
  std::vector<std::uint8_t> out;
  for (const auto& piece : pieces) {
    if (count == 0) break;
    if (from >= piece.size()) {
      from -= piece.size();
      continue;
    }
    const std::size_t take = std::size_t(std::min<std::uint64_t>(count, piece.size() - from));
    out.insert(out.end(), piece.begin() + std::ptrdiff_t(from),
               piece.begin() + std::ptrdiff_t(from + take));
    count -= take;
    // Pieces after the first one read start from their beginning.
    from = 0;
  }
  return out;
}

}  // namespace korvel
