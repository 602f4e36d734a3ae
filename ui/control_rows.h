// Builders for the rows that recur on every page's table: headings, buttons
// in the left column, the greyed letters of strengths not offered and areas
// that are only hit; and the actions and pressed conditions of the buttons
// that choose one value of a field.
#pragma once

#include <string_view>

#include "ui/controls.h"

namespace korvel {

// Text only, in the height-12 label font.
template <class PageState>
constexpr ControlRow<PageState> HeadingRow(int code, std::string_view japanese,
                                           std::string_view english, int y,
                                           ColorRef textColor = kLabelTextColor,
                                           int textOffsetY = 0) {
  return {.code = code,
          .japanese = japanese,
          .english = english,
          .x = 4,
          .y = y,
          .box = BoxStyle::Heading,
          .font = LabelFont::Height12,
          .textColor = textColor,
          .textOffsetY = textOffsetY};
}

// A boxed label drawn all in one grey, that does nothing when clicked.
template <class PageState>
constexpr ControlRow<PageState> GreyedRow(int code, std::string_view japanese,
                                          std::string_view english, int y, ColorRef grey,
                                          LabelFont font = LabelFont::Height14) {
  return {.code = code,
          .japanese = japanese,
          .english = english,
          .x = 4,
          .y = y,
          .color = grey,
          .font = font,
          .textColor = grey,
          .textOffsetY = 2};
}

// A button of the left column, hit on its box.
template <class PageState>
constexpr ControlRow<PageState> ButtonRow(int code, std::string_view japanese,
                                          std::string_view english, int y, ColorRef color,
                                          ColorRef textColor,
                                          bool (*pressed)(const SharedState&, const PageState&),
                                          void (*action)(PageContext&, PageState&),
                                          LabelFont font = LabelFont::Height14) {
  return {.code = code,
          .japanese = japanese,
          .english = english,
          .x = 4,
          .y = y,
          .color = color,
          .font = font,
          .textColor = textColor,
          .textOffsetY = 2,
          .pressed = pressed,
          .action = action};
}

// A box anywhere on the page, in the page's current font, taking clicks in
// hit (the box itself when hit is empty).
template <class PageState>
constexpr ControlRow<PageState> BoxRow(int code, std::string_view japanese,
                                       std::string_view english, int x, int y, int width,
                                       ColorRef color, Rect hit,
                                       bool (*pressed)(const SharedState&, const PageState&),
                                       void (*action)(PageContext&, PageState&)) {
  return {.code = code,
          .japanese = japanese,
          .english = english,
          .x = x,
          .y = y,
          .width = width,
          .color = color,
          .pressed = pressed,
          .hit = hit,
          .action = action};
}

// An area with no label that only takes clicks.
template <class PageState>
constexpr ControlRow<PageState> HitOnlyRow(int code, Rect hit,
                                           void (*action)(PageContext&, PageState&)) {
  return {.code = code, .hit = hit, .action = action};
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
template <auto Field, int Value>
void SetField(PageContext&, FieldOwnerOf<Field>& state) {
  state.*Field = Value;
}
template <auto Field, int Value>
bool FieldIs(const SharedState&, const FieldOwnerOf<Field>& state) {
  return state.*Field == Value;
}

}  // namespace korvel
