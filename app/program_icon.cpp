// The icon's shapes, on a square of 256 units.
#include "app/program_icon.h"

namespace korvel {
namespace {

constexpr ColorRef kTile = Rgb(31, 42, 68);
constexpr ColorRef kPaper = Rgb(244, 241, 234);
constexpr ColorRef kHaze = Rgb(222, 226, 230);
constexpr double kSplit = 128;  // the line between the hazy and the clear half
constexpr IconBox kPhoto{56, 72, 200, 184};

IconShape Box(IconBox box, ColorRef fill, double cornerRadius = 0, double opacity = 1) {
  return {IconShapeKind::Box, fill, opacity, box, cornerRadius, {}};
}

}  // namespace

IconDesign ProgramIcon() {
  IconDesign design;
  design.units = 256;
  std::vector<IconShape>& shapes = design.shapes;
  shapes.push_back(Box({16, 16, 240, 240}, kTile, 40));
  shapes.push_back(Box({44, 60, 212, 196}, kPaper, 6));  // the print's white border
  shapes.push_back(Box(kPhoto, Rgb(63, 143, 210)));      // sky
  shapes.push_back({IconShapeKind::Circle, Rgb(255, 180, 58), 1, {108, 86, 148, 126}, 0, {}});
  shapes.push_back({IconShapeKind::Polygon,
                    Rgb(47, 143, 78),
                    1,
                    {},
                    0,
                    {{56, 184}, {96, 128}, {122, 158}, {156, 112}, {200, 168}, {200, 184}}});
  // The left half as it came: under a veil of haze.
  shapes.push_back(Box({kPhoto.left, kPhoto.top, kSplit, kPhoto.bottom}, kHaze, 0, 0.62));
  shapes.push_back(Box({kSplit - 1.5, 64, kSplit + 1.5, 192}, kPaper));
  return design;
}

}  // namespace korvel
