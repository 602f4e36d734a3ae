// Paint steps that many page sections share.
#pragma once

#include "image/bmp_files.h"
#include "ui/page_context.h"

namespace korvel {

// Stores WorkPlanes into the canvas and shows it at (100, 32).
inline void ShowWorkPlanes(PagePaint& paint) {
  paint.shared.ImageTop = kCanvasTop;
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
}

// The save-as dialog, and on OK the file, of the picture on show in
// WorkPlanes, in the region the view scale and picture size give.
inline void SaveShownPictureAs(PageContext& context) {
  const SharedState& s = context.shared;
  SaveAs(context.host, s.UiLanguage, s.ViewScale, s.LastPictureWidth, s.LastPictureHeight,
         context.planes);
}

}  // namespace korvel
