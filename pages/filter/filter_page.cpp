// Filter page: its resets and entry; its tools are still to come, so it shows
// the working image and the tab row, and the user can always move on.
#include "pages/filter/filter_page.h"

#include "image/keep_slots.h"
#include "ui/page_paint.h"
#include "ui/tab_bar.h"

namespace korvel {

void ResetLightCoreAndPower(FilterPageState& filter) {
  filter.CoreStart = 0;
  filter.CoreEnd = 255;
  filter.ColorPowerOn = 0;
  filter.Power = 100;
}

void FilterReset(PageContext& context, FilterPageState& filter) {
  context.shared.FirstCapture = 1;
  context.shared.LightCoreMode = 0;
  context.shared.PageCommentRequest = kPageFilter;
  filter = FilterPageState{};
}

void FilterKeepStep(PageContext& context, FilterPageState&, ConstCanvasBytes fresh) {
  if (context.shared.OpenKeepMarker != kOpenKeepMarkerSet) return;
  WriteKeepSlot(context.Keeps(), 1, KeepSource::CanvasBytes, fresh, context.planes,
                context.shared.ViewScale);
}

void EnterFilterPage(PageContext& context, FilterPageState& filter, int /*from*/) {
  FilterReset(context, filter);
  context.shared.RecallRequest = 0;
}

void PaintFilterPage(PagePaint& paint, FilterPageState&) {
  ShowWorkPlanes(paint);
  DrawTabRow(paint);
}

bool ClickFilterPage(PageContext&, FilterPageState&, int, int) {
  return false;
}

}  // namespace korvel
