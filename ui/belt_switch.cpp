// Belt and double-belt switches.
#include "ui/belt_switch.h"

namespace korvel {
namespace {

void Outline(Painter& painter, int left, int top, int right, int bottom) {
  painter.SelectPen(1, kBeltOutline);
  painter.MoveTo(left, top);
  painter.LineTo(right, top);
  painter.LineTo(right, bottom);
  painter.LineTo(left, bottom);
  painter.LineTo(left, top);
}

// Vertical lines from top to bottom at every column first..last inclusive.
void Band(Painter& painter, ColorRef color, int first, int last, int top, int bottom) {
  painter.SelectPen(1, color);
  for (int x = first; x <= last; ++x) {
    painter.MoveTo(x, top);
    painter.LineTo(x, bottom);
  }
}

}  // namespace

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
  const int bottom = belt.y0 + kBeltHeight;
  Outline(painter, belt.x0, belt.y0, belt.x0 + belt.width, bottom);
  Band(painter, belt.color, belt.ColumnOf(range.start), belt.ColumnOf(range.end), belt.y0, bottom);
}

std::optional<int> DoubleBeltValueAt(const DoubleBeltSwitch& belt, int x, int y) {
  const int offset = x - belt.x0;
  if (belt.UpperHit().ContainsStrict(x, y)) return offset * 100 / DoubleBeltSwitch::kWidth;
  if (belt.LowerHit().ContainsStrict(x, y)) return offset * 900 / DoubleBeltSwitch::kWidth + 100;
  return std::nullopt;
}

void DrawDoubleBeltUpper(Painter& painter, const DoubleBeltSwitch& belt, int value) {
  constexpr int w = DoubleBeltSwitch::kWidth;
  const int top = belt.y0;
  const int bottom = top + DoubleBeltSwitch::kBarHeight;
  Outline(painter, belt.x0, top, belt.x0 + w, bottom);
  const int n = value > 100 ? w : value * w / 100;
  Band(painter, belt.color, belt.x0, belt.x0 + n, top, bottom);
}

void DrawDoubleBeltLower(Painter& painter, const DoubleBeltSwitch& belt, int value) {
  constexpr int w = DoubleBeltSwitch::kWidth;
  const int top = belt.y0 + DoubleBeltSwitch::kBarHeight;
  const int bottom = top + DoubleBeltSwitch::kBarHeight;
  Outline(painter, belt.x0, top, belt.x0 + w, bottom);
  int n = (value - 100) * w / 900;
  if (belt.lowerShowsFirstLineAlways && value < 100) n = 0;
  if (n < 0) return;
  Band(painter, belt.color, belt.x0, belt.x0 + n, top, bottom);
}

}  // namespace korvel
