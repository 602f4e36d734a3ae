// The zoom-and-smooth development: the chosen view area enlarged four times
// by bilinear interpolation, smoothed by two half-step passes on a 2-pixel
// grid, framed in white and set at the top of the canvas; at x1 the picture
// is put back in place with white around it.
//
// Every routine addresses the 960 x 672 canvas bitmap (blue, green, red
// bytes, row 0 at the bottom) and the work planes by the linear index
// 960 * row + column, so a column of 960 or more continues in the next row.
// The grid passes read one row above the canvas, which the planes hold
// because they are longer than the canvas. `bitmap` must hold kCanvasBytes.
#pragma once

#include "image/planes.h"
#include "ui/view_area.h"

namespace korvel {

// Bitmap (r, c) = low 8 bits of work (y0 + r, x0 + c) for r < H, c < W: the
// area lands in the bitmap's bottom-left corner; the rest is left alone.
void CropToBitmap(const PlaneSet& work, CanvasBytes bitmap, int x0, int y0, int W, int H);

// Whitens the whole bitmap, then copies each work pixel (r, c), r < H, c < W,
// into the k x k block at (k r, k c).
void BlockEnlarge(const PlaneSet& work, CanvasBytes bitmap, int W, int H, int k);

// Whitens an m-pixel band: the bottom m rows, every row from k H - m up, the
// left m columns and every column from k W - m on.
void WhitenEnlargedEdges(CanvasBytes bitmap, int W, int H, int k, int m);

// Each work pixel (r, c), r < H, c < W, spreads over a k x k block that
// starts at row k r + k/2 - 1, column k c + k/2 - 1: the floor of the
// bilinear mean of (r, c), (r, c + 1), (r + 1, c) and (r + 1, c + 1). It
// reads one column right of and one row above the area.
void BilinearEnlarge(const PlaneSet& work, CanvasBytes bitmap, int W, int H, int k);

// Re-interpolates each s x s cell of the grid with its corner at row
// s t + oy, column s u + ox from the cell's four corners (floor of the
// bilinear mean). With offset 0 the last cells read row 672 and the wrapped
// column 960; what they compute lands in the canvas's top row and right
// column. s is 1 .. 64; other steps leave the bitmap alone.
void GridReinterpolate(const PlaneSet& work, CanvasBytes bitmap, int s, int ox, int oy);

// Moves the bottom n rows up to the top of the canvas and whitens the rows
// below them.
void ShiftRowsUp(CanvasBytes bitmap, int n);

struct DevelopmentSettings {
  ViewArea area;          // as the Map page left it
  int viewScale = 4;      // 4 develops fourfold; any other scale copies back
  int pictureHeight = 0;  // the picture's height truncated to a multiple of 4
};

// A rectangle of the picture on the canvas, counted from its top-left pixel
// (the canvas's top-left corner), as a photographer reads a crop.
struct PictureArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PictureArea&) const = default;
};

// The part of the picture that the development leaves in the picture it
// shows, clamped as the development clamps it: at x4 the 240 x 160 area; at
// x1 the area's bottom rows, as many as the picture's height truncated to a
// multiple of 4 (the rows above them leave the canvas).
PictureArea DevelopedArea(const DevelopmentSettings& settings);

// Runs the development on the canvas bitmap (the picture the paint has just
// copied in) and the work planes, and leaves the result in both. The area
// is clamped into the canvas first.
void ZoomDevelopment(ImagePlanes& planes, CanvasBytes bitmap, const DevelopmentSettings& settings);

}  // namespace korvel
