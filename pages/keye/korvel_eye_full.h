// The Korvel Eye over a picture of any size, such as the photograph a canvas
// picture was fitted from: the window, its white frame and the ground the
// canvas pass read around the picture all scaled by the fit ratio, so that
// the result, averaged down, is what the canvas showed.
#pragma once

#include <array>
#include <functional>

#include "pages/keye/korvel_eye.h"
#include "platform/dib.h"
#include "platform/worker_pool.h"

namespace korvel {

// What a canvas pass stood on: the picture it ran on (its size on the canvas,
// whose top-left corner it fills) and the colour of the canvas around it,
// which the windows near the picture's right and bottom edges read.
struct KorvelEyeCanvas {
  int pictureWidth = 0;
  int pictureHeight = 0;
  std::array<int, 3> ground{255, 255, 255};  // blue, green, red
};

// A pass over a width x height picture whose canvas pass ran on `canvas`.
// Columns and rows are counted from the picture's top-left corner.
struct KorvelEyeLayout {
  double ratio = 1.0;  // s: the picture's width over the canvas picture's
  int window = 16;     // n: the even number nearest 16 s, at least 16
  // The canvas shows a picture less its last column and row (and the columns
  // and rows that make its size a multiple of 4) and ground beyond: the pass
  // reads ground from these on, as the canvas pass did, scaled.
  int groundColumn = 0;
  int groundRow = 0;
  // The canvas scaled: the frame is where a window would leave it.
  int extentWidth = 0;
  int extentHeight = 0;
};

KorvelEyeLayout LayoutAtSize(int width, int height, const KorvelEyeCanvas& canvas);

// The weights of window n scaled so that they add up to the gain of the
// page's window of 16: a wider window over a larger picture amplifies as
// much as the canvas did, not (n / 16)^2 times as much.
double GainRatioOfWindow(int window);

// The pass over the whole upright picture into a new one of its size, in
// bands of rows on every core of the pool; progress(done, total), on the
// calling thread, may be empty. The window must be at most
// kMaxKorvelEyeWindow. Where the layout is the canvas's own (a picture that
// needed no fitting) the pixels are the canvas pass's to the byte.
Dib KorvelEyeAtSize(const Dib& upright, const KorvelEyeSettings& settings,
                    const KorvelEyeCanvas& canvas, WorkerPool& pool,
                    const std::function<void(int done, int total)>& progress);

}  // namespace korvel
