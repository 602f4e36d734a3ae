// The Gamon page's reading of the shared view area: a rectangle chosen on the
// half-size view of the canvas, shown there with a red frame, enlarged beside
// it at x2, and the part of the picture whose colours the graphs count.
#pragma once

#include "image/plane_view.h"
#include "image/planes.h"
#include "ui/layout.h"
#include "ui/view_area.h"

namespace korvel {

// The half-size view sits in the canvas's upper left quadrant, stored rows
// 320..655, columns 0..479. On this page the shared area's x0 is a column of
// that view and y0 its bottom line counted as if the view filled rows
// 336..672, 16 rows above where it is drawn.
constexpr int kHalfViewWidth = 480;
constexpr int kHalfViewTop = 672;
constexpr int kHalfViewBottom = 336;
constexpr int kHalfViewDrawnOffset = 16;

// One paint's view area in both reckonings.
struct GamonView {
  // Half-size: bottom-left corner and half sizes.
  int x0 = 0, y0 = 0, hw = 0, hh = 0;
  // Canvas: left column, top row counted from the canvas top, width and
  // height, clipped to the canvas.
  int X = 0, Y = 0, W = 0, H = 0;
};

// Sizes the area by the view scale (x1: the picture's stored size; other
// scales: 480 x 320), applies a pending fine move (32 / scale half-size
// pixels; the request is cleared), then keeps it on the half-size view. At x1
// the area is the whole picture. The area keeps the unclipped size for the
// next click.
GamonView UpdateGamonView(ViewArea& area, FineMove& fineMoveRequest, int viewScale, int sourceWidth,
                          int sourceHeight);

// Where the half-size view lies on the window; clicks inside it move the
// view area.
constexpr Rect kHalfSizeViewRect{kCanvasLeft, kCanvasTop, kCanvasLeft + kHalfViewWidth,
                                 kCanvasTop + kHalfViewTop - kHalfViewBottom};
// Window clicks that land on the half-size view (open intervals).
bool OnHalfSizeView(int x, int y);
// Centres the area on a click of the half-size view, in half-size terms; the
// next update clamps what is left.
void CentreGamonViewOn(ViewArea& area, int x, int y);

// The red one-pixel frame of the area on the half-size view. At x1 the area
// may be larger than the canvas: lines off the view are left out, except the
// row just above it, where the top line of an area at the view's top edge
// lies (as at x2). The column right of the view belongs to the upper right
// quadrant, which stays white at x1.
void DrawHalfSizeFrame(CanvasBytes canvas, const GamonView& view, int viewScale);

// The area copied unscaled into the upper right quadrant (stored rows
// 336..655, columns 480..959), keeping the low 8 bits of each value as any
// showing of the planes does. Used at x2, where the area is 480 x 320.
void CopyViewToQuadrant(const PlaneSet& work, CanvasBytes canvas, const GamonView& view);

// The planes of the area, for counting.
ConstPlaneSetView ViewAreaPlanes(const PlaneSet& work, const GamonView& view);

}  // namespace korvel
