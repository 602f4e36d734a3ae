// Paint steps that many page sections share.
#pragma once

#include "ui/page_context.h"

namespace korvel {

// Stores WorkPlanes into the canvas and shows it at (100, 32).
inline void ShowWorkPlanes(PagePaint& paint) {
  paint.shared.ImageTop = kCanvasTop;
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
}

}  // namespace korvel
