// The development's routines over the canvas bitmap and the work planes, and
// the two orders in which the development runs them.
#include "pages/develop/zoom_development.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace korvel {
namespace {

// The planes and the bitmap share this stride, so one linear index addresses the same pixel in
// both.
constexpr int kStride = kCanvasWidth;
constexpr std::uint8_t kWhiteByte = 255;
constexpr int kFourfold = 4;
constexpr int kAreaWidth = 240;
constexpr int kAreaHeight = 160;
// 640 is the height of the enlarged area, which ShiftRowsUp later moves to the top of the canvas.
constexpr int kEnlargedHeight = kFourfold * kAreaHeight;
constexpr int kEdgeBand = 2;
constexpr int kGridStep = 2;
constexpr int kMaxGridStep = 64;

// Only the low 8 bits are kept, so out-of-range values wrap rather than saturate: 256 becomes 0
// and -1 becomes 255.
std::uint8_t LowByte(std::int64_t value) {
  return static_cast<std::uint8_t>(value & 0xff);
}

void SetByte(CanvasBytes bitmap, std::int64_t pixel, int channel, std::int64_t value) {
  bitmap[static_cast<std::size_t>(pixel) * 3 + channel] = LowByte(value);
}

bool InCanvas(std::int64_t pixel) {
  return pixel >= 0 && pixel < kCanvasPixels;
}

// Division that rounds down, also for the negative values a plane may hold
// outside the canvas.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  // For example, -7 / 2: q is -3, the remainder is nonzero and a is negative, so the result is -4.
  // Every caller passes a positive divisor (k * k or s * s with k, s ≥ 1).
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

void WhitenRows(CanvasBytes bitmap, int fromRow, int toRow) {
  fromRow = std::clamp(fromRow, 0, kCanvasHeight);
  // toRow is clamped at fromRow or above, so the fill range is never reversed, and rows outside
  // the canvas are ignored.
  toRow = std::clamp(toRow, fromRow, kCanvasHeight);
  std::fill(bitmap.begin() + static_cast<std::ptrdiff_t>(fromRow) * kStride * 3,
            bitmap.begin() + static_cast<std::ptrdiff_t>(toRow) * kStride * 3, kWhiteByte);
}

void WhitenColumns(CanvasBytes bitmap, int fromColumn, int toColumn) {
  fromColumn = std::clamp(fromColumn, 0, kCanvasWidth);
  toColumn = std::clamp(toColumn, fromColumn, kCanvasWidth);
  for (int row = 0; row < kCanvasHeight; ++row) {
    std::uint8_t* start =
        bitmap.data() + (static_cast<std::size_t>(row) * kStride + fromColumn) * 3;
    // Only the chosen columns of each row are filled, one row at a time, so other columns keep
    // their pixels.
    std::fill(start, start + static_cast<std::ptrdiff_t>(toColumn - fromColumn) * 3, kWhiteByte);
  }
}

// One row of bilinear output: `mixed` holds the two source rows already
// weighted for this output row, one entry per source column and one beyond.
void BilinearRowFourfold(const std::array<std::int32_t, kCanvasWidth + 1>& mixed, int W,
                         CanvasBytes bitmap, std::int64_t rowStart, int channel) {
  // The weights are sixteenths: a shift is the exact floor.
  const std::int64_t rowEnd = rowStart + static_cast<std::int64_t>(kFourfold) * W;
  // Fast path, used when all 4W output pixels of this row lie in the canvas. Pixels are 3 bytes
  // apart, so within a block the entries are 0, 3, 6 and 9.
  if (rowStart >= 0 && rowEnd <= kCanvasPixels) {
    std::uint8_t* out = bitmap.data() + rowStart * 3 + channel;
    for (int c = 0; c < W; ++c) {
      const std::int32_t left = mixed[c];
      const std::int32_t step = mixed[c + 1] - left;
      std::uint8_t* block = out + 3 * kFourfold * c;
      // mixed already carries row weights that total 4, and the column weights also total 4. For
      // example, mixed values 40 and 80 (step 40) give 160>>4=10, 200>>4=12, 240>>4=15 and
      // 280>>4=17.
      block[0] = LowByte((4 * left) >> 4);
      block[3] = LowByte((4 * left + step) >> 4);
      block[6] = LowByte((4 * left + 2 * step) >> 4);
      block[9] = LowByte((4 * left + 3 * step) >> 4);
    }
    return;
  }
  // Slow path with the same formula, 4·left + j·step. It skips each pixel that falls outside the
  // canvas.
  for (int c = 0; c < W; ++c) {
    for (int j = 0; j < kFourfold; ++j) {
      const std::int64_t pixel = rowStart + static_cast<std::int64_t>(kFourfold) * c + j;
      const std::int32_t sum = mixed[c] * (kFourfold - j) + mixed[c + 1] * j;
      if (InCanvas(pixel)) SetByte(bitmap, pixel, channel, sum >> 4);
    }
  }
}

// For any k other than 4, the sums stay in 64 bits, and the division by k·k uses FloorDiv, since
// k·k need not be a power of two.
void BilinearRowAnyFactor(const std::array<std::int64_t, kCanvasWidth + 1>& mixed, int W, int k,
                          CanvasBytes bitmap, std::int64_t rowStart, int channel) {
  for (int c = 0; c < W; ++c) {
    for (int j = 0; j < k; ++j) {
      const std::int64_t pixel = rowStart + static_cast<std::int64_t>(k) * c + j;
      if (!InCanvas(pixel)) continue;
      SetByte(bitmap, pixel, channel,
              FloorDiv(mixed[c] * (k - j) + mixed[c + 1] * j, static_cast<std::int64_t>(k) * k));
    }
  }
}

// A cell whose corners may lie outside the canvas: wide arithmetic and a
// true floor, whatever the planes hold there.
void ReinterpolateCell(const ChannelPlane& plane, CanvasBytes bitmap, int channel, std::int64_t b,
                       int s) {
  const std::int64_t q00 = plane[b];
  const std::int64_t q01 = plane[b + s];
  const std::int64_t q10 = plane[b + kStride * s];
  // The four corners are b, s columns further on, s rows further on, and both together.
  const std::int64_t q11 = plane[b + kStride * s + s];
  for (int i = 0; i < s; ++i) {
    for (int j = 0; j < s; ++j) {
      // The four weights sum to s·s. For s = 2 at i = j = 1, each weight is 1, so the pixel gets
      // the floor of the four corners' mean.
      const std::int64_t sum =
          q00 * (s - j) * (s - i) + q01 * j * (s - i) + q10 * (s - j) * i + q11 * j * i;
      // At i = j = 0 the corner pixel keeps q00 exactly. The cell's far corners are written by the
      // neighbouring cells.
      SetByte(bitmap, b + static_cast<std::int64_t>(kStride) * i + j, channel,
              FloorDiv(sum, static_cast<std::int64_t>(s) * s));
    }
  }
}

// One row of 2 x 2 cells whose corners all lie in the canvas, where the
// planes hold bytes: the corner keeps its value, an edge pixel takes the
// mean of its two corners and the centre the mean of all four.
void ReinterpolateHalfStepRow(const ChannelPlane& plane, CanvasBytes bitmap, int channel,
                              std::int64_t rowStart, int cells) {
  const std::int32_t* lower = plane.data() + rowStart;
  // The upper row is two plane rows on, the far side of the 2 × 2 cell. outAbove is the bitmap row
  // in between.
  const std::int32_t* upper = lower + 2 * kStride;
  std::uint8_t* out = bitmap.data() + rowStart * 3 + channel;
  std::uint8_t* outAbove = out + kStride * 3;
  for (int u = 0; u < cells; ++u) {
    const std::int32_t a = lower[2 * u];
    const std::int32_t b = lower[2 * u + 2];
    const std::int32_t c = upper[2 * u];
    const std::int32_t d = upper[2 * u + 2];
    out[6 * u] = LowByte(a);
    out[6 * u + 3] = LowByte((a + b) >> 1);
    outAbove[6 * u] = LowByte((a + c) >> 1);
    // Plane values here are bytes, so these shifts are the floor of the mean. Each cell covers 2
    // pixels, which is 6 bytes.
    outAbove[6 * u + 3] = LowByte((a + b + c + d) >> 2);
  }
}

// The area is always 240 × 160, whatever W and H were asked for. x0 is kept within 0..720 and y0
// within 0..512, so it lies inside the canvas.
ViewArea FourfoldArea(ViewArea area) {
  area.x0 = std::clamp(area.x0, 0, kCanvasWidth - kAreaWidth);
  area.y0 = std::clamp(area.y0, 0, kCanvasHeight - kAreaHeight);
  area.W = kAreaWidth;
  area.H = kAreaHeight;
  return area;
}

// The size is clamped first, so the position's upper limit (canvas minus size) is never negative.
ViewArea CopyBackArea(ViewArea area) {
  area.W = std::clamp(area.W, 0, kCanvasWidth);
  area.H = std::clamp(area.H, 0, kCanvasHeight);
  area.x0 = std::clamp(area.x0, 0, kCanvasWidth - area.W);
  area.y0 = std::clamp(area.y0, 0, kCanvasHeight - area.H);
  return area;
}

// The planes are reloaded after each rewrite of the bitmap, so the next pass reads what the
// previous pass produced.
void Reload(ImagePlanes& planes, CanvasBytes bitmap) {
  LoadWorkFromBitmap(planes, bitmap, kCanvasWidth, kCanvasHeight);
}

void DevelopFourfold(ImagePlanes& planes, CanvasBytes bitmap, ViewArea area) {
  area = FourfoldArea(area);
  // The crop lands at the bottom-left, and the reload then places the area at the planes' origin,
  // where BlockEnlarge and BilinearEnlarge read it.
  CropToBitmap(planes.work, bitmap, area.x0, area.y0, kAreaWidth, kAreaHeight);
  Reload(planes, bitmap);
  FillWhite(bitmap, kCanvasWidth, kCanvasHeight);
  BlockEnlarge(planes.work, bitmap, kAreaWidth, kAreaHeight, kFourfold);
  WhitenEnlargedEdges(bitmap, kAreaWidth, kAreaHeight, kFourfold, kEdgeBand);
  // The bilinear pass overwrites most of the block copy. Its blocks start one pixel in (k/2 - 1 =
  // 1).
  BilinearEnlarge(planes.work, bitmap, kAreaWidth, kAreaHeight, kFourfold);
  Reload(planes, bitmap);
  GridReinterpolate(planes.work, bitmap, kGridStep, 0, 0);
  Reload(planes, bitmap);
  // The second grid pass is offset one pixel each way, so its corners fall on the centres the
  // first pass computed.
  GridReinterpolate(planes.work, bitmap, kGridStep, 1, 1);
  // The 2-pixel frame is whitened again because the grid passes rewrite pixels as far as the top
  // row and right column.
  WhitenEnlargedEdges(bitmap, kAreaWidth, kAreaHeight, kFourfold, kEdgeBand);
  // The 640 enlarged rows move to the top, and the 32 rows below them are whitened.
  ShiftRowsUp(bitmap, kEnlargedHeight);
  Reload(planes, bitmap);
}

void CopyBack(ImagePlanes& planes, CanvasBytes bitmap, ViewArea area, int pictureHeight) {
  area = CopyBackArea(area);
  // Unlike the fourfold path, the area's own clamped size is used here.
  CropToBitmap(planes.work, bitmap, area.x0, area.y0, area.W, area.H);
  Reload(planes, bitmap);
  FillWhite(bitmap, kCanvasWidth, kCanvasHeight);
  BlockEnlarge(planes.work, bitmap, area.W, area.H, 1);
  // Only the bottom pictureHeight rows move up, so rows of a taller area are dropped.
  // DevelopedArea reports the same number of kept rows.
  ShiftRowsUp(bitmap, std::clamp(pictureHeight, 0, kCanvasHeight));
  Reload(planes, bitmap);
}

}  // namespace

