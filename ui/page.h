// What a page gives the application: its paint section, its click, the
// sequence that enters it from another page, and its part of the paint
// cycle's keep step. Each page fills one of these over its own state.
#pragma once

#include "ui/page_context.h"

namespace korvel {

template <class PageState>
struct PageFunctions {
  // The page's section of the paint cycle.
  void (*paint)(PagePaint&, PageState&) = nullptr;
  // The page's own controls; the tab row is tested before them.
  bool (*click)(PageContext&, PageState&, int x, int y) = nullptr;
  // Runs when the page's tab is clicked on page `from`, after the active
  // page has become this one: resets, snapshots, keep writes, requests.
  void (*enter)(PageContext&, PageState&, int from) = nullptr;
  // Keeps written from the freshly loaded canvas before the section runs.
  void (*keepStep)(PageContext&, PageState&, ConstCanvasBytes fresh) = nullptr;
};

// A page with no values of its own.
struct NoPageState {};

}  // namespace korvel
