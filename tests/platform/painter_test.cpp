// Lines, pen footprints, clipping and bitmap copies of the drawing context.
#include "platform/painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// A pen colour that is not white, so Inked can tell every pen pixel from the untouched surface.
constexpr ColorRef kPen = Rgb(16, 32, 96);

// Collects every pixel that differs from white. A new surface starts white, and the empty results
// of the off-surface tests rely on that.
PixelSet Inked(const Surface& surface) {
  PixelSet inked;
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      if (surface.At(x, y) != kWhite) inked.insert({x, y});
    }
  }
  return inked;
}

PixelSet Block(int left, int top, int right, int bottom) {  // inclusive bounds
  PixelSet block;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) block.insert({x, y});
  }
  return block;
}

// Draws one segment on a fresh square surface and returns its ink. The colour check makes sure
// lines use the pen colour alone, with no blended edge pixels.
PixelSet DrawLine(int width, Pixel from, Pixel to, int size = 12) {
  Surface surface(size, size);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  painter.SelectPen(width, kPen);
  painter.MoveTo(from.first, from.second);
  painter.LineTo(to.first, to.second);
  for (ColorRef color : surface.pixels) EXPECT_TRUE(color == kWhite || color == kPen);
  return Inked(surface);
}

struct LineCase {
  const char* name;
  Pixel from;
  Pixel to;
  PixelSet covered;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class OnePixelLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OnePixelLine, CoversStartAndStopsBeforeEnd) {
  EXPECT_EQ(DrawLine(1, GetParam().from, GetParam().to), GetParam().covered);
}

