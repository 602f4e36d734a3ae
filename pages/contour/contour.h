// Contour lines: the pixels whose gray lies on one of the levels f, f + s,
// f + 2s, ... up to t are recoloured, as an overlay on the displayed canvas
// bytes, with a colour gradation from the level at f to the last level.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/color.h"
#include "ui/gray_range.h"

namespace korvel {

constexpr int kSelectedDrawStep = 3;  // the draw step's value box feeds the calculator

enum ContourOperation : int { kContourOff = 0, kContourLimitArea = 1, kContourScan = 2 };

constexpr int kContourColourTypes = 7;
constexpr int kMaxDrawStep = 32;

struct ContourState {
  GrayRange range;
  int drawStep = 8;
  int colourType = 1;  // survives the page's resets
  int operation = kContourOff;
  int scanCounter = 0;  // level shown by the scan, counted from 1
};

// Both reset marks and the entry to the page: the range, the step and the
// operation start again and nothing is appointed; the colour type and the
// appointing flag stay.
void ResetContour(ContourState& state, AppointReadout& readout);

// The last level index n = (t - f) div s; negative when f > t.
int ContourLevelCount(const ContourState& state);

// Colour of a level whose gradation position is kd (k times the colour
// spacing for a level, 4j for column j of the colour bar), each channel
// clamped to 0..255.
ColorRef ContourLevelColour(int colourType, int kd);

// Colour of level k under the current range and step. With n = 0 only level 0
// exists and its colour needs no spacing.
ColorRef ContourLevelColourOf(const ContourState& state, int k);

// The colour bar: 65 red columns for type 1, 64 graded ones otherwise.
int ColourBarColumns(int colourType);
ColorRef ColourBarColour(int colourType, int column);

// The step switch: +2 up to 32; -2 down, where anything below 2 becomes 1.
void StepUp(int& drawStep);
void StepDown(int& drawStep);
int NextColourType(int colourType);

// Before the scan draws: past the last level it starts again at level 0.
void WrapScanCounter(ContourState& state);
// The gray value the scan label shows: the level last drawn, 0 before any.
int ScanLabelValue(const ContourState& state);

// Per gray value: whether a pixel of that gray is recoloured, and with what
// (blue, green, red), under the current operation. Built once per paint, so
// each pixel costs one gray and one look-up, however many levels there are.
struct ContourLevels {
  std::array<bool, 256> on{};
  std::array<std::array<std::uint8_t, 3>, 256> bgr{};
};
ContourLevels ContourLevelsOf(const ContourState& state);

// Recolours, in 24-bit bottom-up canvas bytes (blue, green, red; rows packed),
// the pixels whose clamped luminance lies on a level of the current operation: every level for
// limit area, the scan counter's level for scan. Other pixels and operation off leave the bytes as
// they are. Wrap the scan counter first.
void DrawContourOverlay(std::span<std::uint8_t> bytes, int width, int height,
                        const ContourState& state);

}  // namespace korvel
