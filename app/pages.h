// The page registry: one row per page, in the order of the tab row.
#pragma once

#include <span>

#include "app/state.h"
#include "ui/page_tab.h"

namespace korvel {

// A page's tab and its functions over the whole state: each row hands the
// page its own block of the state.
struct PageEntry {
  PageTab tab;  // its pageId is the page's
  void (*paint)(PagePaint&, AppState&);
  bool (*click)(PageContext&, AppState&, int x, int y);
  void (*enter)(PageContext&, AppState&, int from);
  // Does nothing for a page that keeps nothing from the fresh canvas.
  void (*keepStep)(PageContext&, AppState&, ConstCanvasBytes fresh);
};

std::span<const PageEntry> PageEntries();
// The tabs of the registry's pages, in its order.
std::span<const PageTab> PageTabs();
const PageEntry* FindPage(int pageId);

}  // namespace korvel
