// The page registry. Adding a page is one row here and one block in AppState.
#include "app/pages.h"

#include <array>

#include "ui/tab_bar.h"

namespace korvel {
namespace {

// Each row's four functions are captureless lambdas, so they convert to plain function pointers;
// each takes the whole AppState, picks the page's own block through the pointer-to-member Member
// and hands it to the matching function of the page object Page.
template <auto Member, const auto& Page>
constexpr PageEntry Register(PageTab tab) {
  return {tab, [](PagePaint& paint, AppState& state) { Page.paint(paint, state.*Member); },
          [](PageContext& context, AppState& state, int x, int y) {
            return Page.click(context, state.*Member, x, y);
          },
          [](PageContext& context, AppState& state, int from) {
            Page.enter(context, state.*Member, from);
          },
          [](PageContext& context, AppState& state, ConstCanvasBytes fresh) {
            // The null check lives here, so a row's keepStep is never null and callers may call it
            // unconditionally; for a page whose keepStep is null the call does nothing.
            if (Page.keepStep != nullptr) Page.keepStep(context, state.*Member, fresh);
          }};
}

// In the order of the tab row: each tab's slot, code, labels and colour.
constexpr PageEntry kPages[] = {
    Register<&AppState::top, kTopPage>({kPageTop, 0, 1200, "トップ", "Top", Rgb(200, 100, 100)}),
    Register<&AppState::filter, kFilterPage>(
        {kPageFilter, 1, 1210, "フィルタ", "Filter", Rgb(200, 200, 100)}),
    Register<&AppState::fruit, kFruitPage>({kPageFruit, 2, 2000, "色構成", "Fruit", kTabGrey}),
    Register<&AppState::map, kMapPage>({kPageMap, 3, 1220, "マップ", "Map", kTabGrey}),
    Register<&AppState::develop, kDevelopPage>(
        {kPageDevelop, 4, 1230, "現像", "Develop", kTabGrey}),
    Register<&AppState::keye, kKeyePage>({kPageKeye, 5, 1240, "Ｋ.アイ", "K.eye", kTabGrey}),
    Register<&AppState::contour, kContourPage>(
        {kPageContour, 6, 1250, "コンター", "Contour", kTabGrey}),
    Register<&AppState::add, kAddPage>({kPageAdd, 7, 1260, "色加味", "Add", kTabGrey}),
    Register<&AppState::dyeing, kDyeingPage>({kPageDyeing, 8, 2200, "染色", "dyeing", kTabGrey}),
    Register<&AppState::dark, kDarkPage>({kPageDark, 9, 2400, "明暗", "Dark", kTabGrey}),
    Register<&AppState::gamon, kGamonPage>({kPageGamon, 10, 1300, "画紋", "Gamon", kTabGrey}),
};

// Copies each row's tab in registry order at compile time, so the tab row and the page rows cannot
// disagree in count or order.
constexpr std::array<PageTab, std::size(kPages)> TabsOf() {
  std::array<PageTab, std::size(kPages)> tabs{};
  for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i] = kPages[i].tab;
  return tabs;
}

// Static storage, so the span PageTabs returns stays valid for the whole run.
constexpr std::array<PageTab, std::size(kPages)> kTabs = TabsOf();

}  // namespace

// A view of the static table: valid for the whole run, in tab-row order.
std::span<const PageEntry> PageEntries() {
  return kPages;
}

std::span<const PageTab> PageTabs() {
  return kTabs;
}

// Linear search in registry order returning the first row whose tab has this pageId; an id no row
// has gives nullptr, and callers then skip the page's paint and keep step.
const PageEntry* FindPage(int pageId) {
  for (const PageEntry& page : kPages) {
    if (page.tab.pageId == pageId) return &page;
  }
  return nullptr;
}

}  // namespace korvel
