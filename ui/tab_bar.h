// The row of page tabs above the image: drawing, and which tab a press hits.
#pragma once

#include <optional>

#include "ui/page_context.h"

namespace korvel {

// Background, then the labels of every tab this page shows.
void DrawTabRow(PagePaint& paint);

// The page whose tab a press at (x, y) hits on the active page: never the
// active page's own tab, nor a tab the page does not show.
std::optional<int> TabAt(const SharedState& shared, int x, int y);

}  // namespace korvel
