// Colour power over plane views.
#include "pages/filter/color_power.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvel {
namespace {

constexpr double kRedWeight = 0.299;
constexpr double kGreenWeight = 0.587;
constexpr double kBlueWeight = 0.114;

// The weights as integers in units of 2^-56: every weight is a multiple of
// that unit, so for bytes the scaled sum is exact in 64 bits, as it is at
// extended precision, and converting it to double rounds it the same way.
constexpr double kUnit = 0x1p56;
constexpr std::uint64_t kRedUnits = static_cast<std::uint64_t>(kRedWeight * kUnit);
constexpr std::uint64_t kGreenUnits = static_cast<std::uint64_t>(kGreenWeight * kUnit);
constexpr std::uint64_t kBlueUnits = static_cast<std::uint64_t>(kBlueWeight * kUnit);
static_assert(static_cast<double>(kRedUnits) == kRedWeight * kUnit);
static_assert(static_cast<double>(kGreenUnits) == kGreenWeight * kUnit);
static_assert(static_cast<double>(kBlueUnits) == kBlueWeight * kUnit);

int ByteLuminance(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  const std::uint64_t units = kRedUnits * r + kGreenUnits * g + kBlueUnits * b;
  return static_cast<int>(static_cast<double>(units) * 0x1p-56);
}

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

int Luminance(int red, int green, int blue) {
  const long double y = static_cast<long double>(kRedWeight) * red +
                        static_cast<long double>(kGreenWeight) * green +
                        static_cast<long double>(kBlueWeight) * blue;
  return static_cast<int>(static_cast<double>(y));
}

int PoweredChannel(int c, int luminance, int power) {
  const long double w = ToneWeightTable()[static_cast<std::size_t>(std::clamp(luminance, 0, 255))];
  const long double shift =
      static_cast<long double>(c - luminance) * static_cast<long double>(0.01) * power * w;
  return static_cast<int>(shift) + luminance;
}

void ColorPower(PlaneSetView planes, const ColorPowers& powers) {
  const PowerTable redTable = MakePowerTable(powers.red);
  const PowerTable greenTable =
      powers.green == powers.red ? redTable : MakePowerTable(powers.green);
  const PowerTable blueTable = powers.blue == powers.red ? redTable : MakePowerTable(powers.blue);
  for (int y = 0; y < planes.Height(); ++y) {
    std::int32_t* blue = planes.blue.Row(y);
    std::int32_t* green = planes.green.Row(y);
    std::int32_t* red = planes.red.Row(y);
    for (int x = 0; x < planes.Width(); ++x) {
      const std::int32_t r = red[x], g = green[x], b = blue[x];
      const int l =
          IsByte(r) && IsByte(g) && IsByte(b)
              ? ByteLuminance(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(g),
                              static_cast<std::uint32_t>(b))
              : Luminance(r, g, b);
      red[x] = Powered(redTable, r, l, powers.red);
      green[x] = Powered(greenTable, g, l, powers.green);
      blue[x] = Powered(blueTable, b, l, powers.blue);
    }
  }
}

}  // namespace korvel
