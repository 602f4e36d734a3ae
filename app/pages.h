// The page registry: one row per page, in the order the pages are listed.
#pragma once

#include <span>

#include "app/state.h"

namespace korvel {

// A page's functions over the whole state: each row hands the page its own
// block of the state.
struct PageEntry {
  int pageId;
  void (*paint)(PagePaint&, AppState&);
  bool (*click)(PageContext&, AppState&, int x, int y);
  void (*enter)(PageContext&, AppState&, int from);
  // Does nothing for a page that keeps nothing from the fresh canvas.
  void (*keepStep)(PageContext&, AppState&, ConstCanvasBytes fresh);
};

std::span<const PageEntry> PageEntries();
const PageEntry* FindPage(int pageId);

}  // namespace korvel
