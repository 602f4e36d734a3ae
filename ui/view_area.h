// The part of the picture that the Map page develops and the Gamon page
// graphs: both pages move and size the same rectangle.
#pragma once

namespace korvel {

// Plane coordinates: x0 is a column, y0 a row counted from the canvas's
// bottom line. All four are 0 until a page first sizes the area.
struct ViewArea {
  int x0 = 0;
  int y0 = 0;
  int W = 0;
  int H = 0;
};

}  // namespace korvel
