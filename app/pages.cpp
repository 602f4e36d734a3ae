// The page registry. Adding a page is one row here and one block in AppState.
#include "app/pages.h"

#include <array>

namespace korvel {
namespace {

template <auto Member, const auto& Page>
constexpr PageEntry Register(int pageId) {
  return {pageId, [](PagePaint& paint, AppState& state) { Page.paint(paint, state.*Member); },
          [](PageContext& context, AppState& state, int x, int y) {
            return Page.click(context, state.*Member, x, y);
          },
          [](PageContext& context, AppState& state, int from) {
            Page.enter(context, state.*Member, from);
          },
          [](PageContext& context, AppState& state, ConstCanvasBytes fresh) {
            if (Page.keepStep != nullptr) Page.keepStep(context, state.*Member, fresh);
          }};
}

constexpr std::array<PageEntry, 11> kPages = {{
    Register<&AppState::top, kTopPage>(kPageTop),
    Register<&AppState::filter, kFilterPage>(kPageFilter),
    Register<&AppState::fruit, kFruitPage>(kPageFruit),
    Register<&AppState::map, kMapPage>(kPageMap),
    Register<&AppState::develop, kDevelopPage>(kPageDevelop),
    Register<&AppState::keye, kKeyePage>(kPageKeye),
    Register<&AppState::contour, kContourPage>(kPageContour),
    Register<&AppState::add, kAddPage>(kPageAdd),
    Register<&AppState::dyeing, kDyeingPage>(kPageDyeing),
    Register<&AppState::dark, kDarkPage>(kPageDark),
    Register<&AppState::gamon, kGamonPage>(kPageGamon),
}};

}  // namespace

std::span<const PageEntry> PageEntries() {
  return kPages;
}

const PageEntry* FindPage(int pageId) {
  for (const PageEntry& page : kPages) {
    if (page.pageId == pageId) return &page;
  }
  return nullptr;
}

}  // namespace korvel
