// Colour power over plane views.
#include "pages/filter/color_power.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "image/luminance.h"

namespace korvel {
namespace {

bool IsByte(std::int32_t v) {
  return static_cast<std::uint32_t>(v) < 256;
}

std::uint8_t ClampToByte(int v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The clamped result for every luminance and byte value at one power.
using PowerTable = std::vector<std::uint8_t>;

PowerTable MakePowerTable(int power) {
  PowerTable table(256 * 256);
  for (int l = 0; l < 256; ++l) {
    for (int c = 0; c < 256; ++c) {
      table[static_cast<std::size_t>(l * 256 + c)] = ClampToByte(PoweredChannel(c, l, power));
    }
  }
  return table;
}

// A table is a pure function of its power, and making one costs about as
// much as applying it to a whole canvas: the last few made are kept, so that
// a paint, or an export's every band, looks its table up instead of making it
// again. Shared, so that a band still reading a table outlives its eviction.
std::shared_ptr<const PowerTable> PowerTableOf(int power) {
  constexpr std::size_t kKept = 8;
  static std::mutex guard;
  static std::deque<std::pair<int, std::shared_ptr<const PowerTable>>> kept;
  {
    const std::lock_guard lock(guard);
    for (const auto& [keptPower, table] : kept) {
      if (keptPower == power) return table;
    }
  }
  auto table = std::make_shared<const PowerTable>(MakePowerTable(power));
  const std::lock_guard lock(guard);
  kept.emplace_back(power, table);
  if (kept.size() > kKept) kept.pop_front();
  return table;
}

std::int32_t Powered(const PowerTable& table, std::int32_t c, int l, int power) {
  if (IsByte(c)) return table[static_cast<std::size_t>(l * 256 + c)];
  return ClampToByte(PoweredChannel(c, l, power));
}

}  // namespace

const ToneWeights& ToneWeightTable() {
  static const ToneWeights weights = [] {
    ToneWeights u{};
    double largest = 0.0;
    for (int l = 0; l < 256; ++l) {
      const double d = l - 255;
      u[static_cast<std::size_t>(l)] = std::sqrt(65025.0 - d * d) - l;
      largest = std::max(largest, u[static_cast<std::size_t>(l)]);
    }
    for (double& w : u) w /= largest;
    return u;
  }();
  return weights;
}

int PoweredChannel(int c, int luminance, int power) {
  const long double w = ToneWeightTable()[static_cast<std::size_t>(std::clamp(luminance, 0, 255))];
  const long double shift =
      static_cast<long double>(c - luminance) * static_cast<long double>(0.01) * power * w;
  return static_cast<int>(shift) + luminance;
}

void ColorPower(PlaneSetView planes, const ColorPowers& powers) {
  const std::shared_ptr<const PowerTable> redKept = PowerTableOf(powers.red);
  const std::shared_ptr<const PowerTable> greenKept = PowerTableOf(powers.green);
  const std::shared_ptr<const PowerTable> blueKept = PowerTableOf(powers.blue);
  const PowerTable& redTable = *redKept;
  const PowerTable& greenTable = *greenKept;
  const PowerTable& blueTable = *blueKept;
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); ++x) {
      const std::int32_t r = red[x], g = green[x], b = blue[x];
      const int l = LuminanceTruncated(r, g, b);
      red[x] = Powered(redTable, r, l, powers.red);
      green[x] = Powered(greenTable, g, l, powers.green);
      blue[x] = Powered(blueTable, b, l, powers.blue);
    }
  }
}

}  // namespace korvel
