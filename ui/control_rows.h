// Builders for the rows every page's table is made of: labels in raised
// boxes, headings, greyed choices that are named but not offered, reset
// marks, areas that are only hit and widgets; and the actions and pressed
// conditions of the buttons that choose one value of a field.
#pragma once

#include <string_view>

#include "ui/controls.h"

namespace korvel {

// A page's table reads best as `Make::Label(...).Does(...)`, with
// `using Make = Rows<PageState>;` in the page.
template <class PageState>
struct Rows {
  using Row = ControlRow<PageState>;

  // Text in a raised box of the given frame colour, in the current font;
  // hit on the box.
  static constexpr Row Label(int code, std::string_view japanese, std::string_view english, int x,
                             int y, int width, ColorRef frame) {
    return {.kind = RowKind::Label,
            .code = code,
            .japanese = japanese,
            .english = english,
            .x = x,
            .y = y,
            .width = width,
            .color = frame};
  }

  // Text only, in the current font.
  static constexpr Row Heading(int code, std::string_view japanese, std::string_view english, int x,
                               int y, int width = 88) {
    return {.kind = RowKind::Heading,
            .code = code,
            .japanese = japanese,
            .english = english,
            .x = x,
            .y = y,
            .width = width};
  }

  // A choice the page names but does not offer: box and letters in one
  // grey, and no action.
  static constexpr Row Greyed(int code, std::string_view japanese, std::string_view english, int x,
                              int y, int width, ColorRef grey) {
    return Label(code, japanese, english, x, y, width, grey).TextIn(grey);
  }

  // The reset glyph, `unit` 6, with its top-left corner at (x, y).
  static constexpr Row Mark(int x, int y, int variant, Rect hit, typename Row::Action action) {
    return {.kind = RowKind::Mark,
            .x = x,
            .y = y,
            .hit = hit,
            .action = action,
            .markVariant = variant};
  }

  // An area with no label that only takes clicks.
  static constexpr Row HitArea(int code, Rect hit, typename Row::Action action) {
    return {.kind = RowKind::HitArea, .code = code, .hit = hit, .action = action};
  }

  // A widget: drawn by `draw`; a click inside `hit` goes to `click`, which
  // answers whether it took it.
  static constexpr Row Widget(typename Row::Draw draw, Rect hit = {},
                              typename Row::Click click = nullptr) {
    return {.kind = RowKind::Widget, .hit = hit, .draw = draw, .click = click};
  }
};

// The rows a page draws once its canvas is shown.
template <class PageState>
constexpr ControlRow<PageState> AfterCanvas(ControlRow<PageState> row) {
  return row.DrawnAt(DrawPhase::AfterCanvas);
}

// The page state a pointer to one of its fields belongs to.
template <class Member>
struct FieldOwner;
template <class PageState, class Value>
struct FieldOwner<Value PageState::*> {
  using Type = PageState;
};
template <auto Field>
using FieldOwnerOf = typename FieldOwner<decltype(Field)>::Type;

// The action of a button that puts Value into a field of its page's state,
// and its pressed condition: the field holds Value.
template <auto Field, auto Value>
void SetField(PageContext&, FieldOwnerOf<Field>& state) {
  state.*Field = Value;
}
template <auto Field, auto Value>
bool FieldIs(const SharedState&, const FieldOwnerOf<Field>& state) {
  return state.*Field == Value;
}

}  // namespace korvel
