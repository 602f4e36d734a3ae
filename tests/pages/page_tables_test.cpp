// Every page's table: the rows that take clicks never overlap, so the order
// of the table, which is the order the paint draws in, cannot decide which
// control a click reaches. The one overlap there is stays first in its table.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pages/add/add_page.h"
#include "pages/contour/contour_page.h"
#include "pages/dark/dark_page.h"
#include "pages/develop/develop_page.h"
#include "pages/dyeing/dyeing_page.h"
#include "pages/filter/filter_page.h"
#include "pages/fruit/fruit_page.h"
#include "pages/gamon/gamon_page.h"
#include "pages/keye/keye_page.h"
#include "pages/map/map_page.h"
#include "pages/top/top_page.h"

namespace korvel {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Describe(const Rect& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

// Rows i < j whose areas overlap, the first one taking the shared part.
struct KnownOverlap {
  std::size_t first;
  std::size_t second;
};

template <class PageState>
void ExpectNoOverlappingHits(const char* page, std::span<const ControlRow<PageState>> table,
                             std::span<const KnownOverlap> known = {}) {
  const auto isKnown = [known](std::size_t i, std::size_t j) {
    for (const KnownOverlap& k : known) {
      if (k.first == i && k.second == j) return true;
    }
    return false;
  };
  int clickable = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table[i].Clickable()) continue;
    ++clickable;
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (!table[j].Clickable() || isKnown(i, j)) continue;
      EXPECT_FALSE(Overlap(table[i].HitRect(), table[j].HitRect()))
          << page << ": rows " << i << " " << Describe(table[i].HitRect()) << " and " << j << " "
          << Describe(table[j].HitRect());
    }
  }
  EXPECT_GT(clickable, 0) << page;
}

TEST(PageTables, NoTwoClickableRowsOverlap) {
  ExpectNoOverlappingHits<TopPageState>("Top", TopPageControls());
  ExpectNoOverlappingHits<FilterPageState>("Filter", FilterPageControls());
  ExpectNoOverlappingHits<FruitPageState>("Fruit", FruitPageControls());
  ExpectNoOverlappingHits<MapPageState>("Map", MapPageControls());
  ExpectNoOverlappingHits<DevelopPageState>("Develop", DevelopPageControls());
  ExpectNoOverlappingHits<KeyePageState>("K.eye", KeyePageControls());
  ExpectNoOverlappingHits<ContourPageState>("Contour", ContourPageControls());
  // The Add page's title takes the clicks of its y 25..27, over the top of
  // the two reset marks below it.
  constexpr KnownOverlap kAddTitleOverMarks[] = {{0, 1}, {0, 2}};
  ExpectNoOverlappingHits<AddPageState>("Add", AddPageControls(), kAddTitleOverMarks);
  ExpectNoOverlappingHits<DyeingPageState>("Dyeing", DyeingPageControls());
  ExpectNoOverlappingHits<DarkPageState>("Dark", DarkPageControls());
  ExpectNoOverlappingHits<GamonPageState>("Gamon", GamonPageControls());
}

}  // namespace
}  // namespace korvel
