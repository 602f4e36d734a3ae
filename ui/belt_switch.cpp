// Belt and double-belt switches.
#include "ui/belt_switch.h"

namespace korvel {
namespace {

void Outline(Painter& painter, const Rect& bar) {
  painter.SelectPen(1, kBeltOutline);
  painter.MoveTo(bar.left, bar.top);
  painter.LineTo(bar.right, bar.top);
  painter.LineTo(bar.right, bar.bottom);
  painter.LineTo(bar.left, bar.bottom);
  painter.LineTo(bar.left, bar.top);
}

// Vertical lines from top to bottom at every column first..last inclusive.
void Band(Painter& painter, ColorRef color, int first, int last, int top, int bottom) {
  painter.SelectPen(1, color);
  // The loop is inclusive, so a range whose first and last columns coincide still draws a
  // one-column band.
  for (int x = first; x <= last; ++x) {
    painter.MoveTo(x, top);
    painter.LineTo(x, bottom);
  }
}

}  // namespace

// A click on the end side that lands at or below the start pushes the start to end - 1. For
// example, a click at value 0 gives end 0 and start -1, which is then lifted to 0..1 so the two
// never meet. A click on the start side sets the start unchecked.
void ClickBelt(const BeltSwitch& belt, BeltRange& range, int x, int middleMark) {
  const int v = belt.ValueAt(x);
  if (x < middleMark) {
    range.start = v;
    return;
  }
  range.end = v;
  if (range.end <= range.start) range.start = range.end - 1;
  if (range.start < 0) {
    range.start = 0;
    range.end = 1;
  }
}

void DrawBelt(Painter& painter, const BeltSwitch& belt, const BeltRange& range) {
  const Rect bar = belt.Area();
  Outline(painter, bar);
  Band(painter, belt.color, belt.ColumnOf(range.start), belt.ColumnOf(range.end), bar.top,
       bar.bottom);
}

std::optional<int> DoubleBeltValueAt(const DoubleBeltSwitch& belt, int x, int y) {
  const int offset = x - belt.x0;
  // ContainsStrict leaves out the bars' edges, so the offset runs from 1 to 95. For example,
  // offset 48 gives 48 * 100 / 96 = 50 on the upper bar and 48 * 900 / 96 + 100 = 550 on the lower
  // bar.
  if (belt.Upper().ContainsStrict(x, y)) return offset * 100 / DoubleBeltSwitch::kWidth;
  if (belt.Lower().ContainsStrict(x, y)) return offset * 900 / DoubleBeltSwitch::kWidth + 100;
  return std::nullopt;
}

void DrawDoubleBeltUpper(Painter& painter, const DoubleBeltSwitch& belt, int value) {
  constexpr int w = DoubleBeltSwitch::kWidth;
  const Rect bar = belt.Upper();
  Outline(painter, bar);
  // Values above 100 fill the whole bar. For example, value 50 draws columns left..left + 48.
  const int n = value > 100 ? w : value * w / 100;
  Band(painter, belt.color, bar.left, bar.left + n, bar.top, bar.bottom);
}

void DrawDoubleBeltLower(Painter& painter, const DoubleBeltSwitch& belt, int value) {
  constexpr int w = DoubleBeltSwitch::kWidth;
  const Rect bar = belt.Lower();
  Outline(painter, bar);
  // Division truncates toward zero, so 91..99 give 0 and only the first line is drawn. For
  // example, 90 gives -960 / 900 = -1 and draws nothing unless the flag applies; 550 gives 48.
  int n = (value - 100) * w / 900;
  if (belt.lowerShowsFirstLineAlways && value < 100) n = 0;
  if (n < 0) return;
  Band(painter, belt.color, bar.left, bar.left + n, bar.top, bar.bottom);
}

}  // namespace korvel