// Each line covers its start and stops one step before its end, so ZeroLength draws nothing and
// SinglePixel draws only its start. In Steep, y steps once per pixel from 0 to 4 while x rises 2
// over 5 rows, which gives x 0, 0, 1, 1, 2 after rounding.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnePixelLine,
    ::testing::Values(
        LineCase{"RightwardRow", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        LineCase{"LeftwardRow", {6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
        LineCase{"DownwardColumn", {4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
        LineCase{"UpwardColumn", {4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
        LineCase{"Diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"AntiDiagonal", {5, 1}, {1, 5}, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        LineCase{"Steep", {0, 0}, {2, 5}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        LineCase{"ShallowRising", {0, 4}, {5, 2}, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}}},
        LineCase{"SinglePixel", {7, 7}, {8, 7}, {{7, 7}}},
        LineCase{"ZeroLength", {3, 3}, {3, 3}, {}}),
    [](const auto& info) { return info.param.name; });

// Each LineTo leaves out its end point and the next segment starts there, so every corner is inked
// exactly once. The result is the 6 x 4 block less its 4 x 2 inside: 16 pixels.
TEST(PainterLines, ClosedOutlineCoversEveryEdgePixelOnce) {
  Surface surface(10, 10);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  painter.SelectPen(1, kPen);
  painter.MoveTo(1, 1);
  for (Pixel corner : {Pixel{6, 1}, Pixel{6, 4}, Pixel{1, 4}, Pixel{1, 1}}) {
    painter.LineTo(corner.first, corner.second);
  }
  PixelSet expected = Block(1, 1, 6, 4);
  for (const Pixel& inside : Block(2, 2, 5, 3)) expected.erase(inside);
  EXPECT_EQ(Inked(surface), expected);
}

TEST(PainterLines, VerticalRunsFillARectangleExactly) {
  Surface surface(10, 10);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  painter.SelectPen(1, kPen);
  // Each column runs from row 3 to row 7 with row 7 left out, so the three columns fill rows 3 to
  // 6 and nothing more.
  for (int x = 2; x < 5; ++x) {
    painter.MoveTo(x, 3);
    painter.LineTo(x, 7);
  }
  EXPECT_EQ(Inked(surface), Block(2, 3, 4, 6));
}

struct WidePenCase {
  const char* name;
  int width;
  Pixel from;
  Pixel to;
  PixelSet covered;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WidePenCase& c, std::ostream* out) {
  *out << c.name;
}

class WidePen : public ::testing::TestWithParam<WidePenCase> {};

TEST_P(WidePen, StampsSquareOnEveryLinePoint) {
  EXPECT_EQ(DrawLine(GetParam().width, GetParam().from, GetParam().to), GetParam().covered);
}

// The square stamped at each point reaches width / 2 pixels before it and (width - 1) / 2 after
// it: width 2 gives 1 and 0, and width 5 gives 2 and 2. Width2Row inks the points x 2..5, so it
// covers x 1..5 on rows 4..5.
INSTANTIATE_TEST_SUITE_P(Cases, WidePen,
                         ::testing::Values(
                             // Width 2 reaches one pixel before each point, none after.
                             WidePenCase{"Width2Row", 2, {2, 5}, {6, 5}, Block(1, 4, 5, 5)},
                             WidePenCase{"Width2Column", 2, {5, 6}, {5, 2}, Block(4, 2, 5, 6)},
                             // Width 5 reaches two pixels either side.
                             WidePenCase{"Width5Row", 5, {3, 5}, {7, 5}, Block(1, 3, 8, 7)},
                             WidePenCase{"Width5Column", 5, {5, 3}, {5, 5}, Block(3, 1, 7, 6)},
                             WidePenCase{"Width5ZeroLength", 5, {5, 5}, {5, 5}, {}},
                             // Out-of-range widths act as the nearest allowed one.
                             WidePenCase{"WidthZeroIsOne", 0, {2, 3}, {4, 3}, {{2, 3}, {3, 3}}}),
                         [](const auto& info) { return info.param.name; });

// Width 3 reaches one pixel either side, so the points (1, 1) and (2, 2) stamp the blocks 0..2 and
// 1..3. The end point (3, 3) is left out, as it is with thin lines.
TEST(PainterLines, DiagonalWidePenIsUnionOfSquares) {
  PixelSet expected = Block(0, 0, 2, 2);
  for (const Pixel& pixel : Block(1, 1, 3, 3)) expected.insert(pixel);
  EXPECT_EQ(DrawLine(3, {1, 1}, {3, 3}), expected);
}

TEST(PainterLines, LineToMovesTheCurrentPosition) {
  // Two segments meeting at (5, 2): the corner comes from the second one.
  Surface surface(8, 8);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  painter.SelectPen(1, kPen);
  painter.MoveTo(2, 2);
  painter.LineTo(5, 2);
  painter.LineTo(5, 4);
  EXPECT_EQ(Inked(surface), PixelSet({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}}));
}

// The visible part of a clipped line must be exactly what an unclipped
// surface shows there: clipping may drop pixels, never move them.
TEST(PainterLines, ClippingKeepsThePixelsOfTheVisiblePart) {
  // Every line shifted by 100 lies wholly inside the 300-pixel surface even with a width-5 pen, so
  // that copy is unclipped. For example, (-50, -20) to (60, 37) becomes (50, 80) to (160, 137).
  constexpr int kOffset = 100;
  const std::vector<std::pair<Pixel, Pixel>> lines = {
      {{-50, -20}, {60, 37}}, {{9, -30}, {-4, 40}}, {{-7, 5}, {25, 4}}, {{3, 12}, {12, -9}}};
  for (int width : {1, 2, 5}) {
    for (const auto& [from, to] : lines) {
      Surface small(10, 10);
      Surface large(300, 300);
      testing::FakeFonts fonts;
      Painter clipped(small, fonts);
      Painter whole(large, fonts);
      clipped.SelectPen(width, kPen);
      whole.SelectPen(width, kPen);
      clipped.MoveTo(from.first, from.second);
      clipped.LineTo(to.first, to.second);
      whole.MoveTo(from.first + kOffset, from.second + kOffset);
      whole.LineTo(to.first + kOffset, to.second + kOffset);
      // Comparing the 10 x 10 window of both surfaces checks that clipping skips pixels without
      // changing which ones the line steps through.
      for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
          ASSERT_EQ(small.At(x, y), large.At(x + kOffset, y + kOffset))
              << "width " << width << " line from " << from.first << "," << from.second << " at "
              << x << "," << y;
        }
      }
    }
  }
}

TEST(PainterLines, LinesOffTheSurfaceDrawNothing) {
  // Both a line wholly outside and one whose width-1 footprint misses the 6-pixel surface, such as
  // the column at x 7, must leave the surface blank.
  EXPECT_TRUE(DrawLine(5, {-20, -20}, {-3, -10}, 6).empty());
  EXPECT_TRUE(DrawLine(1, {7, 0}, {7, 6}, 6).empty());
  // Beyond the drawing space: no pixels and no endless walk.
  EXPECT_TRUE(DrawLine(1, {0, 0}, {2'000'000'000, 3}, 6).empty());
  EXPECT_TRUE(DrawLine(5, {-2'147'483'647 - 1, 2}, {2'147'483'647, 2}, 6).empty());
}

TEST(PainterLines, WidePenAtTheCornersIsCut) {
  // At (0, 0) the width-5 square spans -2..2, and only its 0..2 part lands. Likewise at (5, 5),
  // only 3..5 falls on the 6-pixel surface.
  EXPECT_EQ(DrawLine(5, {0, 0}, {1, 0}, 6), Block(0, 0, 2, 2));
  EXPECT_EQ(DrawLine(5, {5, 5}, {6, 5}, 6), Block(3, 3, 5, 5));
}

// A bitmap whose stored rows are bottom first: stored row 0 is the bottom
// row on screen. Pixel (x, screen row y) holds blue x, green y, red 200.
Dib GradientDib(int width, int height) {
  // Each stored row is reached through RowStrideBytes rather than 3 * width, and holds blue, green
  // and red for each pixel.
  Dib dib = Dib::Create(width, height);
  for (int stored = 0; stored < height; ++stored) {
    std::uint8_t* row = dib.bytes.data() + static_cast<std::size_t>(stored) * dib.RowStrideBytes();
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<std::uint8_t>(x);
      // Stored row 0 gets green height - 1, the bottom row on screen, so green always equals the
      // screen row.
      row[3 * x + 1] = static_cast<std::uint8_t>(height - 1 - stored);
      row[3 * x + 2] = 200;
    }
  }
  return dib;
}

// The expected colour at bitmap offset (x, y). Red 200 keeps it from ever being white, so Inked
// sees every copied pixel.
ColorRef GradientAt(int x, int y) {
  return Rgb(200, y, x);
}

struct BlitCase {
  const char* name;
  int x;
  int y;
  int width;
  int height;
  PixelSet covered;  // surface pixels written; each shows the bitmap pixel at its offset
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BlitCase& c, std::ostream* out) {
  *out << c.name;
}

class PainterBlit : public ::testing::TestWithParam<BlitCase> {};

TEST_P(PainterBlit, CopiesTopLeftRegionRightWayUp) {
  const BlitCase& c = GetParam();
  Surface surface(8, 6);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  painter.Blit(GradientDib(5, 3), c.x, c.y, c.width, c.height);
  EXPECT_EQ(Inked(surface), c.covered);
  for (const auto& [x, y] : c.covered) EXPECT_EQ(surface.At(x, y), GradientAt(x - c.x, y - c.y));
}

// Copies are clamped to the bitmap's 5 x 3 pixels and to the 8 x 6 surface. OffTopLeft at (-3, -1)
// shows bitmap columns 3..4 and rows 1..2 at surface pixels 0..1. A negative width copies nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PainterBlit,
    ::testing::Values(BlitCase{"Whole", 1, 2, 5, 3, Block(1, 2, 5, 4)},
                      BlitCase{"TopLeftPart", 0, 0, 2, 2, Block(0, 0, 1, 1)},
                      BlitCase{"LargerThanBitmap", 0, 0, 50, 50, Block(0, 0, 4, 2)},
                      BlitCase{"OffTopLeft", -3, -1, 5, 3, Block(0, 0, 1, 1)},
                      BlitCase{"OffBottomRight", 6, 4, 5, 3, Block(6, 4, 7, 5)},
                      BlitCase{"EntirelyOff", 8, 0, 5, 3, {}},
                      BlitCase{"NegativeSize", 0, 0, -2, 3, {}}),
    [](const auto& info) { return info.param.name; });

// The row copy runs as a vector clone in the optimised build; over random
// bytes, clipped or not, it gives what one pixel at a time gives.
TEST(PainterBlitShape, CanvasCopyMatchesItsDirectForm) {
  // A fixed seed gives the same random canvas on every run.
  std::mt19937 random(26);
  Dib canvas = Dib::Create(960, 672);
  for (std::uint8_t& byte : canvas.bytes) byte = static_cast<std::uint8_t>(random());
  testing::FakeFonts fonts;
  // The cases copy the full width, start 3 pixels off the left, ask for one column more than the
  // canvas has, and copy a narrow 13-pixel strip.
  for (const auto& [x, y, width] : {std::tuple{100, 32, 960}, std::tuple{-3, 0, 957},
                                    std::tuple{130, 5, 961}, std::tuple{0, 0, 13}}) {
    Surface surface(kClientWidth, kClientHeight);
    Painter painter(surface, fonts);
    painter.Blit(canvas, x, y, width, 672);
    for (int row = 0; row < surface.height; ++row) {
      for (int col = 0; col < surface.width; ++col) {
        const int sx = col - x;
        const int sy = row - y;
        ColorRef expected = kWhite;
        // The reference reads one pixel at a time through ScreenRow and limits the width to the
        // canvas. Pixels outside the copy stay white.
        if (sx >= 0 && sx < std::min(width, canvas.width) && sy >= 0 && sy < canvas.height) {
          const std::uint8_t* bgr = canvas.ScreenRow(sy) + 3 * sx;
          // Bytes are stored blue, green, red, so they are reordered into Rgb's red, green, blue.
          expected = Rgb(bgr[2], bgr[1], bgr[0]);
        }
        ASSERT_EQ(surface.At(col, row), expected) << x << "," << y << ": " << col << "," << row;
      }
    }
  }
}

// A row drawn from channel values, or filled, lands where a one-row copy
// would, cut at the surface's edges; rows off the surface draw nothing.
TEST(PainterRows, PlaneRowsAndFillsAreCutAtTheEdges) {
  const std::vector<std::int32_t> blue = {1, 2, 3, 4, 5};
  const std::vector<std::int32_t> green = {10, 20, 30, 40, 256 + 50};
  const std::vector<std::int32_t> red = {100, 101, 102, 103, -1};
  // Only the low byte of each channel is kept: green 306 shows as 50 and red -1 as 255, so the
  // last pixel is Rgb(255, 50, 5).
  const auto valueAt = [&](int i) { return Rgb(red[i] & 0xff, green[i] & 0xff, blue[i] & 0xff); };
  testing::FakeFonts fonts;
  // The starts cover a row wholly inside, one cut on the left, one cut on the right, one past the
  // right edge, and rows above and below the surface.
  for (const auto& [x, y] : {std::pair{1, 2}, std::pair{-2, 0}, std::pair{5, 5}, std::pair{8, 1},
                             std::pair{0, -1}, std::pair{0, 6}}) {
    SCOPED_TRACE(::testing::Message() << x << "," << y);
    Surface surface(8, 6);
    Painter painter(surface, fonts);
    painter.PlaneRow(x, y, blue.data(), green.data(), red.data(), 5);
    Surface filled(8, 6);
    Painter filler(filled, fonts);
    filler.FillRow(x, y, 5, kPen);
    PixelSet covered;
    for (int i = 0; i < 5; ++i) {
      if (surface.Contains(x + i, y)) covered.insert({x + i, y});
    }
    EXPECT_EQ(Inked(surface), covered);
    EXPECT_EQ(Inked(filled), covered);
    for (const auto& [px, py] : covered) {
      EXPECT_EQ(surface.At(px, py), valueAt(px - x));
      EXPECT_EQ(filled.At(px, py), kPen);
    }
  }
}

TEST(PainterBlitShape, BitmapShorterThanItsSizeCopiesNothing) {
  Surface surface(4, 4);
  testing::FakeFonts fonts;
  Painter painter(surface, fonts);
  Dib truncated = GradientDib(3, 3);
  // Dropping one byte leaves the buffer short of what a 3 x 3 bitmap needs, and the copy must then
  // write nothing at all rather than part of the image.
  truncated.bytes.resize(truncated.bytes.size() - 1);
  painter.Blit(truncated, 0, 0, 3, 3);
  EXPECT_TRUE(Inked(surface).empty());
}

}  // namespace
}  // namespace korvel
