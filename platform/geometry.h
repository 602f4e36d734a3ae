// Rectangles and the one hit predicate every control uses.
#pragma once

namespace korvel {

// Bounds are exclusive on all four sides: a control's hit area is
// left < x < right and top < y < bottom, so a click on an outline hits nothing.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool ContainsStrict(int x, int y) const {
    return left < x && x < right && top < y && y < bottom;
  }
};

}  // namespace korvel
