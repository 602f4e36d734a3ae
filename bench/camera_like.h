// A picture with what a camera's has: smooth gradients, fine noise and hard
// edges, for the benchmarks of opening photographs.
#pragma once

#include <cmath>

#include "platform/color.h"

namespace korvel::bench {

inline ColorRef CameraLike(int x, int y) {
  const unsigned hash =
      (static_cast<unsigned>(x) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u);
  const int noise = static_cast<int>(hash >> 28) - 8;
  const bool disc = (x - 1500) * (x - 1500) + (y - 1400) * (y - 1400) < 600 * 600;
  const int r = disc ? 220 : static_cast<int>(60 + 120 * std::sin(x / 700.0) * std::sin(x / 700.0));
  const int g = disc ? 200 : 40 + y / 20;
  const int b = disc ? 40 : 200 - x / 25;
  auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
  return Rgb(clamp(r + noise), clamp(g + noise), clamp(b + noise));
}

}  // namespace korvel::bench
