// Develop page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/develop/develop_page.h"

#include "image/keep_slots.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void DevelopReset(PageContext& context, DevelopPageState&) {
  context.shared.PageCommentRequest = kPageDevelop;
}

void EnterDevelopPage(PageContext& context, DevelopPageState& develop, int /*from*/) {
  // The image before the development is kept for the way back to the Map page.
  WriteKeepSlot(context.Keeps(), 2, KeepSource::WorkPlanes, {}, context.planes,
                context.shared.ViewScale);
  DevelopReset(context, develop);
  context.shared.DevelopRequest = 1;
  context.shared.RecallRequest = 0;
}

void PaintDevelopPage(PagePaint& paint, DevelopPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickDevelopPage(PageContext&, DevelopPageState&, int, int) {
  return false;
}

}  // namespace korvel
