// Map page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/map/map_page.h"

#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void MapReset(PageContext& context, MapPageState&) {
  context.shared.PageCommentRequest = kPageMap;
  context.shared.ViewScale = 4;
}

void EnterMapPage(PageContext& context, MapPageState& map, int from) {
  MapReset(context, map);
  // Back from the Develop page the image kept before the development returns.
  if (from == kPageDevelop) context.shared.MapReturnFlag = 1;
  context.shared.RecallRequest = 0;
}

void PaintMapPage(PagePaint& paint, MapPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickMapPage(PageContext&, MapPageState&, int, int) {
  return false;
}

}  // namespace korvel
