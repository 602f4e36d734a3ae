// Contour levels, their colours and the overlay on the canvas bytes.
#include "pages/contour/contour.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "image/luminance.h"

namespace korvel {
namespace {

// Level colours pass gradation positions above 255 and below 0 through here; with kd 300, 255 - kd
// is -45 and becomes 0, while kd itself becomes 255.
int Channel(int v) {
  return std::clamp(v, 0, 255);
}

bool OnScale(int gray) {
  return 0 <= gray && gray <= 255;
}

// The colour is stored in blue, green, red order, the order of the canvas bytes, so the overlay
// copies the three bytes as they are. The caller has already checked that gray lies in 0..255.
void SetLevel(ContourLevels& table, int gray, ColorRef colour) {
  const auto g = static_cast<std::size_t>(gray);
  table.on[g] = true;
  table.bgr[g] = {static_cast<std::uint8_t>(BlueOf(colour)),
                  static_cast<std::uint8_t>(GreenOf(colour)),
                  static_cast<std::uint8_t>(RedOf(colour))};
}

// Level k lies at gray f + k·s. A level outside 0..255 or past t is skipped. With f 10 and s 8, k
// 3 gives gray 34.
void AddLevel(ContourLevels& table, const ContourState& state, int k) {
  const int gray = state.range.f + k * state.drawStep;
  if (OnScale(gray) && gray <= state.range.t) SetLevel(table, gray, ContourLevelColourOf(state, k));
}

}  // namespace

ContourLevels ContourLevelsOf(const ContourState& state) {
  ContourLevels table;
  const GrayRange& range = state.range;
  // A step below 1 never survives the page's controls; drawing nothing keeps
  // the level arithmetic away from it.
  if (range.f > range.t || state.drawStep < 1) return table;
  if (state.operation == kContourLimitArea) {
    const int n = ContourLevelCount(state);
    // This is the last k whose gray stays at or below 255, since t may go past 255. With f 200 and
    // s 8 it is 6, which is gray 248.
    const int lastOnScale = (255 - range.f) / state.drawStep;
    // k runs from 0 to n inclusive, so there are n + 1 levels. With f 0, t 20 and s 8, n is 2 and
    // the levels are 0, 8 and 16.
    for (int k = 0; k <= std::min(n, lastOnScale); ++k) AddLevel(table, state, k);
  } else if (state.operation == kContourScan && state.scanCounter >= 1) {
    // Scan draws one level only: counter 1 shows level index 0.
    AddLevel(table, state, state.scanCounter - 1);
  }
  return table;
}

void ResetContour(ContourState& state, AppointReadout& readout) {
  state.range = GrayRange{};
  state.drawStep = 8;
  state.operation = kContourOff;
  state.scanCounter = 0;
  ClearAppointment(readout);
}

int ContourLevelCount(const ContourState& state) {
  // Integer division truncates. With f 0, t 20 and s 8 the result is 2. Both callers in this file
  // test drawStep ≥ 1 first.
  return (state.range.t - state.range.f) / state.drawStep;
}

ColorRef ContourLevelColour(int colourType, int kd) {
  const int down = Channel(255 - kd);
  const int up = Channel(kd);
  switch (colourType) {
    case 2:
      return Rgb(down, down, 0);
    case 3:
      return Rgb(0, down, down);
    case 4:
      return Rgb(down, up, up);
    case 5:
      return Rgb(up, 255, down);
    case 6:
      return Rgb(up, up, up);
    case 7:
      return Rgb(down, down, down);
    default:
      // Colour type 1, and any type not listed above, draws every level in plain red.
      return Rgb(255, 0, 0);
  }
}

ColorRef ContourLevelColourOf(const ContourState& state, int k) {
  const int n = ContourLevelCount(state);
  // The positions are spread over 0..256. With n 4 the spacing is 64, and level 4 gets kd 256, so
  // down is 0 and up clamps to 255.
  const int spacing = n > 0 ? 256 / n : 0;
  return ContourLevelColour(state.colourType, k * spacing);
}

int ColourBarColumns(int colourType) {
  // Columns 0..63 give kd 0..252 through 4j. Type 1 adds one more red column.
  return colourType == 1 ? 65 : 64;
}

ColorRef ColourBarColour(int colourType, int column) {
  return ContourLevelColour(colourType, 4 * column);
}

void StepUp(int& drawStep) {
  drawStep = std::min(drawStep + 2, kMaxDrawStep);
}

void StepDown(int& drawStep) {
  // Stepping down from 2 gives 1. Stepping up again then gives 3, so the step's parity switches,
  // for example 8, 6, 4, 2, 1, 3.
  drawStep -= 2;
  if (drawStep < 2) drawStep = 1;
}

int NextColourType(int colourType) {
  // The types run 1..7 and then start again at 1.
  return colourType >= kContourColourTypes ? 1 : colourType + 1;
}

void WrapScanCounter(ContourState& state) {
  if (state.drawStep < 1) return;
  // The counter may reach n + 1, which shows the last level. One more click sends it back to 1.
  // With n 2, counters 1, 2 and 3 show levels 0, 1 and 2, and 4 becomes 1.
  if (ContourLevelCount(state) + 1 < state.scanCounter) state.scanCounter = 1;
}

int ScanLabelValue(const ContourState& state) {
  // Counter 0 would give f - s, so the result is floored at 0. With counter 3, s 8 and f 10 it
  // gives 26.
  return std::max((state.scanCounter - 1) * state.drawStep + state.range.f, 0);
}

void DrawContourOverlay(std::span<std::uint8_t> bytes, int width, int height,
                        const ContourState& state) {
  if (state.operation == kContourOff) return;
  const ContourLevels table = ContourLevelsOf(state);
  // The bytes are read as width·height packed three-byte pixels, with no row padding.
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::uint8_t* p = bytes.data();
  for (std::size_t i = 0; i < pixels; ++i, p += 3) {
    // The clamped luminance is taken from red p[2], green p[1] and blue p[0]. It indexes the
    // 256-entry table directly.
    const auto gray = static_cast<std::size_t>(LuminanceClamped(p[2], p[1], p[0]));
    if (!table.on[gray]) continue;
    p[0] = table.bgr[gray][0];
    p[1] = table.bgr[gray][1];
    p[2] = table.bgr[gray][2];
  }
}

}  // namespace korvel
