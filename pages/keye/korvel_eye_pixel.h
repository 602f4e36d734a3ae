// The per-pixel end of the Korvel Eye that every size of picture shares: the
// limit table's index and the pull-back and 1:15 mixing, each truncating
// exactly as the canvas pass does, so that a picture made at any size meets
// the canvas to the byte where it is the canvas.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/vector_clones.h"

namespace korvel {

// The table index: how far the luminance, truncated and clamped to 0..255, lies
// from black or white.
KORVEL_LOOP_HELPER int LimitIndex(double luminance) {
  const int level = static_cast<int>(std::clamp(luminance, 0.0, 255.0));
  return std::min(level, 255 - level);
}

// The same for a luminance known to fit in an int (truncating first and clamping
// after gives the same level), which vectorises to fewer instructions.
KORVEL_LOOP_HELPER int ByteLimitIndex(double luminance) {
  const int level = std::clamp(static_cast<int>(luminance), 0, 255);
  return std::min(level, 255 - level);
}

// Keeps the share keep of the amplified change, then mixes 1 part of that with 15
// parts of the pixel's own value; both steps truncate towards zero.
template <typename Int>
KORVEL_LOOP_HELPER std::int32_t Mixed(Int amplified, Int own, double keep) {
  Int value = static_cast<Int>(static_cast<double>(amplified - own) * keep) + own;
  value = (value + 15 * own) / 16;
  return static_cast<std::int32_t>(std::clamp<Int>(value, 0, 255));
}

}  // namespace korvel
