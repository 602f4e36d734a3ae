// Luminance in extended precision, with the grey levels worked out once.
#include "image/luminance.h"

#include <array>
#include <limits>

namespace korvel {
namespace {

// The weights are double constants widened to extended precision, so each
// product of a weight and a channel value is exact and only the two sums round.
long double ExtendedLuminance(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<long double>(0.299) * red + static_cast<long double>(0.587) * green +
         static_cast<long double>(0.114) * blue;
}

int TruncatedLevel(double luminance) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  if (!(luminance > kLowest)) return std::numeric_limits<int>::min();
  if (!(luminance < kHighest)) return std::numeric_limits<int>::max();
  return static_cast<int>(luminance);
}

// Grey pixels always land on a whole-number luminance, so a grey picture would
// otherwise take the extended path at every pixel.
const std::array<int, 256>& GreyLevels() {
  static const std::array<int, 256> levels = [] {
    std::array<int, 256> table{};
    for (int v = 0; v < 256; ++v) table[v] = TruncatedLevel(Luminance(v, v, v));
    return table;
  }();
  return levels;
}

}  // namespace

double Luminance(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<double>(ExtendedLuminance(red, green, blue));
}

int ExactLuminanceLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
  if (red == green && green == blue && red >= 0 && red <= 255) return GreyLevels()[red];
  return TruncatedLevel(Luminance(red, green, blue));
}

}  // namespace korvel
