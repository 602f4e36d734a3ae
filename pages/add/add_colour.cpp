// Nod colours, the Add page's weights and the add-colour transform.
#include "pages/add/add_colour.h"

#include <cstddef>
#include <cstdint>

#include "image/luminance.h"

namespace korvel {
namespace {

constexpr int kSegments = 6;

constexpr std::array<NodColourSet, 3> kBuiltInSets = {{
    {{{255, 0, 0},
      {255, 255, 0},
      {0, 255, 0},
      {0, 255, 255},
      {0, 0, 255},
      {128, 128, 255},
      {255, 255, 255}}},
    {{{0, 0, 255},
      {0, 255, 255},
      {0, 255, 0},
      {255, 255, 0},
      {255, 0, 0},
      {255, 128, 128},
      {255, 255, 255}}},
    {{{0, 255, 0},
      {255, 255, 0},
      {255, 0, 0},
      {255, 0, 255},
      {0, 0, 255},
      {0, 255, 255},
      {255, 255, 255}}},
}};

int Interpolate(int from, int to, int offset, int width) {
  return from + ((to - from) * offset) / width;
}

// One entry per gray on the scale, so each pixel costs one gray and one
// look-up; the segment of a gray is found by one division.
struct ColourTable {
  std::array<bool, 256> on{};
  std::array<NodColour, 256> colour{};
};

ColourTable TableFor(const AddColourSettings& settings) {
  ColourTable table;
  for (int gray = 0; gray < 256; ++gray) {
    const auto g = static_cast<std::size_t>(gray);
    table.on[g] = InterpolatedColour(settings, gray, table.colour[g]);
  }
  return table;
}

// In 64 bits: the planes may hold values far outside the byte range.
std::int32_t Mix(std::int32_t own, int colour, int wo, int wc) {
  const std::int64_t sum =
      static_cast<std::int64_t>(own) * wo + static_cast<std::int64_t>(colour) * wc;
  return static_cast<std::int32_t>(sum / (wo + wc));
}

// The mix of every pixel divides by the same weight total d; for byte values
// a multiply and a shift give the same quotient at a fraction of the cost.
// With m = 2^32 div d + 1 the quotient of n is exact while n * (m * d - 2^32)
// stays below 2^32: n is at most 255 d and m * d - 2^32 at most d, so any d
// up to 4000 will do (the page's weights add up to 84 at most).
class MixDivider {
 public:
  MixDivider(int wo, int wc)
      : wo_(wo),
        wc_(wc),
        fast_(wo >= 0 && wc >= 0 && wo + wc >= 1 && wo + wc <= 4000),
        reciprocal_(fast_ ? (std::uint64_t{1} << 32) / static_cast<std::uint64_t>(wo + wc) + 1
                          : 0) {}

  std::int32_t Mix(std::int32_t own, int colour) const {
    if (!fast_ || static_cast<std::uint32_t>(own) > 255u) return korvel::Mix(own, colour, wo_, wc_);
    const auto n = static_cast<std::uint64_t>(own * wo_ + colour * wc_);
    return static_cast<std::int32_t>((n * reciprocal_) >> 32);
  }