void CropToBitmap(const PlaneSet& work, CanvasBytes bitmap, int x0, int y0, int W, int H) {
  W = std::clamp(W, 0, kCanvasWidth);
  H = std::clamp(H, 0, kCanvasHeight);
  for (int r = 0; r < H; ++r) {
    for (int c = 0; c < W; ++c) {
      const std::int64_t source = static_cast<std::int64_t>(y0 + r) * kStride + x0 + c;
      // The bound is the plane length, not the canvas, because the planes run past the canvas. A
      // column of 960 or more reads into the next row.
      if (source < 0 || source >= static_cast<std::int64_t>(kPlaneLength)) continue;
      const std::int64_t pixel = static_cast<std::int64_t>(r) * kStride + c;
      for (int channel = 0; channel < 3; ++channel) {
        SetByte(bitmap, pixel, channel, work.Channel(channel)[source]);
      }
    }
  }
}

void BlockEnlarge(const PlaneSet& work, CanvasBytes bitmap, int W, int H, int k) {
  FillWhite(bitmap, kCanvasWidth, kCanvasHeight);
  if (k < 1) return;
  W = std::clamp(W, 0, kCanvasWidth);
  H = std::clamp(H, 0, kCanvasHeight);
  for (int r = 0; r < H; ++r) {
    for (int i = 0; i < k && k * r + i < kCanvasHeight; ++i) {
      for (int c = 0; c < W; ++c) {
        // The source is the work planes' bottom-left W × H corner, where CropToBitmap and Reload
        // leave the area.
        const std::size_t source = static_cast<std::size_t>(r) * kStride + c;
        // Blocks are cut at the canvas edge, so output beyond 960 columns or 672 rows is dropped.
        for (int j = 0; j < k && k * c + j < kCanvasWidth; ++j) {
          const std::int64_t pixel = static_cast<std::int64_t>(k * r + i) * kStride + k * c + j;
          for (int channel = 0; channel < 3; ++channel) {
            SetByte(bitmap, pixel, channel, work.Channel(channel)[source]);
          }
        }
      }
    }
  }
}

