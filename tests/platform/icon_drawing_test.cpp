// Icons drawn from one description: smooth edges of the shape's own colour,
// clipping, and an SVG with the same shapes.
#include "platform/icon_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/program_icon.h"

namespace korvel {
namespace {

constexpr ColorRef kRed = Rgb(200, 30, 40);
constexpr ColorRef kBlue = Rgb(20, 40, 220);

std::array<int, 4> PixelAt(const RgbaImage& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

IconShape Box(IconBox box, ColorRef fill, double opacity = 1) {
  return {IconShapeKind::Box, fill, opacity, box, 0, {}};
}

TEST(IconDrawing, EdgesAreTheShapesColourAtPartOpacity) {
  // A box from 1 to 2.5 units on a 4-unit icon of 4 pixels: pixel 1 is
  // covered, pixel 2 half covered, the rest empty.
  const IconDesign design{4, {Box({1, 0, 2.5, 4}, kRed)}};
  const RgbaImage image = RenderIcon(design, 4);
  ASSERT_EQ(image.rgba.size(), 4u * 4 * 4);
  EXPECT_EQ(PixelAt(image, 0, 1), (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(PixelAt(image, 1, 1), (std::array<int, 4>{200, 30, 40, 255}));
  EXPECT_EQ(PixelAt(image, 2, 1), (std::array<int, 4>{200, 30, 40, 128}));
  EXPECT_EQ(PixelAt(image, 3, 1), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(IconDrawing, LaterShapesLieOverEarlierOnesAsOpaqueAsTheyAre) {
  const IconShape circle{IconShapeKind::Circle, kBlue, 1, {0, 0, 8, 8}, 0, {}};
  const IconDesign design{8, {Box({0, 0, 8, 8}, kRed), circle, Box({4, 0, 8, 8}, kWhite, 0.5)}};
  const RgbaImage image = RenderIcon(design, 8);
  EXPECT_EQ(PixelAt(image, 3, 4), (std::array<int, 4>{20, 40, 220, 255})) << "inside the circle";
  EXPECT_EQ(PixelAt(image, 0, 0), (std::array<int, 4>{200, 30, 40, 255})) << "outside it";
  // Half-white over blue, and half-white over red.
  EXPECT_EQ(PixelAt(image, 5, 4), (std::array<int, 4>{138, 148, 238, 255}));
  EXPECT_EQ(PixelAt(image, 7, 0), (std::array<int, 4>{228, 143, 148, 255}));
  // Alone, a half-opaque shape is its own colour at half opacity.
  const RgbaImage veil = RenderIcon({8, {Box({0, 0, 8, 8}, kBlue, 0.5)}}, 8);
  EXPECT_EQ(PixelAt(veil, 4, 4), (std::array<int, 4>{20, 40, 220, 128}));
}

TEST(IconDrawing, APolygonAndARoundedCornerCoverWhatTheyEnclose) {
  const IconShape triangle{IconShapeKind::Polygon, kBlue, 1, {}, 0, {{0, 0}, {8, 0}, {0, 8}}};
  IconShape rounded = Box({0, 0, 8, 8}, kRed);
  rounded.cornerRadius = 4;
  const RgbaImage a = RenderIcon({8, {triangle}}, 8);
  EXPECT_EQ(PixelAt(a, 1, 1)[3], 255);
  EXPECT_EQ(PixelAt(a, 6, 6)[3], 0);
  EXPECT_GT(PixelAt(a, 3, 4)[3], 0);  // on the diagonal: partly covered
  EXPECT_LT(PixelAt(a, 3, 4)[3], 255);
  const RgbaImage b = RenderIcon({8, {rounded}}, 8);
  EXPECT_EQ(PixelAt(b, 0, 0)[3], 0);    // the rounding took the corner
  EXPECT_LT(PixelAt(b, 4, 0)[3], 255);  // the arc touches the edge in the middle
  EXPECT_EQ(PixelAt(b, 4, 1)[3], 255);
  EXPECT_EQ(PixelAt(b, 4, 4)[3], 255);
}

TEST(IconDrawing, TheSvgHoldsTheSameShapesInTheSameOrder) {
  IconShape rounded = Box({1, 2, 5, 6}, kRed);
  rounded.cornerRadius = 1.5;
  const IconShape circle{IconShapeKind::Circle, kBlue, 0.25, {2, 2, 6, 6}, 0, {}};
  const IconShape triangle{IconShapeKind::Polygon, kRed, 1, {}, 0, {{0, 0}, {8, 0}, {0, 8}}};
  EXPECT_EQ(IconSvg({8, {rounded, circle, triangle}}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" "
            "viewBox=\"0 0 8 8\">\n"
            "  <rect x=\"1\" y=\"2\" width=\"4\" height=\"4\" rx=\"1.5\" fill=\"#c81e28\"/>\n"
            "  <circle cx=\"4\" cy=\"4\" r=\"2\" fill=\"#1428dc\" fill-opacity=\"0.25\"/>\n"
            "  <polygon points=\"0,0 8,0 0,8\" fill=\"#c81e28\"/>\n"
            "</svg>\n");
}

// The program's icon at the sizes the desktop gets: a tile with transparent
// corners, a hazy left half and a clear right half.
int Spread(const std::array<int, 4>& pixel) {
  return std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]});
}

TEST(ProgramIconTest, EverySizeShowsTheSameDesign) {
  const IconDesign design = ProgramIcon();
  for (const int size : {kWindowIconSize, 256}) {
    const RgbaImage icon = RenderIcon(design, size);
    const auto at = [&](double x, double y) {
      return PixelAt(icon, static_cast<int>(x * size / 256), static_cast<int>(y * size / 256));
    };
    EXPECT_EQ(at(0, 0)[3], 0) << size;
    EXPECT_EQ(at(252, 4)[3], 0) << size;
    EXPECT_EQ(at(30, 128)[3], 255) << size;
    // The same kind of spot on either side: paler and duller under the haze.
    for (const auto& [hazy, clear] : {std::pair{at(70, 80), at(186, 80)},        // sky
                                      std::pair{at(118, 104), at(138, 104)},     // sun
                                      std::pair{at(100, 176), at(170, 176)}}) {  // hill
      EXPECT_LT(Spread(hazy) * 2, Spread(clear))
          << size << " px, clear at " << clear[0] << "," << clear[1];
      EXPECT_GT(hazy[0] + hazy[1] + hazy[2], clear[0] + clear[1] + clear[2]) << size;
    }
  }
  EXPECT_NE(IconSvg(design).find("viewBox=\"0 0 256 256\""), std::string::npos);
}

}  // namespace
}  // namespace korvel
