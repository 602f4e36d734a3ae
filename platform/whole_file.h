// Reading a whole file into memory the caller keeps, so that reading the
// same file again takes no new memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

// Largest file read; anything bigger is refused before a byte is read. Far
// beyond any picture the canvas can use, and small enough to hold in memory.
constexpr std::uintmax_t kMaxWholeFileBytes = std::uintmax_t{512} << 20;

// Reads the file at path into into, which grows when the file is larger than
// anything it held before and otherwise keeps its storage; the bytes are
// those of into, valid until it is next changed. Refusals name the file as
// "<what> '<path>'" (what being, say, "picture file") and give the reason.
Result<std::span<const std::uint8_t>> ReadWholeFile(const std::string& path, std::string_view what,
                                                    std::vector<std::uint8_t>& into);

}  // namespace korvel
