// What a page's click actions and paint section work with.
#pragma once

#include <span>
#include <string>

#include "image/channel_stats.h"
#include "image/planes.h"
#include "platform/dib.h"
#include "platform/painter.h"
#include "platform/window_host.h"
#include "ui/full_size_export.h"
#include "ui/layout.h"
#include "ui/page_tab.h"
#include "ui/picture_files.h"
#include "ui/shared_state.h"

namespace korvel {

struct PageContext;

// Operations on values that another page owns. The application wires each
// to the owning page's named operation, so no page reaches into another.
class PageLinks {
 public:
  virtual ~PageLinks() = default;
  // The Top page's reset mark returns the light core and colour power.
  virtual void ResetFilterCoreAndPower() = 0;
  // Both Top resets switch the K.eye page's blind mode off.
  virtual void ClearKeyeBlindMode() = 0;
  // The Top page's paint ends any pending Korvel Eye pass.
  virtual void CancelKeyePass() = 0;
  // Enters a page as its tab would from the active page (the Map page's
  // act control enters the Develop page).
  virtual void EnterPage(PageContext& context, int pageId) = 0;
  // Ask the Map page to show one of its comments at its next paint: the
  // Develop page's entry asks for the view-area comment, the Gamon page's
  // fine-move heading for the fine-move comment.
  virtual void RequestMapViewAreaComment() = 0;
  virtual void RequestMapFineMoveComment() = 0;
};

// The label drawers' shared text buffer: a label code missing from a page's
// table would draw the text the previous label left here.
struct LabelTextBuffer {
  std::string text;
};

struct PageContext {
  SharedState& shared;
  ImagePlanes& planes;
  ChannelStats& stats;
  WindowHost& host;
  PageLinks& links;
  // Every page's tab, in the registry's order; the tab row draws and hits
  // from it.
  std::span<const PageTab> tabs = {};
  // What the save-as dialog's "full size" writes; none offers only the
  // canvas-size save.
  FullSizeExporter* fullSize = nullptr;

  // Keep writes and reads report here, in the interface language, and
  // are recorded for the exit question.
  KeepFileAccess Keeps() { return {host, shared.UiLanguage, shared.keepLedger}; }
};

// One paint: the drawing context, the canvas bitmap it fills and the picture
// loaded from disk for this paint.
struct PagePaint : PageContext {
  Painter& painter;
  Dib& canvas;         // CanvasBitmap, 960 x 672, bottom-up
  const Dib& picture;  // the top-left of the loaded picture
  LabelTextBuffer& labels;

  Language language() const { return shared.UiLanguage; }
  CanvasBytes CanvasPixels() { return CanvasBytes(canvas.bytes.data(), kCanvasBytes); }
  // Copies the whole canvas to the window at (100, ImageTop).
  void ShowCanvas() {
    painter.Blit(canvas, kCanvasLeft, shared.ImageTop, kCanvasWidth, kCanvasHeight);
  }
};

}  // namespace korvel
