// Contour page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/contour/contour_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void ContourReset(PageContext& context, ContourPageState&) {
  context.shared.PageCommentRequest = kPageContour;
}

void EnterContourPage(PageContext& context, ContourPageState& contour, int /*from*/) {
  ContourReset(context, contour);
  context.shared.RecallRequest = 0;
}

void PaintContourPage(PagePaint& paint, ContourPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickContourPage(PageContext&, ContourPageState&, int, int) {
  return false;
}

}  // namespace korvel
