// The Gamon page's view area: half-size rules, clicks, the red frame and the
// enlarged copy at x2.
#include "pages/gamon/gamon_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {
namespace {

// Gathers the four canvas placement fields of a GamonView so that one EXPECT_EQ compares them and
// a failure prints all four.
struct Canvas {
  int X, Y, W, H;
  bool operator==(const Canvas&) const = default;
};

Canvas CanvasOf(const GamonView& view) {
  return {view.X, view.Y, view.W, view.H};
}

std::ostream& operator<<(std::ostream& out, const Canvas& c) {
  return out << "X " << c.X << " Y " << c.Y << " W " << c.W << " H " << c.H;
}

// At scale 2 with a 640 x 480 source, the area is forced to 480 x 320. Any fine move shifts it 16
// half-size pixels, and its corner is then clamped to x0 0..240 and y0 336..512. The canvas place
// is X = 2 x0 and Y = 2 (512 - y0), so (80, 440) gives (160, 144).
TEST(GamonViewUpdate, AtTwoTheAreaStaysOnTheHalfSizeView) {
  struct Case {
    const char* name;
    ViewArea before;
    FineMove request;
    int x0, y0;
  };
  const Case cases[] = {
      {"inside, no move", {80, 440, 480, 320}, FineMove::None, 80, 440},
      {"start-up zeros", {0, 0, 0, 0}, FineMove::None, 0, 336},
      {"right edge", {400, 400, 480, 320}, FineMove::None, 240, 400},
      {"top edge", {10, 600, 480, 320}, FineMove::None, 10, 512},
      {"left of the view", {-50, 400, 480, 320}, FineMove::None, 0, 400},
      {"up 16", {80, 440, 480, 320}, FineMove::Up, 80, 456},
      {"left 16", {80, 440, 480, 320}, FineMove::Left, 64, 440},
      {"right 16", {80, 440, 480, 320}, FineMove::Right, 96, 440},
      {"down 16", {80, 440, 480, 320}, FineMove::Down, 80, 424},
      {"left at the left edge", {0, 440, 480, 320}, FineMove::Left, 0, 440},
      {"right at the right edge", {240, 440, 480, 320}, FineMove::Right, 240, 440},
      {"down at the bottom", {80, 340, 480, 320}, FineMove::Down, 80, 336},
      {"up at the top", {80, 512, 480, 320}, FineMove::Up, 80, 512},
      // A Map page area, in canvas terms and another size, is taken as it is
      // and clamped.
      {"left by the Map page", {720, 100, 240, 160}, FineMove::None, 240, 336},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewArea area = c.before;
    FineMove request = c.request;
    const GamonView view = UpdateGamonView(area, request, 2, 640, 480);
    // The request is consumed on every call, even when the clamp cancels the move.
    EXPECT_EQ(request, FineMove::None);
    EXPECT_EQ(area.x0, c.x0);
    EXPECT_EQ(area.y0, c.y0);
    EXPECT_EQ(area.W, 480);
    EXPECT_EQ(area.H, 320);
    // Y counts down from y0 512: the top edge gives Y 0 and the lowest y0, 336, gives Y 352.
    EXPECT_EQ(CanvasOf(view), (Canvas{2 * c.x0, 2 * (512 - c.y0), 480, 320}));
  }
}

// 16 half-size columns double to 32 canvas columns: x0 goes from 0 to 16, so X is 32.
TEST(GamonViewUpdate, RightArrowAtTwoMovesThirtyTwoCanvasColumns) {
  ViewArea area{0, 400, 480, 320};
  FineMove request = FineMove::Right;
  EXPECT_EQ(UpdateGamonView(area, request, 2, 960, 672).X, 32);
}

// At scale 1 the area becomes the whole source with x0 0. Half sizes truncate (641 gives 320, 3
// gives 1), and y0 = 672 - hh. The canvas size is the source clipped to 960 x 672.
TEST(GamonViewUpdate, AtOneTheAreaIsTheWholePictureClippedToTheCanvas) {
  struct Case {
    int sourceWidth, sourceHeight;
    int hw, hh, y0;
    Canvas canvas;
  };
  const Case cases[] = {
      {640, 480, 320, 240, 432, {0, 0, 640, 480}},
      {960, 672, 480, 336, 336, {0, 0, 960, 672}},
      {1280, 1024, 640, 512, 160, {0, 0, 960, 672}},
      {641, 3, 320, 1, 671, {0, 0, 641, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sourceWidth << " x " << c.sourceHeight);
    ViewArea area{123, 456, 480, 320};
    FineMove request = FineMove::Right;  // a fine move at x1 is lost
    const GamonView view = UpdateGamonView(area, request, 1, c.sourceWidth, c.sourceHeight);
    EXPECT_EQ(request, FineMove::None);
    EXPECT_EQ(area.x0, 0);
    EXPECT_EQ(area.y0, c.y0);
    EXPECT_EQ(area.W, c.sourceWidth);
    EXPECT_EQ(area.H, c.sourceHeight);
    EXPECT_EQ(view.hw, c.hw);
    EXPECT_EQ(view.hh, c.hh);
    EXPECT_EQ(CanvasOf(view), c.canvas);
  }
}

// The cases fit x0 = x - 100 - W/4 and y0 = 720 - y - H/4, with only the lower limits 0 and 336
// applied here. For example, (300, 200) with a 480 x 320 area gives 300 - 100 - 120 = 80 and 720 -
// 200 - 80 = 440. The upper limits are left for UpdateGamonView.
TEST(GamonViewClick, CentresTheAreaInHalfSizeTerms) {
  struct Case {
    int x, y;
    ViewArea last;
    int x0, y0;
  };
  const Case cases[] = {
      {300, 200, {0, 0, 480, 320}, 80, 440},
      {101, 200, {0, 0, 480, 320}, 0, 440},    // left edge: at least 0
      {579, 200, {0, 0, 480, 320}, 359, 440},  // the update clamps on
      {300, 367, {0, 0, 480, 320}, 80, 336},   // bottom: at least 336
      {300, 33, {0, 0, 480, 320}, 80, 607},    // top: the update clamps it
      {300, 200, {0, 0, 640, 480}, 40, 400},   // the size of the last paint
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    ViewArea area = c.last;
    CentreGamonViewOn(area, c.x, c.y);
    EXPECT_EQ(area.x0, c.x0);
    EXPECT_EQ(area.y0, c.y0);
  }
}

// Chains the click and the update: (300, 200) sets the corner to (80, 440), which at scale 2
// places the canvas area at X 160, Y 144.
TEST(GamonViewClick, ClickAt300By200GivesCanvasArea160By144) {
  ViewArea area{0, 0, 480, 320};
  CentreGamonViewOn(area, 300, 200);
  FineMove request = FineMove::None;
  EXPECT_EQ(CanvasOf(UpdateGamonView(area, request, 2, 960, 672)), (Canvas{160, 144, 480, 320}));
}

// The bounds are inclusive, x 101..579 and y 33..367; a point one pixel outside on any side is
// rejected.
TEST(GamonViewClick, OnlyTheHalfSizeViewTakesClicks) {
  EXPECT_TRUE(OnHalfSizeView(101, 33));
  EXPECT_TRUE(OnHalfSizeView(579, 367));
  for (auto [x, y] : {std::pair{100, 200}, {580, 200}, {300, 32}, {300, 368}}) {
    EXPECT_FALSE(OnHalfSizeView(x, y)) << x << ", " << y;
  }
}

// Canvas bytes are three per pixel, row by row, in blue, green, red order, so IsRed checks the
// third byte. Each test starts from an all-white canvas.
class GamonCanvasTest : public ::testing::Test {
 protected:
  std::uint8_t* Pixel(int column, int row) {
    return bytes.data() + (static_cast<std::size_t>(row) * kCanvasWidth + column) * 3;
  }
  bool IsRed(int column, int row) {
    const std::uint8_t* p = Pixel(column, row);
    return p[0] == 0 && p[1] == 0 && p[2] == 255;
  }
  int RedPixels() {
    int n = 0;
    for (int row = 0; row < kCanvasHeight; ++row) {
      for (int column = 0; column < kCanvasWidth; ++column) n += IsRed(column, row);
    }
    return n;
  }

  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes, 255);
  std::unique_ptr<PlaneSet> work = std::make_unique<PlaneSet>();
};

// The bottom row 424 is y0 440 less 16. From there the frame spans hw 240 columns and hh 160 rows.
TEST_F(GamonCanvasTest, FrameAtTwoOutlinesTheAreaSixteenRowsBelowItsReckoning) {
  GamonView view;
  view.x0 = 80;
  view.y0 = 440;
  view.hw = 240;
  view.hh = 160;
  DrawHalfSizeFrame(bytes, view, 2);
  // Bottom row 424 and top row 584, columns 80..319; left column 80 and right
  // column 320, rows 424..583. The top right corner stays open.
  EXPECT_TRUE(IsRed(80, 424));
  EXPECT_TRUE(IsRed(319, 424));
  EXPECT_FALSE(IsRed(79, 424));
  EXPECT_TRUE(IsRed(319, 584));
  EXPECT_TRUE(IsRed(80, 583));
  EXPECT_TRUE(IsRed(320, 583));
  EXPECT_FALSE(IsRed(320, 584));
  EXPECT_EQ(RedPixels(), 2 * 240 + 2 * 160 - 1);  // bottom and left share a corner
}

// x0 240 plus hw 240 puts the right line on column 480, the first column right of the view. It
// runs over rows 320..479, that is, from 336 - 16 up to 320 + 160 - 1.
TEST_F(GamonCanvasTest, FrameAtTwoOnTheRightEdgeTakesTheColumnBesideTheView) {
  ViewArea area{240, 336, 480, 320};
  FineMove request = FineMove::None;
  DrawHalfSizeFrame(bytes, UpdateGamonView(area, request, 2, 960, 672), 2);
  EXPECT_TRUE(IsRed(480, 320));
  EXPECT_TRUE(IsRed(480, 479));
}

TEST_F(GamonCanvasTest, FrameAtOneKeepsToTheHalfSizeViewAndTheRowAboveIt) {
  FineMove request = FineMove::None;
  struct Case {
    int sourceWidth, sourceHeight;
    int redPixels;
  };
  // 960 x 672: bottom row 320, top row 656 and left column 0; the right line
  // on column 480 would fall into the quadrant. 1280 x 1024: the bottom line
  // falls off the view too.
  const Case cases[] = {{960, 672, 480 + 480 + 336 - 1},
                        {1280, 1024, 480 + 336},
                        {640, 480, 320 + 320 + 240 + 240 - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sourceWidth);
    // The canvas is made white again for each case, so RedPixels counts one frame only.
    std::fill(bytes.begin(), bytes.end(), 255);
    // Left default; at scale 1, UpdateGamonView rewrites the whole area from the source size.
    ViewArea area;
    DrawHalfSizeFrame(bytes, UpdateGamonView(area, request, 1, c.sourceWidth, c.sourceHeight), 1);
    EXPECT_EQ(RedPixels(), c.redPixels);
    // Every source size puts the top row on 656, and no frame pixel falls below row 320.
    EXPECT_TRUE(IsRed(0, 656));
    EXPECT_TRUE(IsRed(0, 655));
    EXPECT_FALSE(IsRed(0, 319));
    // Column 480 is never red at scale 1, even for a source 960 wide.
    for (int row = 320; row <= 656; ++row) EXPECT_FALSE(IsRed(480, row)) << row;
  }
}

// A plane value is written as its low 8 bits: 300 becomes 44 and -1 becomes 255. The quadrant
// corner at canvas (480, 336) takes plane pixel (X, 672 - Y - H) = (160, 208), and the copy covers
// 480 x 320 pixels.
TEST_F(GamonCanvasTest, QuadrantGetsTheAreaUnscaledWithLowEightBits) {
  ViewArea area{80, 440, 480, 320};
  FineMove request = FineMove::None;
  const GamonView view = UpdateGamonView(area, request, 2, 960, 672);
  // Canvas area X 160, Y 144: its bottom-left pixel is plane row 672 - 144 - 320.
  const int bottom = 208;
  auto at = [](int column, int row) {
    return static_cast<std::size_t>(row) * kCanvasWidth + column;
  };
  work->red[at(160, bottom)] = 300;
  work->green[at(160, bottom)] = 7;
  work->blue[at(160, bottom)] = -1;
  work->red[at(160 + 479, bottom + 319)] = 99;
  work->red[at(159, bottom)] = 55;  // just outside the area
  CopyViewToQuadrant(*work, bytes, view);
  EXPECT_EQ(Pixel(480, 336)[2], 44);
  EXPECT_EQ(Pixel(480, 336)[1], 7);
  EXPECT_EQ(Pixel(480, 336)[0], 255);
  EXPECT_EQ(Pixel(959, 655)[2], 99);
  EXPECT_EQ(Pixel(481, 336)[2], 0);
  EXPECT_EQ(Pixel(479, 336)[2], 255);  // left of the quadrant: untouched
  EXPECT_EQ(Pixel(480, 656)[2], 255);  // above it
  EXPECT_EQ(Pixel(480, 335)[2], 255);  // below it
}

// The view's origin is the area's bottom-left pixel, plane row 672 - 144 - 320 = 208. At(0, 0) and
// At(479, 319) therefore reach opposite corners of the area.
TEST_F(GamonCanvasTest, AreaPlanesStartAtTheAreasBottomLeftPixel) {
  GamonView view;
  view.X = 160;
  view.Y = 144;
  view.W = 480;
  view.H = 320;
  work->blue[static_cast<std::size_t>(208) * kCanvasWidth + 160] = 17;
  work->blue[static_cast<std::size_t>(208 + 319) * kCanvasWidth + 160 + 479] = 18;
  const ConstPlaneSetView planes = ViewAreaPlanes(*work, view);
  EXPECT_EQ(planes.Width(), 480);
  EXPECT_EQ(planes.Height(), 320);
  EXPECT_EQ(planes.blue.At(0, 0), 17);
  EXPECT_EQ(planes.blue.At(479, 319), 18);
}

}  // namespace
}  // namespace korvel