 private:
  int wo_;
  int wc_;
  bool fast_;
  std::uint64_t reciprocal_;
};

}  // namespace

const std::array<NodColourSet, 3>& BuiltInNodColourSets() {
  return kBuiltInSets;
}

void ResetAddPage(AddColourState& state, AppointReadout& readout) {
  readout.appointing = false;
  ClearAppointment(readout);
  state.range = GrayRange{};
  state.level = kAddLevelNone;
  state.baseSaveRequest = 1;
  state.setClass = 2;
  state.selectedSet = 1;
}

void FullResetAdd(AddColourState& state, AppointReadout& readout) {
  readout.appointing = false;
  ClearAppointment(readout);
  state.range = GrayRange{};
  state.level = kAddLevelNone;
  state.baseReloadRequest = 1;
  state.setClass = 2;
  state.selectedSet = 1;
}

void ModeResetAdd(AddColourState& state, AppointReadout& readout) {
  ClearAppointment(readout);
  state.baseReloadRequest = 1;
  state.setClass = 2;
  state.selectedSet = 1;
}

void ClickAddLevel(AddColourState& state, int level) {
  state.level = level;
  state.baseReloadRequest = 1;
  state.addRequest = 1;
  state.range.selectedValue = kSelectedNone;
}

void ClickLevelBelt(AddColourState& state, int x) {
  state.colourWeight = x - kLevelBeltLeft;
  state.ownWeight = kLevelBeltRight - x;
  ClickAddLevel(state, kAddLevelBelt);
}

void ClickAddAgain(AddColourState& state) {
  state.addRequest = 1;
  state.range.selectedValue = kSelectedNone;
}

void LoadNodColours(AddColourState& state) {
  // Only set A is ever selected; the class number is what the label shows.
  if (state.selectedSet == 1) state.nodColours = kBuiltInSets[0];
}

void ApplyLevelWeights(AddColourState& state) {
  switch (state.level) {
    case kAddLevelSoft:
      state.ownWeight = 7;
      state.colourWeight = 1;
      break;
    case kAddLevelMiddle:
      state.ownWeight = 3;
      state.colourWeight = 1;
      break;
    case kAddLevelHard:
      state.ownWeight = 0;
      state.colourWeight = 1;
      break;
    default:
      break;
  }
}

int LevelBeltIndicator(const AddColourState& state) {
  const int total = state.ownWeight + state.colourWeight;
  if (total == 0) return 0;
  return ((kLevelBeltRight - kLevelBeltLeft) * state.colourWeight) / total;
}

void EndAddPaint(AddColourState& state) {
  state.addRequest = 0;
  state.level = kAddLevelNone;
}

AddColourSettings AddColourSettingsOf(const AddColourState& state) {
  return {state.range.f, state.range.t, state.ownWeight, state.colourWeight, state.nodColours};
}

bool InterpolatedColour(const AddColourSettings& settings, int gray, NodColour& colour) {
  const int f = settings.f;
  const int t = settings.t;
  if (gray < f || gray > t) return false;
  const int q = (t - f) / kSegments;
  // Segments 0..4 are q wide; the last one takes the remainder up to t.
  int segment = q > 0 ? (gray - f) / q : kSegments - 1;
  if (segment > kSegments - 1) segment = kSegments - 1;
  const int start = f + segment * q;
  const int end = segment == kSegments - 1 ? t : start + q;
  const NodColour& from = settings.nodColours[static_cast<std::size_t>(segment)];
  const NodColour& to = settings.nodColours[static_cast<std::size_t>(segment + 1)];
  if (end == start) {
    // f = t: the last segment has no width; its one gray takes the colour at
    // the segment's start.
    colour = from;
    return true;
  }
  const int offset = gray - start;
  const int width = end - start;
  colour = {Interpolate(from.red, to.red, offset, width),
            Interpolate(from.green, to.green, offset, width),
            Interpolate(from.blue, to.blue, offset, width)};
  return true;
}

void AddColour(PlaneSetView work, const AddColourSettings& settings) {
  const int wo = settings.ownWeight;
  const int wc = settings.colourWeight;
  // With t below f every segment is empty; without weight there is no mix.
  if (settings.t < settings.f || wo + wc == 0) return;
  const ColourTable table = TableFor(settings);
  const MixDivider divide(wo, wc);
  for (int y = 0; y < work.Height(); ++y) {
    std::int32_t* red = work.red.Row(y);
    std::int32_t* green = work.green.Row(y);
    std::int32_t* blue = work.blue.Row(y);
    for (int x = 0; x < work.Width(); ++x) {
      const int gray = LuminanceRounded(red[x], green[x], blue[x]);
      if (0 <= gray && gray <= 255) {
        const auto g = static_cast<std::size_t>(gray);
        if (!table.on[g]) continue;
        red[x] = divide.Mix(red[x], table.colour[g].red);
        green[x] = divide.Mix(green[x], table.colour[g].green);
        blue[x] = divide.Mix(blue[x], table.colour[g].blue);
        continue;
      }
      NodColour colour;
      if (!InterpolatedColour(settings, gray, colour)) continue;
      red[x] = Mix(red[x], colour.red, wo, wc);
      green[x] = Mix(green[x], colour.green, wo, wc);
      blue[x] = Mix(blue[x], colour.blue, wo, wc);
    }
  }
}

}  // namespace korvel
