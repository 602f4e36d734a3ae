// Checks that a text appears in the window exactly as a given font draws it.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/painter.h"
#include "tests/support/shared_fonts.h"

namespace korvel::testing {

// The rows of a text's cell to compare: a control's box edges may cross the
// outer ones.
struct CellRows {
  int skipTop = 3;
  int skipBottom = 1;
};

// Draws the text alone on a white surface with the font and colour given and
// compares the chosen rows of its cell with the window. Columns from `right`
// on are not compared: a long label runs under its box's right edge.
inline bool ShowsTextRows(const Surface& window, int x, int y, const FontSpec& font, ColorRef color,
                          std::string_view text, int right, CellRows rows) {
  Surface expected(window.width, window.height);
  Painter painter(expected, SharedFonts());
  painter.SelectFont(font);
  painter.SetTextColor(color);
  painter.TextOut(x, y, text);
  const int width = painter.TextWidth(text);
  const int height = SharedFonts().CellHeight(font);
  bool inked = false;
  for (int row = y + rows.skipTop; row < y + height - rows.skipBottom; ++row) {
    for (int col = x; col < std::min(x + width, right); ++col) {
      if (expected.At(col, row) != window.At(col, row)) {
        ADD_FAILURE() << "differs at " << col << "," << row << ": " << window.At(col, row) << " vs "
                      << expected.At(col, row);
        return false;
      }
      inked = inked || expected.At(col, row) != kWhite;
    }
  }
  return inked;
}

// The text in the inner rows of its cell.
inline bool ShowsText(const Surface& window, int x, int y, const FontSpec& font, ColorRef color,
                      std::string_view text, int right = 1 << 20) {
  return ShowsTextRows(window, x, y, font, color, text, right, {});
}

// The text whole: every row and column of its cell as the font draws it,
// nothing drawn over it.
inline bool ShowsWholeText(const Surface& window, int x, int y, const FontSpec& font,
                           ColorRef color, std::string_view text) {
  return ShowsTextRows(window, x, y, font, color, text, 1 << 20, {0, 0});
}

inline constexpr FontSpec kLabelFont12{FaceKind::Label, 12};
inline constexpr FontSpec kLabelFont14{FaceKind::Label, 14};

}  // namespace korvel::testing
