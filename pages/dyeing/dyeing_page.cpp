// Dyeing page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/dyeing/dyeing_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void DyeingReset(PageContext&, DyeingPageState&) {}

void EnterDyeingPage(PageContext& context, DyeingPageState& dyeing, int from) {
  DyeingReset(context, dyeing);
  context.shared.RecallRequest = 0;
  // The tint starts from the image as it is now, except from the Top page
  // (which has just captured it) and the graphs (which change nothing).
  if (from != kPageTop && from != kPageGamon) {
    SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
  }
}

void PaintDyeingPage(PagePaint& paint, DyeingPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickDyeingPage(PageContext&, DyeingPageState&, int, int) {
  return false;
}

}  // namespace korvel
