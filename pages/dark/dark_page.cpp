// Dark page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/dark/dark_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void DarkReset(PageContext&, DarkPageState&) {}

void EnterDarkPage(PageContext& context, DarkPageState& dark, int from) {
  DarkReset(context, dark);
  context.shared.RecallRequest = 0;
  // The change starts from the image as it is now, except from the Top page
  // (which has just captured it) and the graphs (which change nothing).
  if (from != kPageTop && from != kPageGamon) {
    SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
  }
}

void PaintDarkPage(PagePaint& paint, DarkPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickDarkPage(PageContext&, DarkPageState&, int, int) {
  return false;
}

}  // namespace korvel
