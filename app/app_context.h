// What a click action or a page section works with.
#pragma once

#include <string>

#include "app/state.h"
#include "image/planes.h"
#include "platform/dib.h"
#include "platform/window_host.h"
#include "platform/worker_pool.h"

namespace korvel {

// The label drawers' shared text buffer: a label code missing from a page's
// table would draw the text the previous label left here.
struct LabelTextBuffer {
  std::string text;
};

struct AppContext {
  AppState& state;
  ImagePlanes& planes;
  WindowHost& host;
};

// One paint: the drawing context, the canvas bitmap it fills and the picture
// loaded from disk for this paint.
struct PaintContext : AppContext {
  Painter& painter;
  Dib& canvas;         // CanvasBitmap, 960 x 672, bottom-up
  const Dib& picture;  // the top-left of the loaded picture
  LabelTextBuffer& labels;
  WorkerPool& workers;  // the program's threads, for a long transform

  CanvasBytes CanvasPixels() { return CanvasBytes(canvas.bytes.data(), kCanvasBytes); }
  // Copies the whole canvas to the window at (100, ImageTop).
  void ShowCanvas() {
    painter.Blit(canvas, 100, state.shared.ImageTop, kCanvasWidth, kCanvasHeight);
  }
};

}  // namespace korvel
