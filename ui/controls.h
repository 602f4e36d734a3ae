// One table row per control: what it is, when the paint draws it, what it
// says, where and how it is drawn, when it shows pressed, where it is hit and
// what a click does. A page paints and hit-tests from the same rows, in the
// table's order, so the two cannot drift apart.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "ui/layout.h"
#include "ui/marks.h"
#include "ui/page_context.h"

namespace korvel {

constexpr ColorRef kLabelTextColor = Rgb(64, 64, 64);

enum class BoxStyle {
  Raised,   // light top and left edges, heavy right and bottom edges
  Heading,  // text only
};

// Which font the label's text uses. Current keeps whatever font the paint
// has selected last (the system font before any label font was selected).
enum class LabelFont { Current, Height10, Height12, Height14 };

// How a label looks, whatever page it is on.
struct ControlLook {
  int code = 0;
  int x = 0;
  int y = 0;
  int width = 88;
  ColorRef color = kWhite;
  BoxStyle box = BoxStyle::Raised;
  LabelFont font = LabelFont::Current;
  ColorRef textColor = kLabelTextColor;
  int textOffsetY = 0;
  // A heading's room from x to the first column it may not reach; 0 when
  // nothing bounds it.
  int headingRoom = 0;
};

// Draws one label as the page's label drawer does: the text (kept in the
// shared buffer), then the pressed frame or the box.
void DrawLabel(PagePaint& paint, const ControlLook& look, std::string_view text, bool pressed);

// What a row is, which decides how it is drawn.
enum class RowKind {
  Label,    // text in a raised box
  Heading,  // text only
  Mark,     // the reset glyph
  Widget,   // drawn, and hit where it answers, by the row's own functions
  HitArea,  // never drawn: an area that only takes clicks
};

// When a page's paint draws a row. Each step draws its rows in table order;
// the order matters, because a label without a font of its own writes in
// the font the label before it left selected.
enum class DrawPhase {
  BeforeCanvas,  // before the page shows its canvas
  AfterCanvas,   // once the canvas is shown, before the tab row
  AfterTabRow,   // after the tab row, before the help comments
  // Before the canvas, and once more after the help comments (the K.eye
  // page's pass buttons, drawn again unpressed once the pass has run).
  BeforeCanvasAndLast,
  Last,
};

constexpr bool DrawnIn(DrawPhase rowPhase, DrawPhase step) {
  if (rowPhase == DrawPhase::BeforeCanvasAndLast) {
    return step == DrawPhase::BeforeCanvas || step == DrawPhase::Last;
  }
  return rowPhase == step;
}

// A row of a page's table; PageState is the page's own state struct.
template <class PageState>
struct ControlRow {
  using Pressed = bool (*)(const SharedState&, const PageState&);
  using Action = void (*)(PageContext&, PageState&);
  using TextOf = std::string (*)(const SharedState&, const PageState&);
  using Draw = void (*)(PagePaint&, PageState&);
  using Click = bool (*)(PageContext&, PageState&, int x, int y);

  RowKind kind = RowKind::Label;
  DrawPhase phase = DrawPhase::BeforeCanvas;
  int code = 0;  // the page's label code
  std::string_view japanese;
  std::string_view english;
  int x = 0;
  int y = 0;
  int width = 88;
  ColorRef color = kWhite;  // frame colour
  LabelFont font = LabelFont::Current;
  ColorRef textColor = kLabelTextColor;
  // Text drawn at (x + 2, y + textOffsetY), or fitted into a framed box
  // (FitLabelText in ui/label_box.h).
  int textOffsetY = 0;
  Pressed pressed = nullptr;
  // Written only where the page is hit elsewhere than on the box; an empty
  // rectangle means the box (x, y)-(x + width, y + 20). A widget is asked
  // about clicks only inside it.
  Rect hit{};
  Action action = nullptr;  // none: a click anywhere in the hit area does nothing
  int markUnit = 6;         // reset glyph only
  int markVariant = 0;      // reset glyph only
  // Text computed from state (value boxes); overrides the two texts.
  TextOf textOf = nullptr;
  Draw draw = nullptr;  // widget only
  // A click that depends on where it lands (widgets, and a label whose hit
  // edge moves with the state); answers whether it took the click.
  Click click = nullptr;

