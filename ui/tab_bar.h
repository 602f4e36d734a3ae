// The row of page tabs above the image: drawing, and which tab a press hits.
#pragma once

#include <optional>
#include <span>

#include "ui/page_context.h"

namespace korvel {

// The grey of the tabs of every page but Top and Filter.
constexpr ColorRef kTabGrey = Rgb(100, 100, 100);

// Background, then the labels of every tab this page shows.
void DrawTabRow(PagePaint& paint);

// The page whose tab a press at (x, y) hits on the active page: never the
// active page's own tab, nor a tab the page does not show.
std::optional<int> TabAt(const SharedState& shared, std::span<const PageTab> tabs, int x, int y);

}  // namespace korvel
