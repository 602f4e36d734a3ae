// One labelled box drawn over a Painter with the label drawers' look, for the
// value widgets that the calculator pages share.
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/painter.h"

namespace korvel {

constexpr int kLabelBoxHeight = 20;
constexpr ColorRef kLabelBoxText = Rgb(64, 64, 64);

enum class LabelLook {
  Raised,   // light top and left edges, heavy right and bottom edges
  Pressed,  // a dark closed frame
  Heading,  // text only
};

// Where a label sits: top-left corner, width and frame colour. The box is
// always kLabelBoxHeight high.
struct LabelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  ColorRef frame = kWhite;

  // The box's own area with open bounds, the hit rectangle unless a page
  // gives another one.
  constexpr Rect Area() const { return {x, y, x + width, y + kLabelBoxHeight}; }
};

// Draws the text at (x + 2, y) in the font the paint has current and the
// given colour, then the frame the look asks for.
void DrawLabelBox(Painter& painter, const LabelBox& box, std::string_view text, LabelLook look,
                  ColorRef textColor = kLabelBoxText);

}  // namespace korvel
