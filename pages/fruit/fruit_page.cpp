// Fruit page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/fruit/fruit_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void FruitFullReset(PageContext&, FruitPageState&) {}
void FruitShortReset(PageContext&, FruitPageState&) {}

void EnterFruitPage(PageContext& context, FruitPageState& fruit, int from) {
  // Coming from the graphs the page carries on where it was.
  if (from == kPageGamon) {
    context.shared.RecallRequest = 0;
    return;
  }
  if (from == kPageTop || from == kPageFilter) {
    FruitFullReset(context, fruit);
  } else {
    FruitShortReset(context, fruit);
  }
  context.shared.RecallRequest = 0;
  SaveWorkPlanes(context.planes, kCanvasWidth, kCanvasHeight);
}

void PaintFruitPage(PagePaint& paint, FruitPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickFruitPage(PageContext&, FruitPageState&, int, int) {
  return false;
}

}  // namespace korvel