// With k 4, W 240, H 160 and m 2, the whitened parts are rows 0–1, rows 638–671, columns 958–959
// and columns 0–1. Rows and columns are whitened across the whole canvas.
void WhitenEnlargedEdges(CanvasBytes bitmap, int W, int H, int k, int m) {
  const int enlargedWidth = k * W;
  const int enlargedHeight = k * H;
  WhitenRows(bitmap, 0, m);
  WhitenRows(bitmap, enlargedHeight - m, kCanvasHeight);
  WhitenColumns(bitmap, enlargedWidth - m, kCanvasWidth);
  WhitenColumns(bitmap, 0, m);
}

void BilinearEnlarge(const PlaneSet& work, CanvasBytes bitmap, int W, int H, int k) {
  if (k < 1) return;
  W = std::clamp(W, 0, kCanvasWidth);
  H = std::clamp(H, 0, kCanvasHeight);
  // For k 4, h is 2, so block row i of source row r starts at canvas row 4r + 1 + i, column 1.
  const int h = k / 2;
  for (int channel = 0; channel < 3; ++channel) {
    const ChannelPlane& plane = work.Channel(channel);
    for (int r = 0; r < H; ++r) {
      const std::int32_t* lower = plane.data() + static_cast<std::size_t>(r) * kStride;
      const std::int32_t* upper = lower + kStride;
      for (int i = 0; i < k; ++i) {
        const std::int64_t rowStart =
            static_cast<std::int64_t>(k * r + h - 1 + i) * kStride + (h - 1);
        // The fourfold case stays in 32 bits and uses shifts. Other factors take 64-bit sums.
        if (k == kFourfold) {
          std::array<std::int32_t, kCanvasWidth + 1> mixed;
          // The row weights are k - i and i. The loop runs to c = W, reading the column just past
          // the area.
          for (int c = 0; c <= W; ++c) mixed[c] = lower[c] * (k - i) + upper[c] * i;
          BilinearRowFourfold(mixed, W, bitmap, rowStart, channel);
        } else {
          std::array<std::int64_t, kCanvasWidth + 1> mixed;
          for (int c = 0; c <= W; ++c) {
            mixed[c] = static_cast<std::int64_t>(lower[c]) * (k - i) +
                       static_cast<std::int64_t>(upper[c]) * i;
          }
          BilinearRowAnyFactor(mixed, W, k, bitmap, rowStart, channel);
        }
      }
    }
  }
}

