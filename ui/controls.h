// One table row per control: what it says, where and how it is drawn, when
// it shows pressed, where it is hit and what a click does. A page paints and
// hit-tests from the same rows, so the two cannot drift apart.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/expect.h"
#include "platform/geometry.h"
#include "ui/page_context.h"

namespace korvel {

constexpr int kResetMarkCode = -1;
constexpr ColorRef kLabelTextColor = Rgb(64, 64, 64);

enum class BoxStyle {
  Raised,   // light top and left edges, heavy right and bottom edges
  Heading,  // text only
};

// Which font the label's text uses. Current keeps whatever font the paint
// has selected last (the system font before any label font was selected).
enum class LabelFont { Current, Height10, Height12, Height14 };

// How a control looks, whatever page it is on.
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
  int markUnit = 6;
  int markVariant = 0;
};

// Draws one control as the page's label drawer does: the text (kept in the
// shared buffer), then the pressed frame or the box.
void DrawLabel(PagePaint& paint, const ControlLook& look, std::string_view text, bool pressed);

// A row of a page's table; PageState is the page's own state struct.
template <class PageState>
struct ControlRow {
  int code = 0;  // the page's label code, or kResetMarkCode for the reset glyph
  std::string_view japanese;
  std::string_view english;
  int x = 0;
  int y = 0;
  int width = 88;
  ColorRef color = kWhite;  // frame colour; for the reset glyph unused
  BoxStyle box = BoxStyle::Raised;
  LabelFont font = LabelFont::Current;
  ColorRef textColor = kLabelTextColor;
  // Text drawn at (x + 2, y + textOffsetY), or fitted into a framed box
  // (FitLabelText in ui/label_box.h).
  int textOffsetY = 0;
  bool (*pressed)(const SharedState&, const PageState&) = nullptr;
  // Written only where the page is hit elsewhere than on the box; an empty
  // rectangle means the box (x, y)-(x + width, y + 20).
  Rect hit{};
  void (*action)(PageContext&, PageState&) = nullptr;  // none: not clickable
  int markUnit = 6;                                    // reset glyph only
  int markVariant = 0;                                 // reset glyph only
  // Text computed from state (value boxes); overrides the two texts.
  std::string (*textOf)(const SharedState&, const PageState&) = nullptr;

  constexpr Rect HitRect() const {
    const bool written = hit.left != 0 || hit.top != 0 || hit.right != 0 || hit.bottom != 0;
    return written ? hit : Rect{x, y, x + width, y + kLabelHeight};
  }
  constexpr ControlLook Look() const {
    return {code, x, y, width, color, box, font, textColor, textOffsetY, markUnit, markVariant};
  }
};

template <class PageState>
void DrawControl(PagePaint& paint, const PageState& page, const ControlRow<PageState>& row) {
  const bool pressed = row.pressed != nullptr && row.pressed(paint.shared, page);
  if (row.textOf != nullptr) {
    DrawLabel(paint, row.Look(), row.textOf(paint.shared, page), pressed);
  } else {
    DrawLabel(paint, row.Look(), Pick(paint.language(), row.japanese, row.english), pressed);
  }
}

// Draws the controls with the given codes, in the order given. A code the
// table lacks is a programming error.
template <class PageState>
void DrawControls(PagePaint& paint, const PageState& page,
                  std::span<const ControlRow<PageState>> table, std::initializer_list<int> codes) {
  for (int code : codes) {
    const ControlRow<PageState>* found = nullptr;
    for (const ControlRow<PageState>& row : table) {
      if (row.code == code) {
        found = &row;
        break;
      }
    }
    KORVEL_EXPECT(found != nullptr, "label code missing from the page's control table");
    if (found != nullptr) DrawControl(paint, page, *found);
  }
}

// Runs the action of the first row, in table order, whose hit rectangle
// strictly contains (x, y). Returns whether one was hit.
template <class PageState>
bool ClickControls(PageContext& context, PageState& page,
                   std::span<const ControlRow<PageState>> table, int x, int y) {
  for (const ControlRow<PageState>& row : table) {
    if (row.action == nullptr || !row.HitRect().ContainsStrict(x, y)) continue;
    row.action(context, page);
    return true;
  }
  return false;
}

}  // namespace korvel
