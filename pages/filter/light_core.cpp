// Light core over plane views.
#include "pages/filter/light_core.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace korvel {

// Example: 0..255 gives 1. 100..150 gives 255 / 50 = 5.
int LightCoreGain(int start, int end) {
  return 255 / (end - start);
}

namespace {

using CoreTable = std::array<std::int32_t, 256>;

// Values below the start map to 0. Example with 100..150 and gain 5: 150 maps to 250, and 160
// would give 300, which is clamped to 255.
CoreTable CoreMapping(int start, int end) {
  const int gain = LightCoreGain(start, end);
  CoreTable mapped{};
  for (int c = 0; c < 256; ++c)
    mapped[static_cast<std::size_t>(c)] = std::clamp(gain * (c - start), 0, 255);
  return mapped;
}

// Every pixel of all three channels becomes 1.
void FillOne(const PlaneSetView& planes) {
  for (int channel = 0; channel < 3; ++channel) {
    const PlaneView& plane = planes.Channel(channel);
    for (int y = 0; y < plane.height; ++y) std::fill_n(plane.Row(y), plane.width, 1);
  }
}

}  // namespace

void LightCoreMapping(PlaneSetView planes, int start, int end, bool blank) {
  if (blank) {
    FillOne(planes);
    return;
  }
  const CoreTable mapped = CoreMapping(start, end);
  for (int channel = 0; channel < 3; ++channel) {
    const PlaneView& plane = planes.Channel(channel);
    for (int y = 0; y < plane.height; ++y) {
      std::int32_t* row = plane.Row(y);
      for (int x = 0; x < plane.width; ++x)
        row[x] = mapped[static_cast<std::size_t>(row[x] & 0xff)];
    }
  }
}

bool LightCore(PlaneSetView planes, int start, int end) {
  const CoreTable mapped = CoreMapping(start, end);

  // 64 bits, because a sum of up to 255 per value over three channels can outgrow 32 bits on a
  // large picture.
  std::int64_t sum = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const PlaneView& plane = planes.Channel(channel);
    for (int y = 0; y < plane.height; ++y) {
      std::int32_t* row = plane.Row(y);
      for (int x = 0; x < plane.width; ++x) {
        row[x] = mapped[static_cast<std::size_t>(row[x] & 0xff)];
        sum += row[x];
      }
    }
  }
  // Every mapped value is 0..255, so a zero sum means every value is 0.
  if (sum != 0) return false;
  FillOne(planes);
  return true;
}

}  // namespace korvel
