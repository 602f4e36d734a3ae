// Bounded big-endian reading of HEIF boxes and of item data that may lie in
// several pieces. Every count and offset comes from the file: a read past
// the end gives 0 and marks the reader failed, so a loop that checks ok()
// stops at the end of the data whatever the counts claim.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvel {

class BoxReader {
 public:
  explicit BoxReader(std::span<const std::uint8_t> data) : data_(data) {}

  // An unsigned number of 0 to 8 bytes.
  std::uint64_t Take(int bytes);
  // A four-character box or item type.
  std::string TakeType();
  void Skip(std::uint64_t bytes);

  bool ok() const { return ok_; }
  std::size_t Position() const { return at_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// A picture side read from the file, clamped rather than wrapped: any side
// this large is refused all the same.
int ClampedSide(std::uint64_t side);

// The length bytes at base + offset of the source (to its end when length
// is 0); nothing when they reach past it.
std::optional<std::span<const std::uint8_t>> Within(std::span<const std::uint8_t> source,
                                                    std::uint64_t base, std::uint64_t offset,
                                                    std::uint64_t length);

// An item's data: its extents, read one after another.
struct ItemData {
  std::vector<std::span<const std::uint8_t>> pieces;

  std::uint64_t Size() const;
  // Up to count bytes from the given position, fewer at the end.
  std::vector<std::uint8_t> Copy(std::uint64_t from, std::uint64_t count) const;
};

}  // namespace korvel
