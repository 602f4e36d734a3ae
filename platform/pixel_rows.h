// The row conversions that every paint runs over the whole canvas: between
// blue-green-red bytes, 32-bit channel values and window pixels. The buffers
// of one call never overlap, and nothing past count pixels is read or written.
#pragma once

#include <cstdint>

#include "platform/color.h"

namespace korvel {

// Blue-green-red bytes to window pixels, r | g << 8 | b << 16.
void BgrRowToPixels(const std::uint8_t* bgr, ColorRef* pixels, int count);

// Channel values to blue-green-red bytes, each keeping the low 8 bits of its
// value: 256 becomes 0, -1 becomes 255.
void PlaneRowToBgr(const std::int32_t* blue, const std::int32_t* green, const std::int32_t* red,
                   std::uint8_t* bgr, int count);

// Channel values straight to window pixels, each keeping the low 8 bits of its
// value, as PlaneRowToBgr and then BgrRowToPixels would give.
void PlaneRowToPixels(const std::int32_t* blue, const std::int32_t* green, const std::int32_t* red,
                      ColorRef* pixels, int count);

// Blue-green-red bytes to channel values 0..255.
void BgrRowToPlanes(const std::uint8_t* bgr, std::int32_t* blue, std::int32_t* green,
                    std::int32_t* red, int count);

// The plain loops, which any processor runs. Where the processor has AVX2 the
// functions above take eight pixels a step instead, with the same results.
namespace portable {
void BgrRowToPixels(const std::uint8_t* bgr, ColorRef* pixels, int count);
void PlaneRowToBgr(const std::int32_t* blue, const std::int32_t* green, const std::int32_t* red,
                   std::uint8_t* bgr, int count);
void BgrRowToPlanes(const std::uint8_t* bgr, std::int32_t* blue, std::int32_t* green,
                    std::int32_t* red, int count);
}  // namespace portable

}  // namespace korvel
