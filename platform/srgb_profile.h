// The colour profile that says a picture's values are sRGB, for the files
// whose format carries a profile rather than a mark (JPEG).
#pragma once

#include <cstdint>
#include <span>

namespace korvel {

// An ICC version 2 display profile of sRGB: the D50-adapted primaries and a
// 1024-point tone curve of the sRGB transfer function. Built once; the same
// bytes every time, so the same picture gives the same file.
std::span<const std::uint8_t> SrgbIccProfile();

}  // namespace korvel
