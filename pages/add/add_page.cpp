// Add page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/add/add_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void AddReset(PageContext& context, AddPageState&) {
  context.shared.PageCommentRequest = kPageAdd;
}

void EnterAddPage(PageContext& context, AddPageState& add, int /*from*/) {
  AddReset(context, add);
  context.shared.RecallRequest = 0;
}

void PaintAddPage(PagePaint& paint, AddPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickAddPage(PageContext&, AddPageState&, int, int) {
  return false;
}

}  // namespace korvel
