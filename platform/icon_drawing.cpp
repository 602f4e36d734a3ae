// Flat icon shapes drawn as supersampled pixels and written as SVG.
#include "platform/icon_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvel {
namespace {

// Eight samples per side gives 64 samples per pixel; RenderIcon divides the summed opacity by that
// 64 to get the pixel's opacity.
constexpr int kSamplesPerSide = 8;

bool InRoundedBox(const IconBox& box, double radius, double x, double y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
  // Only the four corner squares can lie outside the rounding.
  const double cx = x < box.left + radius    ? box.left + radius
                    : x > box.right - radius ? box.right - radius
                                             : x;
  const double cy = y < box.top + radius      ? box.top + radius
                    : y > box.bottom - radius ? box.bottom - radius
                                              : y;
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The radius comes from the width alone, so the box is taken as square and its bottom is never
// read.
bool InCircle(const IconBox& box, double x, double y) {
  const double radius = (box.right - box.left) / 2;
  const double cx = box.left + radius;
  const double cy = box.top + radius;
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// Even-odd rule: a point is inside when a ray from it crosses the edges an
// odd number of times.
bool InPolygon(const std::vector<IconPoint>& points, double x, double y) {
  bool inside = false;
  // j starts at the last point, so the first edge pairs the last corner with the first and closes
  // the polygon. Callers must pass at least one point, as Covers does.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const IconPoint& a = points[i];
    const IconPoint& b = points[j];
    // The half-open test counts a corner at the ray's height only once. It also skips horizontal
    // edges, so the division never has a zero denominator.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Covers(const IconShape& shape, double x, double y) {
  switch (shape.kind) {
    case IconShapeKind::Box:
      return InRoundedBox(shape.box, shape.cornerRadius, x, y);
    case IconShapeKind::Circle:
      return InCircle(shape.box, x, y);
    case IconShapeKind::Polygon:
      return !shape.points.empty() && InPolygon(shape.points, x, y);
  }
  return false;
}

// Colour and opacity, the colour weighted by the opacity, so that means over
// samples and shapes laid over each other are plain sums.
struct Premultiplied {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;

  // This is the "over" operator with premultiplied values. For example, red 255 at opacity 0.5
  // over nothing leaves red 127.5 and alpha 0.5.
  void Cover(const IconShape& shape) {
    const double a = shape.opacity;
    red = red * (1 - a) + RedOf(shape.fill) * a;
    green = green * (1 - a) + GreenOf(shape.fill) * a;
    blue = blue * (1 - a) + BlueOf(shape.fill) * a;
    alpha = alpha * (1 - a) + a;
  }
  void Add(const Premultiplied& other) {
    red += other.red;
    green += other.green;
    blue += other.blue;
    alpha += other.alpha;
  }
};

// Shapes are taken in drawing order, so a later shape covers the earlier ones.
Premultiplied SampleAt(const IconDesign& design, double x, double y) {
  Premultiplied sample;
  for (const IconShape& shape : design.shapes) {
    if (Covers(shape, x, y)) sample.Cover(shape);
  }
  return sample;
}

// Rounds to the nearest integer and clamps out-of-range sums to 0–255.
std::uint8_t Byte(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// %g gives the short form, such as "256" or "0.5", with up to six significant digits.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string HexColour(ColorRef colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

std::string SvgBox(const IconBox& box, double cornerRadius) {
  std::string element = "<rect x=\"" + Number(box.left) + "\" y=\"" + Number(box.top) +
                        "\" width=\"" + Number(box.right - box.left) + "\" height=\"" +
                        Number(box.bottom - box.top) + "\"";
  if (cornerRadius > 0) element += " rx=\"" + Number(cornerRadius) + "\"";
  return element;
}

// The element is left open so that IconSvg can append the fill attributes and "/>".
std::string SvgShape(const IconShape& shape) {
  switch (shape.kind) {
    case IconShapeKind::Box:
      return SvgBox(shape.box, shape.cornerRadius);
    case IconShapeKind::Circle: {
      const double radius = (shape.box.right - shape.box.left) / 2;
      return "<circle cx=\"" + Number(shape.box.left + radius) + "\" cy=\"" +
             Number(shape.box.top + radius) + "\" r=\"" + Number(radius) + "\"";
    }
    case IconShapeKind::Polygon: {
      std::string points;
      for (const IconPoint& point : shape.points) {
        if (!points.empty()) points += ' ';
        points += Number(point.x) + "," + Number(point.y);
      }
      return "<polygon points=\"" + points + "\"";
    }
  }
  return {};
}

}  // namespace

RgbaImage RenderIcon(const IconDesign& design, int size) {
  RgbaImage image(size, size);
  // For example, with 256 units and a size of 32, each sample spans one unit and each pixel spans
  // eight.
  const double unitsPerSample = design.units / (static_cast<double>(size) * kSamplesPerSide);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Premultiplied sum;
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          // Each sample sits at the centre of its sub-cell.
          const double x = ((px * kSamplesPerSide + sx) + 0.5) * unitsPerSample;
          const double y = ((py * kSamplesPerSide + sy) + 0.5) * unitsPerSample;
          sum.Add(SampleAt(design, x, y));
        }
      }
      // Pixels that no sample covers are left as the image was constructed.
      if (sum.alpha <= 0) continue;
      // The colour is the mean over the covered part only: a half-covered
      // edge pixel is the shape's colour at half opacity, not a darker one.
      std::uint8_t* pixel = image.At(px, py);
      // For example, an opaque red pixel half covered has red 32×255 and alpha 32, so the colour
      // is 255. Its opacity is 32×255/64, which rounds to 128.
      pixel[0] = Byte(sum.red / sum.alpha);
      pixel[1] = Byte(sum.green / sum.alpha);
      pixel[2] = Byte(sum.blue / sum.alpha);
      pixel[3] = Byte(sum.alpha * 255 / (kSamplesPerSide * kSamplesPerSide));
    }
  }
  return image;
}

std::string IconSvg(const IconDesign& design) {
  const std::string side = Number(design.units);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
         "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
  for (const IconShape& shape : design.shapes) {
    svg += "  " + SvgShape(shape) + " fill=\"" + HexColour(shape.fill) + "\"";
    // Opacity 1 is the SVG default and is left out.
    if (shape.opacity < 1) svg += " fill-opacity=\"" + Number(shape.opacity) + "\"";
    svg += "/>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace korvel
