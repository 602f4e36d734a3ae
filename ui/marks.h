// The glyphs every page draws: filled rectangles, the reset mark and the two
// diamond switches, all built from one-pixel lines.
#pragma once

#include "platform/color.h"
#include "platform/painter.h"

namespace korvel {

ColorRef ResetMarkColor(int variant);

// Fills columns [left, right) and rows [top, bottom) with vertical lines of
// the selected pen.
void FillColumns(Painter& painter, int left, int right, int top, int bottom);

// The reset glyph, (u / 2) + 7u wide and 5u high, top-left at (x, y).
void ResetMark(Painter& painter, int x, int y, int unit, int variant);
// A square switch: solid triangle up above, open triangle down below.
void UpDownDiamond(Painter& painter, int x, int y, ColorRef color, int size);
// A square switch: open triangle left, solid triangle right.
void LeftRightDiamond(Painter& painter, int x, int y, ColorRef color, int size);

}  // namespace korvel
