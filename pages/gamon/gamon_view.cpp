// View-area rules of the Gamon page: half-size coordinates, clamps, frame
// and the enlarged copy.
#include "pages/gamon/gamon_view.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int kAreaWidthAtTwo = 480;
constexpr int kAreaHeightAtTwo = 320;

// Inclusive bounds in stored canvas rows and columns; PutRed drops any pixel outside them.
struct Clip {
  int lastColumn, firstRow, lastRow;
};

// At x2 the frame always lies within the canvas; at x1 it keeps to the view
// and the row above it.
constexpr Clip kCanvasClip{kCanvasWidth - 1, 0, kCanvasHeight - 1};
// At x1 the rows run 336 - 16 = 320 to 672 - 16 = 656, the view's stored rows plus the row just
// above it.
constexpr Clip kWholePictureClip{kHalfViewWidth - 1, kHalfViewBottom - kHalfViewDrawnOffset,
                                 kHalfViewTop - kHalfViewDrawnOffset};

void PutRed(CanvasBytes canvas, const Clip& clip, int column, int row) {
  if (column < 0 || column > clip.lastColumn || row < clip.firstRow || row > clip.lastRow) return;
  // Three bytes per pixel, rows kCanvasWidth pixels apart; the third byte gets 255 and the other
  // two get 0.
  std::uint8_t* pixel = canvas.data() + (static_cast<std::size_t>(row) * kCanvasWidth + column) * 3;
  pixel[0] = 0;
  pixel[1] = 0;
  pixel[2] = 255;
}

}  // namespace

GamonView UpdateGamonView(ViewArea& area, FineMove& fineMoveRequest, int viewScale, int sourceWidth,
                          int sourceHeight) {
  const bool whole = viewScale == 1;
  area.W = whole ? sourceWidth : kAreaWidthAtTwo;
  area.H = whole ? sourceHeight : kAreaHeightAtTwo;
  const int hw = area.W / 2;
  const int hh = area.H / 2;

  // The move comes after sizing, so the clamps below see the new size and the moved corner
  // together.
  ApplyFineMove(area, fineMoveRequest, FineMoveStep(viewScale));

  if (whole) {
    area.x0 = 0;
    area.y0 = kHalfViewTop - hh;
  } else {
    // The upper clamps come first, so the lower bounds win. At x2, hw is 240 and hh is 160, so x0
    // stays within 0..240 and y0 within 336..512.
    if (area.x0 + hw > kHalfViewWidth) area.x0 = kHalfViewWidth - hw;
    if (area.y0 + hh > kHalfViewTop) area.y0 = kHalfViewTop - hh;
    area.x0 = std::max(area.x0, 0);
    area.y0 = std::max(area.y0, kHalfViewBottom);
  }

  GamonView view;
  view.x0 = area.x0;
  view.y0 = area.y0;
  view.hw = hw;
  view.hh = hh;
  // Half-size to canvas: with y0 = 512 and hh = 160, Y = 2 * (672 - 160 - 512) = 0; with y0 = 336,
  // Y = 352. W and H are cut to what is left of the canvas.
  view.X = std::clamp(2 * area.x0, 0, kCanvasWidth);
  view.Y = std::clamp(2 * (kHalfViewTop - hh - area.y0), 0, kCanvasHeight);
  view.W = std::clamp(area.W, 0, kCanvasWidth - view.X);
  view.H = std::clamp(area.H, 0, kCanvasHeight - view.Y);
  return view;
}

bool OnHalfSizeView(int x, int y) {
  return kHalfSizeViewRect.ContainsStrict(x, y);
}

void CentreGamonViewOn(ViewArea& area, int x, int y) {
  const int quarterWidth = area.W / 4;
  const int quarterHeight = area.H / 4;
  // At x2 the quarter width is 120, which centres the 240-wide frame on the click. Only y0's lower
  // bound is kept here.
  area.x0 = std::clamp(x - 100 - quarterWidth, 0, kHalfViewWidth - quarterWidth);
  area.y0 = std::max(720 - y - quarterHeight, kHalfViewBottom);
}

void DrawHalfSizeFrame(CanvasBytes canvas, const GamonView& view, int viewScale) {
  const Clip& clip = viewScale == 1 ? kWholePictureClip : kCanvasClip;
  // y0 becomes a stored row: 336 gives 320. Anything below 16 is taken as 16, so the bottom line
  // never goes under row 0.
  const int bottom = std::max(view.y0, kHalfViewDrawnOffset) - kHalfViewDrawnOffset;
  const int top = bottom + view.hh;
  for (int column = view.x0; column < view.x0 + view.hw; ++column) {
    PutRed(canvas, clip, column, bottom);
    PutRed(canvas, clip, column, top);
  }
  for (int row = bottom; row < top; ++row) {
    PutRed(canvas, clip, view.x0, row);
    PutRed(canvas, clip, view.x0 + view.hw, row);
  }
}

void CopyViewToQuadrant(const PlaneSet& work, CanvasBytes canvas, const GamonView& view) {
  const ConstPlaneSetView area = ViewAreaPlanes(work, view);
  const int width = std::min(area.Width(), kCanvasWidth - kHalfViewWidth);
  const int height = std::min(area.Height(), kCanvasHeight - kHalfViewBottom);
  for (int dr = 0; dr < height; ++dr) {
    std::uint8_t* pixel =
        canvas.data() +
        (static_cast<std::size_t>(kHalfViewBottom + dr) * kCanvasWidth + kHalfViewWidth) * 3;
    for (int dc = 0; dc < width; ++dc, pixel += 3) {
      for (int c = 0; c < 3; ++c) {
        // Channel 0..2 are blue, green and red, following the order ViewAreaPlanes builds them in.
        pixel[c] = static_cast<std::uint8_t>(area.Channel(c).At(dc, dr) & 0xff);
      }
    }
  }
}

ConstPlaneSetView ViewAreaPlanes(const PlaneSet& work, const GamonView& view) {
  // Plane rows count from the bottom, so Y, which counts from the top, is turned into the area's
  // bottom row.
  const int bottomRow = kCanvasHeight - view.Y - view.H;
  const std::size_t start = static_cast<std::size_t>(bottomRow) * kCanvasWidth + view.X;
  return {{work.blue.data() + start, view.W, view.H, kCanvasWidth},
          {work.green.data() + start, view.W, view.H, kCanvasWidth},
          {work.red.data() + start, view.W, view.H, kCanvasWidth}};
}

}  // namespace korvel
