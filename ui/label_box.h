// One labelled box drawn over a Painter with the label drawers' look, for the
// value widgets that the calculator pages share, and the fitting of a label's
// text into its box that every label drawer uses.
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

// Where a framed label's text goes: 2 pixels in from the box's left edge,
// in the font the paint has current. Glyph ink reaches the very edges of
// its text cell, and the frame covers the box's column x (the light left
// edge) and everything from x + width - 2 on (the heavy right edge), so a
// text is seen whole only in between. The faces' glyphs are wider than the
// boxes were drawn for, so a text that would run under the right edge moves
// one pixel left and, if that is not enough, takes the face a pixel smaller
// at a time, down to kSmallestFittedHeight. A text that fits in none of
// these ways keeps the usual place. A heading has no frame: it may start at
// its own x and end where its room ends (the next box beside it), and is
// fitted the same way.
constexpr int kLabelTextInset = 2;
constexpr int kFrameLeftCover = 1;   // the first column a text may take is x + 1
constexpr int kFrameRightCover = 2;  // the last one is x + width - 3
constexpr int kSmallestFittedHeight = 9;

struct LabelTextPlace {
  int inset = kLabelTextInset;
  FontSpec font;
  // How much lower the smaller cell starts, so that the text stands on the
  // line its neighbours stand on rather than hanging from the box's top.
  int drop = 0;
};

LabelTextPlace FitLabelText(Painter& painter, int boxWidth, std::string_view text);
LabelTextPlace FitHeadingText(Painter& painter, int room, std::string_view text);

// Draws the text of a box at (x, y) to (x + boxWidth, ...) where
// FitLabelText puts it; the paint's current font stays as it was, so the
// labels drawn after it are not affected.
void DrawFittedText(Painter& painter, int x, int y, int boxWidth, std::string_view text);

// Draws a heading's text at (x + 2, y), or fitted into `room` columns from x
// when it is not 0; the paint's current font stays as it was.
void DrawHeadingText(Painter& painter, int x, int y, int room, std::string_view text);

// Draws the text in the font the paint has current and the given colour,
// fitted into the box unless the look is a heading, then the frame the
// look asks for.
void DrawLabelBox(Painter& painter, const LabelBox& box, std::string_view text, LabelLook look,
                  ColorRef textColor = kLabelBoxText);

}  // namespace korvel