  constexpr Rect HitRect() const {
    const bool written = hit.left != 0 || hit.top != 0 || hit.right != 0 || hit.bottom != 0;
    return written ? hit : Rect{x, y, x + width, y + kLabelHeight};
  }
  constexpr bool Clickable() const { return action != nullptr || click != nullptr; }
  constexpr ControlLook Look() const {
    const BoxStyle box = kind == RowKind::Heading ? BoxStyle::Heading : BoxStyle::Raised;
    return {code, x, y, width, color, box, font, textColor, textOffsetY};
  }

  // Changes written after a builder, for what only some rows of a kind have.
  constexpr ControlRow Hits(Rect area) const { return With(&ControlRow::hit, area); }
  constexpr ControlRow Does(Action a) const { return With(&ControlRow::action, a); }
  constexpr ControlRow PressedWhen(Pressed p) const { return With(&ControlRow::pressed, p); }
  constexpr ControlRow InFont(LabelFont f) const { return With(&ControlRow::font, f); }
  constexpr ControlRow TextIn(ColorRef c) const { return With(&ControlRow::textColor, c); }
  constexpr ControlRow TextDown(int dy) const { return With(&ControlRow::textOffsetY, dy); }
  constexpr ControlRow ShowsText(TextOf t) const { return With(&ControlRow::textOf, t); }
  constexpr ControlRow DrawnAt(DrawPhase p) const { return With(&ControlRow::phase, p); }
  constexpr ControlRow Clicks(Click c) const { return With(&ControlRow::click, c); }

 private:
  template <class Field, class Value>
  constexpr ControlRow With(Field ControlRow::*field, Value value) const {
    ControlRow row = *this;
    row.*field = value;
    return row;
  }
};

// The room a heading's text has on its rows: up to the nearest box beside it
// on the right, whose left edge covers its own column and the one before it,
// and in the control column up to the image. A heading has no frame of its
// own, so what its width in the table says does not bound it.
template <class PageState>
int HeadingRoom(std::span<const ControlRow<PageState>> table,
                const ControlRow<PageState>& heading) {
  int end = heading.x < kCanvasLeft ? kCanvasLeft : 0;
  for (const ControlRow<PageState>& box : table) {
    const bool beside = box.kind == RowKind::Label && box.x > heading.x &&
                        box.y < heading.y + kLabelHeight && heading.y < box.y + kLabelHeight;
    if (beside && (end == 0 || box.x - 1 < end)) end = box.x - 1;
  }
  return end == 0 ? 0 : end - heading.x;
}

// Draws one row as its kind asks; a heading keeps to the room given.
template <class PageState>
void DrawRow(PagePaint& paint, PageState& page, const ControlRow<PageState>& row,
             int headingRoom = 0) {
  switch (row.kind) {
    case RowKind::Mark:
      ResetMark(paint.painter, row.x, row.y, row.markUnit, row.markVariant);
      return;
    case RowKind::Widget:
      if (row.draw != nullptr) row.draw(paint, page);
      return;
    case RowKind::HitArea:
      return;
    case RowKind::Label:
    case RowKind::Heading:
      break;
  }
  const bool pressed = row.pressed != nullptr && row.pressed(paint.shared, page);
  ControlLook look = row.Look();
  look.headingRoom = headingRoom;
  if (row.textOf != nullptr) {
    DrawLabel(paint, look, row.textOf(paint.shared, page), pressed);
  } else {
    DrawLabel(paint, look, Pick(paint.language(), row.japanese, row.english), pressed);
  }
}

// Draws, in table order, the rows of one step of the page's paint.
template <class PageState>
void DrawRows(PagePaint& paint, PageState& page, std::span<const ControlRow<PageState>> table,
              DrawPhase step) {
  for (const ControlRow<PageState>& row : table) {
    if (!DrawnIn(row.phase, step)) continue;
    DrawRow(paint, page, row, row.kind == RowKind::Heading ? HeadingRoom(table, row) : 0);
  }
}

// Runs the first row, in table order, whose hit rectangle strictly contains
// (x, y) and that takes the click: its action, or its widget's click.
// Returns whether one was hit.
template <class PageState>
bool ClickControls(PageContext& context, PageState& page,
                   std::span<const ControlRow<PageState>> table, int x, int y) {
  for (const ControlRow<PageState>& row : table) {
    if (!row.Clickable() || !row.HitRect().ContainsStrict(x, y)) continue;
    if (row.click != nullptr) {
      if (row.click(context, page, x, y)) return true;
      continue;
    }
    row.action(context, page);
    return true;
  }
  return false;
}

}  // namespace korvel
