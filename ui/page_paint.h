// Paint steps that many page sections share.
#pragma once

#include "ui/export_progress.h"
#include "ui/page_context.h"
#include "ui/picture_files.h"

namespace korvel {

// Stores WorkPlanes into the canvas and shows it at (100, 32).
inline void ShowWorkPlanes(PagePaint& paint) {
  paint.shared.ImageTop = kCanvasTop;
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
}

// The save-as dialog, and on OK the file, of the picture on show in
// WorkPlanes, in the region the view scale and picture size give, or at
// full size through the page's full-size save, its progress over the picture.
inline void SaveShownPictureAs(PagePaint& paint) {
  const SharedState& s = paint.shared;
  ExportProgressPanel panel(paint.painter, s.UiLanguage);
  SaveAs(paint.host, s.UiLanguage, s.ViewScale, s.LastPictureWidth, s.LastPictureHeight,
         paint.planes, paint.fullSize, &panel);
}

// A keep asked for by request: the picture on show becomes WorkPlanes and is
// written to the keep slot, then the request is answered.
inline void ServeKeepRequest(PagePaint& paint, bool& request, KeepSlot slot) {
  if (!request) return;
  LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  WriteKeepSlot(paint.Keeps(), slot, KeepSource::WorkPlanes, {}, paint.planes,
                paint.shared.ViewScale);
  request = false;
}

// A save asked for by request: the picture on show becomes WorkPlanes, and
// the request is answered before the save-as dialog opens over the window.
inline void ServeSaveRequest(PagePaint& paint, bool& request) {
  if (!request) return;
  LoadWorkFromBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  request = false;
  SaveShownPictureAs(paint);
}

// The keep and the save-as of the Map, Develop and K.eye pages: the picture
// on show is kept in the page's slot, then the save-as dialog opens.
inline void ServeKeepAndSaveRequests(PagePaint& paint, KeepSlot keepSlot) {
  ServeKeepRequest(paint, paint.shared.KeepRequest, keepSlot);
  ServeSaveRequest(paint, paint.shared.SaveAsRequest);
}

}  // namespace korvel
