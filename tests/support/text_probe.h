// Checks that a text appears in the window exactly as a given font draws it.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/painter.h"
#include "tests/support/shared_fonts.h"

namespace korvel::testing {

// Draws the text alone on a white surface with the font and colour given and
// compares the inner rows of its cell with the window (the outer rows may
// carry a control's box edges). Columns from `right` on are not compared: a
// long label runs under its box's right edge.
inline bool ShowsText(const Surface& window, int x, int y, const FontSpec& font, ColorRef color,
                      std::string_view text, int right = 1 << 20) {
  Surface expected(window.width, window.height);
  Painter painter(expected, SharedFonts());
  painter.SelectFont(font);
  painter.SetTextColor(color);
  painter.TextOut(x, y, text);
  const int width = painter.TextWidth(text);
  const int height = SharedFonts().CellHeight(font);
  bool inked = false;
  for (int row = y + 3; row < y + height - 1; ++row) {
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

inline constexpr FontSpec kLabelFont12{FaceKind::Label, 12};
inline constexpr FontSpec kLabelFont14{FaceKind::Label, 14};

}  // namespace korvel::testing