void GridReinterpolate(const PlaneSet& work, CanvasBytes bitmap, int s, int ox, int oy) {
  // An out-of-range step or a negative offset returns without touching the bitmap.
  if (s < 1 || s > kMaxGridStep || ox < 0 || oy < 0) return;
  // With s 2, offset 0 gives 336 rows of 480 cells. Offset 1 gives 335 rows of 479 cells.
  const int rowsOfCells = (kCanvasHeight - oy) / s;
  const int cellsPerRow = (kCanvasWidth - ox) / s;
  for (int channel = 0; channel < 3; ++channel) {
    const ChannelPlane& plane = work.Channel(channel);
    for (int t = 0; t < rowsOfCells; ++t) {
      const std::int64_t rowStart = static_cast<std::int64_t>(s * t + oy) * kStride + ox;
      // This is the highest index the row reads, its last cell's far corner. At offset 0 and t 335
      // it is 672·960 + 960, so that row takes the per-cell path.
      const std::int64_t lastRead = rowStart + static_cast<std::int64_t>(kStride) * s +
                                    static_cast<std::int64_t>(s) * cellsPerRow;
      // The half-step shortcut is taken only for s 2 and only when every corner read lies in the
      // canvas.
      if (s == kGridStep && lastRead < kCanvasPixels) {
        ReinterpolateHalfStepRow(plane, bitmap, channel, rowStart, cellsPerRow);
        continue;
      }
      for (int u = 0; u < cellsPerRow; ++u) {
        ReinterpolateCell(plane, bitmap, channel, rowStart + static_cast<std::int64_t>(s) * u, s);
      }
    }
  }
}

