// Reset mark and diamond glyphs.
#include "ui/marks.h"

#include <array>

namespace korvel {
namespace {

// ResetMarkColor picks from these ten by the variant modulo ten, so variants 2, 12 and 22 draw the
// same colour.
constexpr std::array<ColorRef, 10> kResetMarkColors = {
    Rgb(16, 32, 96),  Rgb(16, 128, 32),  Rgb(192, 16, 32), Rgb(192, 192, 16), Rgb(16, 192, 192),
    Rgb(16, 32, 192), Rgb(240, 240, 16), Rgb(255, 32, 64), Rgb(16, 96, 96),   Rgb(240, 160, 200)};

void Line(Painter& painter, int x0, int y0, int x1, int y1) {
  painter.MoveTo(x0, y0);
  painter.LineTo(x1, y1);
}

// Traces the four sides in one pen path and ends back at (x, y), so the outline closes.
void SquareOutline(Painter& painter, int x, int y, int s) {
  painter.MoveTo(x, y);
  painter.LineTo(x + s, y);
  painter.LineTo(x + s, y + s);
  painter.LineTo(x, y + s);
  painter.LineTo(x, y);
}

}  // namespace

ColorRef ResetMarkColor(int variant) {
  return kResetMarkColors[static_cast<std::size_t>(variant) % kResetMarkColors.size()];
}

// Draws one vertical line per column, right - left of them in all, and nothing when right is not
// above left. The caller selects the pen first.
void FillColumns(Painter& painter, int left, int right, int top, int bottom) {
  for (int x = left; x < right; ++x) Line(painter, x, top, x, bottom);
}

// The pole is u / 2 wide, and the bands to its right sit on a u grid starting at X. With u = 4 the
// pole covers columns x and x + 1 down to y + 20, and the last band ends at x + 30.
void ResetMark(Painter& painter, int x, int y, int u, int variant) {
  const int h = u / 2;
  const int X = x + h;
  painter.SelectPen(1, ResetMarkColor(variant));
  FillColumns(painter, x, x + h, y, y + 5 * u);  // the pole
  FillColumns(painter, X, X + u, y, y + 2 * u);
  FillColumns(painter, X, X + u, y + 3 * u, y + 5 * u);
  FillColumns(painter, X + u, X + 4 * u, y, y + u);
  FillColumns(painter, X + 2 * u, X + 4 * u, y + 2 * u, y + 3 * u);
  FillColumns(painter, X + 4 * u, X + 5 * u, y + u, y + 4 * u);
  FillColumns(painter, X + 3 * u, X + 6 * u, y + 4 * u, y + 5 * u);
  FillColumns(painter, X + 5 * u, X + 7 * u, y + 2 * u, y + 3 * u);
  FillColumns(painter, X + 6 * u, X + 7 * u, y, y + 2 * u);
}

// The first loop inks columns that grow towards the middle of the upper half. The second inks only
// the two lower corners, leaving the triangle that points down open. With s = 8, column x + 2 is
// inked from y + 4 up to y + 2 and from y + 6 to y + 8.
void UpDownDiamond(Painter& painter, int x, int y, ColorRef color, int s) {
  const int h = s / 2;
  painter.SelectPen(1, color);
  SquareOutline(painter, x, y, s);
  for (int i = 0; i < h; ++i) {
    Line(painter, x + i, y + h, x + i, y + h - i);
    Line(painter, x + h + i, y + h, x + h + i, y + i);
  }
  for (int i = 0; i < h; ++i) {
    Line(painter, x + i, y + h + i, x + i, y + s);
    Line(painter, x + h + i, y + s - i, x + h + i, y + s);
  }
}

// In the left half each column is inked above y + h - i and below y + h + i, so the open gap
// widens to the right. The right half's columns shrink from full height to a point at the right
// edge.
void LeftRightDiamond(Painter& painter, int x, int y, ColorRef color, int s) {
  const int h = s / 2;
  painter.SelectPen(1, color);
  SquareOutline(painter, x, y, s);
  for (int i = 0; i < h; ++i) {
    Line(painter, x + i, y, x + i, y + h - i);
    Line(painter, x + i, y + h + i, x + i, y + s);
  }
  for (int i = 0; i < h; ++i) Line(painter, x + h + i, y + i, x + h + i, y + s - i);
}

}  // namespace korvel
