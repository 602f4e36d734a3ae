// The part of the picture that the Map page develops and the Gamon page
// graphs: both pages move and size the same rectangle, nudge it with the same
// four arrow buttons and offer the same list of frame colours.
#pragma once

#include <array>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/language.h"
#include "platform/painter.h"

namespace korvel {

// Plane coordinates: x0 is a column, y0 a row counted from the canvas's
// bottom line. All four are 0 until a page first sizes the area.
struct ViewArea {
  int x0 = 0;
  int y0 = 0;
  int W = 0;
  int H = 0;
};

// What the four arrow buttons ask for (the shared FineMoveRequest); the
// next paint moves the area once and clears the request.
enum class FineMove { None, Up, Left, Right, Down };

// Pixels one arrow click moves the area: 32 at x1, 16 at x2, 8 at x4. A
// scale below 1 is taken as 1.
int FineMoveStep(int viewScale);

// Moves the area one step in the requested direction (up raises y0, the row
// count runs from the bottom) and clears the request. No clamping: each page
// clamps by its own rules afterwards.
void ApplyFineMove(ViewArea& area, FineMove& fineMoveRequest, int step);

// Width and height of the area the Map page develops: at x1 the picture as
// stored, each side capped at the canvas (960 x 672); at any other scale the
// developed 960 x 640 divided by the scale (x2: 480 x 320, x4: 240 x 160).
struct ViewAreaSize {
  int W = 0;
  int H = 0;
};
ViewAreaSize ViewAreaSizeFor(int viewScale, int sourceWidth, int sourceHeight);

// Run at every paint of the Map page: sizes the area for the scale, keeps
// its centre when the size changed (at x1 it covers the picture in the
// canvas's top-left corner instead), carries out a pending fine move and
// clamps the area into the 960 x 672 canvas. The clamps run left bound
// after right bound and bottom bound after top bound, so an area larger
// than the canvas starts at 0.
void ViewAreaUpdate(ViewArea& area, FineMove& fineMoveRequest, int viewScale, int sourceWidth,
                    int sourceHeight);

// The six frame colours, chosen by index 0 .. 5 from the FrameColourList.
constexpr int kFrameColourCount = 6;
constexpr std::array<ColorRef, kFrameColourCount> kFrameColours = {
    Rgb(255, 0, 0),   Rgb(255, 255, 128), Rgb(128, 255, 255),
    Rgb(0, 255, 128), Rgb(255, 220, 220), Rgb(64, 0, 255),
};
// An index outside 0 .. 5 gives the first colour.
ColorRef FrameColourOf(int frameColour);
std::string_view FrameColourName(int frameColour, Language language);

// The one-pixel frame of the area on the window: the canvas shows plane row
// r at window y 703 - r, so the frame's bottom line runs just under the
// area's bottom row and its right line just right of its last column.
void ViewFrame(Painter& painter, const ViewArea& area, ColorRef colour);

// The list of frame colours in the left column: a grey box of six rows from
// (8, 538) to (92, 658) with the names in the font and text colour the
// labels drawn before it left selected. Row k is hit at
// 4 < x < 92, 538 + 20k < y < 558 + 20k.
constexpr int kFrameColourListLeft = 8;
constexpr int kFrameColourListRight = 92;
constexpr int kFrameColourListTop = 538;
constexpr int kFrameColourRowHeight = 20;
// Row k's box, where it is drawn; the hit reaches a little further left.
constexpr Rect FrameColourListRow(int k) {
  const int top = kFrameColourListTop + k * kFrameColourRowHeight;
  return {kFrameColourListLeft, top, kFrameColourListRight, top + kFrameColourRowHeight};
}
void FrameColourList(Painter& painter, Language language);
// The list row under (x, y), or -1. Rows answer whether or not the list is
// shown.
int FrameColourListRowAt(int x, int y);

}  // namespace korvel
