// Puts the finished client surface on the window system's pixels, every
// client pixel as a square block of factor x factor identical pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/surface.h"

namespace korvel {

// Rows of 32-bit pixels as the window system keeps them: 0xAARRGGBB, which
// also serves a format that ignores the top byte. Rows are pitchBytes apart.
struct XrgbPixels {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t pitchBytes = 0;
};

// Every pixel of the target is written once: the enlarged client area from
// the top-left corner, opaque, and white wherever the target reaches beyond
// it. What of the enlarged area lies beyond the target is left out.
void BlitScaled(const Surface& client, int factor, const XrgbPixels& target);

}  // namespace korvel
