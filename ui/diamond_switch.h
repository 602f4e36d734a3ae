// The left/right and up/down diamond switches: a 20 x 20 glyph whose two
// halves lower and raise one value of the page.
#pragma once

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/painter.h"

namespace korvel {

constexpr int kDiamondSize = 20;

struct DiamondSwitch {
  int x0 = 0;
  int y0 = 0;
  ColorRef color = kBlack;

  // Where the glyph is drawn; each half below is hit.
  constexpr Rect Area() const { return {x0, y0, x0 + kDiamondSize, y0 + kDiamondSize}; }
  // Left/right: the left half lowers, the right half raises.
  constexpr Rect LeftHalf() const { return {x0, y0, x0 + 10, y0 + kDiamondSize}; }
  constexpr Rect RightHalf() const { return {x0 + 10, y0, x0 + kDiamondSize, y0 + kDiamondSize}; }
  // Up/down: the upper half raises, the lower half lowers.
  constexpr Rect UpperHalf() const { return {x0, y0, x0 + kDiamondSize, y0 + 10}; }
  constexpr Rect LowerHalf() const { return {x0, y0 + 10, x0 + kDiamondSize, y0 + kDiamondSize}; }
};

// -1 for the lowering half, +1 for the raising half, 0 elsewhere (the
// middle line between the halves belongs to neither).
int LeftRightDirectionAt(const DiamondSwitch& diamond, int x, int y);
int UpDownDirectionAt(const DiamondSwitch& diamond, int x, int y);

// The up/down rule: value + direction * increment, kept within lo..hi.
int StepWithin(int value, int direction, int increment, int lo, int hi);

void DrawLeftRightSwitch(Painter& painter, const DiamondSwitch& diamond);
void DrawUpDownSwitch(Painter& painter, const DiamondSwitch& diamond);

}  // namespace korvel
