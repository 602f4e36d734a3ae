// The belt switch (a colour range start..end on one bar) and the double-belt
// switch (one value 1..1000 on two stacked bars): geometry, clicks, drawing.
#pragma once

#include <optional>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/painter.h"

namespace korvel {

constexpr ColorRef kBeltOutline = Rgb(192, 192, 192);
constexpr int kBeltHeight = 20;

// A range start..end of colour values 0..255 on a bar `width` px wide. The
// belt keeps no state: it draws and edits two values of its page.
struct BeltSwitch {
  int x0 = 0;
  int y0 = 0;
  int width = 52;
  ColorRef color = kBeltOutline;

  // Where the bar is drawn and hit.
  constexpr Rect Area() const { return {x0, y0, x0 + width, y0 + kBeltHeight}; }
  // The column of the range's middle; clicks left of it move the start.
  constexpr int MiddleMark(int start, int end) const {
    return (start + end) / 2 * width / 256 + x0;
  }
  // The colour value under column x.
  constexpr int ValueAt(int x) const { return (x - x0) * 256 / width; }
  // The first and last column of the band for a value.
  constexpr int ColumnOf(int value) const { return x0 + value * width / 256; }
};

struct BeltRange {
  int start = 0;
  int end = 255;
};

// The common click rule: left of the middle mark (taken from the last paint)
// the start moves to the value under x, anywhere else the end does. The end
// stays above the start, because the light core divides by their difference.
void ClickBelt(const BeltSwitch& belt, BeltRange& range, int x, int middleMark);

void DrawBelt(Painter& painter, const BeltSwitch& belt, const BeltRange& range);

// One value 1..1000 on two bars 96 px wide and 10 px high: the upper bar
// covers 0..100, the lower one 100..1000.
struct DoubleBeltSwitch {
  static constexpr int kWidth = 96;
  static constexpr int kBarHeight = 10;

  int x0 = 0;
  int y0 = 0;
  ColorRef color = kBeltOutline;
  // The lower bar shows its first line for every value below 100, not only
  // for 91..100 (the per-colour belts of the Filter page).
  bool lowerShowsFirstLineAlways = false;

  // Where each bar is drawn and hit.
  constexpr Rect Upper() const { return {x0, y0, x0 + kWidth, y0 + kBarHeight}; }
  constexpr Rect Area() const { return {x0, y0, x0 + kWidth, y0 + 2 * kBarHeight}; }
  constexpr Rect Lower() const { return {x0, y0 + kBarHeight, x0 + kWidth, y0 + 2 * kBarHeight}; }
};

// The value a click sets (1..98 from the upper bar, 109..990 from the lower
// one, never clamped), or nothing when (x, y) is on neither bar.
std::optional<int> DoubleBeltValueAt(const DoubleBeltSwitch& belt, int x, int y);

// The bars can be drawn apart, as pages that draw other marks between them do.
void DrawDoubleBeltUpper(Painter& painter, const DoubleBeltSwitch& belt, int value);
void DrawDoubleBeltLower(Painter& painter, const DoubleBeltSwitch& belt, int value);

}  // namespace korvel
