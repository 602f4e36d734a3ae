// The page registry is the one list of pages: each row's tab sits in its
// own slot along the row, in order, and every page is found by its id.
#include "app/pages.h"

#include <gtest/gtest.h>

#include <set>

namespace korvel {
namespace {

TEST(PageRegistry, TabsFillTheRowInRegistryOrder) {
  const std::span<const PageTab> tabs = PageTabs();
  ASSERT_EQ(tabs.size(), PageEntries().size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    EXPECT_EQ(tabs[i].slot, static_cast<int>(i)) << tabs[i].english;
    EXPECT_EQ(tabs[i].pageId, PageEntries()[i].tab.pageId);
    EXPECT_LE(kTabRowRect.left + kTabWidth * (tabs[i].slot + 1), kTabRowRect.right);
  }
}

TEST(PageRegistry, EveryPageIsFoundByItsIdAndCodesAreDistinct) {
  std::set<int> ids;
  std::set<int> codes;
  for (const PageEntry& page : PageEntries()) {
    EXPECT_TRUE(ids.insert(page.tab.pageId).second) << page.tab.english;
    EXPECT_TRUE(codes.insert(page.tab.code).second) << page.tab.english;
    EXPECT_EQ(FindPage(page.tab.pageId), &page);
  }
  EXPECT_EQ(FindPage(-1), nullptr);
}

}  // namespace
}  // namespace korvel
