// Builders for the rows that recur on every page's table: headings, buttons
// in the left column and the greyed letters of strengths not offered.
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

}  // namespace korvel
