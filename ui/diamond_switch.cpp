// Diamond switch halves and drawing.
#include "ui/diamond_switch.h"

#include "ui/marks.h"

namespace korvel {

// The halves meet at x0 + 10, and ContainsStrict leaves out a rectangle's edges. With x0 = 0, a
// click at x = 10 lies on the shared edge, so neither test holds and the result is 0.
int LeftRightDirectionAt(const DiamondSwitch& diamond, int x, int y) {
  if (diamond.LeftHalf().ContainsStrict(x, y)) return -1;
  if (diamond.RightHalf().ContainsStrict(x, y)) return 1;
  return 0;
}

// The signs are the other way round from LeftRightDirectionAt: the upper half, tested first, gives
// +1.
int UpDownDirectionAt(const DiamondSwitch& diamond, int x, int y) {
  if (diamond.UpperHalf().ContainsStrict(x, y)) return 1;
  if (diamond.LowerHalf().ContainsStrict(x, y)) return -1;
  return 0;
}

// A value that already lies outside lo..hi is pulled back in even when direction is 0. For
// example, value 250, direction 1, increment 8, lo 0, hi 255 gives 258, which is clamped to 255.
int StepWithin(int value, int direction, int increment, int lo, int hi) {
  const int next = value + direction * increment;
  if (next > hi) return hi;
  if (next < lo) return lo;
  return next;
}

// The glyph is drawn from the area's top-left corner, kDiamondSize pixels square.
void DrawLeftRightSwitch(Painter& painter, const DiamondSwitch& diamond) {
  const Rect area = diamond.Area();
  LeftRightDiamond(painter, area.left, area.top, diamond.color, kDiamondSize);
}

void DrawUpDownSwitch(Painter& painter, const DiamondSwitch& diamond) {
  const Rect area = diamond.Area();
  UpDownDiamond(painter, area.left, area.top, diamond.color, kDiamondSize);
}

}  // namespace korvel
