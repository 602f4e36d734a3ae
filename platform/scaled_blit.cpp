// The enlarging blit: one pass that converts each client row and widens it,
// then copies the widened row down for the rows of the same block.
#include "platform/scaled_blit.h"

#include <algorithm>
#include <cstring>

#include "platform/expect.h"
#include "platform/vector_clones.h"
#include "platform/window_scale.h"

namespace korvel {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// r | g << 8 | b << 16 becomes 0xFF << 24 | r << 16 | g << 8 | b.
KORVEL_LOOP_HELPER std::uint32_t ToXrgb(ColorRef c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// One function per factor, so that each loop has a fixed stride the compiler
// can turn into wide stores.
KORVEL_VECTOR_CLONES void WidenRowBy1(const ColorRef* __restrict in, std::uint32_t* __restrict out,
                                      int count) {
  for (int x = 0; x < count; ++x) out[x] = ToXrgb(in[x]);
}

KORVEL_VECTOR_CLONES void WidenRowBy2(const ColorRef* __restrict in, std::uint32_t* __restrict out,
                                      int count) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t pixel = ToXrgb(in[x]);
    out[2 * x] = pixel;
    out[2 * x + 1] = pixel;
  }
}

KORVEL_VECTOR_CLONES void WidenRowBy3(const ColorRef* __restrict in, std::uint32_t* __restrict out,
                                      int count) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t pixel = ToXrgb(in[x]);
    out[3 * x] = pixel;
    out[3 * x + 1] = pixel;
    out[3 * x + 2] = pixel;
  }
}

// Fills out[0, width) from the client row; width may end inside a block.
void WidenRow(const ColorRef* in, int factor, std::uint32_t* out, int width) {
  const int whole = width / factor;
  switch (factor) {
    case 1:
      WidenRowBy1(in, out, whole);
      break;
    case 2:
      WidenRowBy2(in, out, whole);
      break;
    default:
      WidenRowBy3(in, out, whole);
      break;
  }
  if (whole * factor < width) std::fill(out + whole * factor, out + width, ToXrgb(in[whole]));
}

std::uint32_t* RowOf(const XrgbPixels& target, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(target.pixels) +
                                          y * target.pitchBytes);
}

}  // namespace

void BlitScaled(const Surface& client, int factor, const XrgbPixels& target) {
  KORVEL_EXPECT(factor >= kSmallestScale && factor <= kLargestScale, "a factor of 1, 2 or 3");
  const int shownWidth = std::min(target.width, client.width * factor);
  const int shownHeight = std::min(target.height, client.height * factor);
  for (int y = 0; y < shownHeight; ++y) {
    std::uint32_t* row = RowOf(target, y);
    if (y % factor == 0) {
      const std::size_t first = static_cast<std::size_t>(y / factor) * client.width;
      WidenRow(client.pixels.data() + first, factor, row, shownWidth);
    } else {
      std::memcpy(row, RowOf(target, y - 1), static_cast<std::size_t>(shownWidth) * 4);
    }
    std::fill(row + shownWidth, row + target.width, kOpaqueWhite);
  }
  for (int y = shownHeight; y < target.height; ++y) {
    std::fill(RowOf(target, y), RowOf(target, y) + target.width, kOpaqueWhite);
  }
}

}  // namespace korvel
