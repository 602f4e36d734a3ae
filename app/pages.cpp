// Which section paints which page. Pages whose tools are still to come show
// the working image and the tab row, so the user can always move on.
#include "app/pages.h"

#include <array>

#include "pages/keye/keye_page.h"
#include "pages/top/top_page.h"
#include "ui/tab_bar.h"

namespace korvel {
namespace {

void PaintImageAndTabs(PaintContext& paint) {
  paint.state.shared.ImageTop = 32;
  StoreWorkToBitmap(paint.planes, paint.CanvasPixels(), kCanvasWidth, kCanvasHeight);
  paint.ShowCanvas();
  DrawTabRow(paint);
}

bool NoControls(AppContext&, int, int) {
  return false;
}

constexpr std::array<PageSection, 11> kSections = {{
    {kPageTop, PaintTopPage, ClickTopPage},
    {kPageFilter, PaintImageAndTabs, NoControls},
    {kPageFruit, PaintImageAndTabs, NoControls},
    {kPageMap, PaintImageAndTabs, NoControls},
    {kPageDevelop, PaintImageAndTabs, NoControls},
    {kPageKeye, PaintKeyePage, ClickKeyePage},
    {kPageContour, PaintImageAndTabs, NoControls},
    {kPageAdd, PaintImageAndTabs, NoControls},
    {kPageDyeing, PaintImageAndTabs, NoControls},
    {kPageDark, PaintImageAndTabs, NoControls},
    {kPageGamon, PaintImageAndTabs, NoControls},
}};

}  // namespace

std::span<const PageSection> PageSections() {
  return kSections;
}

const PageSection* FindPageSection(int pageId) {
  for (const PageSection& section : kSections) {
    if (section.pageId == pageId) return &section;
  }
  return nullptr;
}

}  // namespace korvel
