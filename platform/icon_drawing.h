// Icons described once as flat shapes on a square of design units, and drawn
// from that one description both as pixels of any size and as SVG, so that
// every size of an icon shows the same design.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/rgba_image.h"

namespace korvel {

struct IconPoint {
  double x = 0;
  double y = 0;
};

// Left and top inside, right and bottom outside, in design units.
struct IconBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

enum class IconShapeKind { Box, Circle, Polygon };

struct IconShape {
  IconShapeKind kind = IconShapeKind::Box;
  ColorRef fill = kBlack;
  double opacity = 1;             // below 1, what lies under the shape shows through
  IconBox box;                    // a box, or the box a circle fills
  double cornerRadius = 0;        // rounds a box's corners
  std::vector<IconPoint> points;  // a polygon's corners
};

// Shapes in drawing order: a later shape lies over an earlier one.
struct IconDesign {
  double units = 256;  // the side of the square the shapes are placed on
  std::vector<IconShape> shapes;
};

// The design on a square of 'size' pixels. Each pixel's colour and opacity
// are the mean over 8 x 8 samples inside it, so edges are smooth; where no
// shape lies the icon is transparent.
RgbaImage RenderIcon(const IconDesign& design, int size);

// The same design as a standalone SVG document.
std::string IconSvg(const IconDesign& design);

}  // namespace korvel
