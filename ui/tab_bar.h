// The row of page tabs above the image: drawing and the page switch.
#pragma once

#include "app/app_context.h"

namespace korvel {

// Background, then the labels of every tab this page shows.
void DrawTabRow(PaintContext& paint);

// Tests the tab row for a press at (x, y) on the active page; a hit switches
// pages with the tab's sequence. Returns whether a tab was hit.
bool ClickTabRow(AppContext& context, int x, int y);

}  // namespace korvel