void ShiftRowsUp(CanvasBytes bitmap, int n) {
  n = std::clamp(n, 0, kCanvasHeight);
  const int rise = kCanvasHeight - n;
  const std::size_t rowBytes = static_cast<std::size_t>(kStride) * 3;
  if (rise > 0) {
    // Rows are moved from the highest first, so overlapping rows are moved before they are
    // overwritten. For n 640 and rise 32, row 639 goes to 671 and row 0 goes to 32.
    for (int r = n - 1; r >= 0; --r) {
      std::memmove(bitmap.data() + (r + rise) * rowBytes, bitmap.data() + r * rowBytes, rowBytes);
    }
  }
  // Whitens the rows the moved block left behind below it; when rise is 0 this fills nothing.
  WhitenRows(bitmap, 0, rise);
}

// Plane rows count up from the canvas's bottom line, picture rows down from
// its top line.
PictureArea DevelopedArea(const DevelopmentSettings& settings) {
  if (settings.viewScale == kFourfold) {
    const ViewArea area = FourfoldArea(settings.area);
    // For example, y0 512 gives top 672 - 512 - 160 = 0, and y0 0 gives top 512.
    return {area.x0, kCanvasHeight - area.y0 - area.H, area.W, area.H};
  }
  const ViewArea area = CopyBackArea(settings.area);
  // For example, H 672 (so y0 0) with pictureHeight 600 keeps 600 rows, and top is 672 - 0 - 600 =
  // 72.
  const int kept = std::min(std::clamp(settings.pictureHeight, 0, kCanvasHeight), area.H);
  return {area.x0, kCanvasHeight - area.y0 - kept, area.W, kept};
}

// Only viewScale 4 develops fourfold; any other value copies the area back at x1.
void ZoomDevelopment(ImagePlanes& planes, CanvasBytes bitmap, const DevelopmentSettings& settings) {
  if (settings.viewScale == kFourfold) {
    DevelopFourfold(planes, bitmap, settings.area);
  } else {
    CopyBack(planes, bitmap, settings.area, settings.pictureHeight);
  }
}

}  // namespace korvel
