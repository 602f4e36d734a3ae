// Gamon page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/gamon/gamon_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void GamonReset(PageContext& context, GamonPageState&) {
  context.shared.ViewScale = 2;
}

void EnterGamonPage(PageContext& context, GamonPageState& gamon, int /*from*/) {
  GamonReset(context, gamon);
  context.shared.RecallRequest = 0;
}

void PaintGamonPage(PagePaint& paint, GamonPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickGamonPage(PageContext&, GamonPageState&, int, int) {
  return false;
}

}  // namespace korvel
