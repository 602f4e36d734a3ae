// Drawing the Gamon graphs straight into the canvas bytes.
#include "pages/gamon/gamon_graphs.h"

#include <algorithm>
#include <cstdint>

namespace korvel {
namespace {

// Held as red, green, blue, while Put writes the bytes in blue, green, red order.
struct Rgb {
  std::uint8_t r, g, b;
};

// Bars start at row 32 and grow toward higher rows, reaching 288 at most.
constexpr int kGraphBottom = 32;
constexpr int kGraphTop = 288;

// Three bytes per pixel and kCanvasWidth pixels per row, with the index widened to size_t before
// multiplying. Nothing is bounds-checked, so callers keep column and row inside the canvas.
std::uint8_t* PixelAt(CanvasBytes canvas, int column, int row) {
  return canvas.data() + (static_cast<std::size_t>(row) * kCanvasWidth + column) * 3;
}

void Put(CanvasBytes canvas, int column, int row, Rgb colour) {
  std::uint8_t* pixel = PixelAt(canvas, column, row);
  pixel[0] = colour.b;
  pixel[1] = colour.g;
  pixel[2] = colour.r;
}

// Both ends included.
void Row(CanvasBytes canvas, int row, int fromColumn, int toColumn, Rgb colour) {
  for (int column = fromColumn; column <= toColumn; ++column) Put(canvas, column, row, colour);
}

void Column(CanvasBytes canvas, int column, int fromRow, int toRow, Rgb colour) {
  for (int row = fromRow; row <= toRow; ++row) Put(canvas, column, row, colour);
}

void FillBlock(CanvasBytes canvas, int fromColumn, int toColumn, int fromRow, int toRow,
               Rgb colour) {
  for (int row = fromRow; row <= toRow; ++row) Row(canvas, row, fromColumn, toColumn, colour);
}

// Rows 32 and 288 from `left` to `right` - 1, columns `left` and `right`
// from row 32 to 288.
void Box(CanvasBytes canvas, int left, int right, Rgb colour) {
  // The rows stop at right - 1 and the right column covers the corner: Box(32, 288) draws rows 32
  // and 288 over columns 32..287, and columns 32 and 288 over rows 32..288.
  Row(canvas, kGraphBottom, left, right - 1, colour);
  Row(canvas, kGraphTop, left, right - 1, colour);
  Column(canvas, left, kGraphBottom, kGraphTop, colour);
  Column(canvas, right, kGraphBottom, kGraphTop, colour);
}

std::uint8_t Saturated(std::int32_t count, double rate) {
  // A count of 40 at rate 8 gives 320, which saturates to 255.
  return static_cast<std::uint8_t>(std::min(255.0, static_cast<double>(count) * rate));
}

// Half the sum of a bin pair's scaled counts, each scaled count truncated.
int PairHeight(const GamonHistogram& h, int pair, int scale, double factor) {
  // Widened to 64 bits so count × 128 cannot overflow. With scale 100 and counts 30 and 45, the
  // scaled counts are 38 and 57; their sum halved in integers is 47, which is then multiplied by
  // the factor and capped at 128.
  const std::int64_t first = static_cast<std::int64_t>(h[2 * pair]) * 128 / scale;
  const std::int64_t second = static_cast<std::int64_t>(h[2 * pair + 1]) * 128 / scale;
  const double scaled = factor * static_cast<double>((first + second) / 2);
  return static_cast<int>(std::min(128.0, scaled));
}

void PairBars(CanvasBytes canvas, const GamonHistogram& h, int scale, double factor,
              int firstColumn, int baseRow, Rgb colour) {
  for (int i = 0; i < 128; ++i) {
    // The column runs from baseRow to baseRow + height inclusive, so an empty pair still marks its
    // base row; height 128 from base 160 reaches row 288.
    Column(canvas, firstColumn + i, baseRow, baseRow + PairHeight(h, i, scale, factor), colour);
  }
}

int TallHeight(std::int32_t count, int scale, double tall) {
  // A count equal to the scale at tall 1 gives 256, the full panel height.
  return static_cast<int>(std::min(256.0, tall * 256.0 * static_cast<double>(count) / scale));
}

}  // namespace

void DrawGamonGraph(CanvasBytes canvas, const GamonCounts& counts, double rate) {
  for (int gray = 0; gray < 256; ++gray) {
    for (int value = 0; value < 256; ++value) {
      const std::int32_t r = counts.red[gray][value];
      const std::int32_t g = counts.green[gray][value];
      const std::int32_t b = counts.blue[gray][value];
      const Rgb colour = (r | g | b) == 0
                             ? Rgb{255, 255, 255}
                             : Rgb{Saturated(r, rate), Saturated(g, rate), Saturated(b, rate)};
      // Gray runs along columns 32..287 and the channel value along rows 32..287.
      Put(canvas, kGraphBottom + gray, kGraphBottom + value, colour);
    }
  }
  // Drawn after the points, so the frame covers the gray-0 column and the value-0 row.
  Box(canvas, 32, 288, {255, 255, 0});
}

void DrawEachColourGraph(CanvasBytes canvas, const ChannelHistograms& histograms, int scale,
                         const GamonState& factors) {
  FillBlock(canvas, 352, 607, kGraphBottom, kGraphTop - 1, {0, 0, 0});
  PairBars(canvas, histograms.red, scale, factors.red, 352, 160, {255, 0, 0});
  PairBars(canvas, histograms.green, scale, factors.green, 480, 160, {0, 255, 0});
  PairBars(canvas, histograms.blue, scale, factors.blue, 352, 32, {0, 0, 255});
  PairBars(canvas, histograms.gray, scale, factors.gray, 480, 32, {192, 192, 192});
  const Rgb frame{220, 220, 220};
  // The dividers and the frame are drawn last so they stay visible over any bars that reach them.
  Row(canvas, 160, 352, 607, frame);
  Column(canvas, 480, kGraphBottom, kGraphTop, frame);
  Box(canvas, 352, 608, frame);
}

void DrawAllColourGraph(CanvasBytes canvas, const ChannelHistograms& histograms, int scale,
                        double tall) {
  FillBlock(canvas, 672, 927, kGraphBottom, kGraphTop - 1, {0, 0, 0});
  for (int v = 0; v < 256; ++v) {
    const int column = 672 + v;
    // Put writes the whole pixel, so pixels under the blue bar start as pure blue and the rest
    // stay black.
    Column(canvas, column, kGraphBottom, kGraphBottom + TallHeight(histograms.blue[v], scale, tall),
           {0, 0, 255});
    // Green and red are added over what is already there: overlaps mix.
    for (int channel : {1, 2}) {
      const GamonHistogram& h = channel == 1 ? histograms.green : histograms.red;
      const int top = kGraphBottom + TallHeight(h[v], scale, tall);
      // Byte 1 is green and byte 2 is red. Over blue this gives cyan, magenta or white; over black
      // it gives pure green, red or yellow.
      for (int row = kGraphBottom; row <= top; ++row) PixelAt(canvas, column, row)[channel] = 255;
    }
  }
  Box(canvas, 672, 928, {0, 255, 255});
}

}  // namespace korvel
