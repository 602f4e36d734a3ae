// Tab row: pale bands, outline, labels, and which tab a press hits.
#include "ui/tab_bar.h"

#include <array>
#include <string_view>

#include "platform/geometry.h"
#include "ui/marks.h"

namespace korvel {
namespace {

struct TabRow {
  int slot;  // position k along the row
  int code;
  int pageId;
  std::string_view japanese;
  std::string_view english;
  ColorRef color;
};

constexpr ColorRef kTabGrey = Rgb(100, 100, 100);
constexpr std::array<TabRow, 11> kTabs = {{
    {0, 1200, kPageTop, "トップ", "Top", Rgb(200, 100, 100)},
    {1, 1210, kPageFilter, "フィルタ", "Filter", Rgb(200, 200, 100)},
    {2, 2000, kPageFruit, "色構成", "Fruit", kTabGrey},
    {3, 1220, kPageMap, "マップ", "Map", kTabGrey},
    {4, 1230, kPageDevelop, "現像", "Develop", kTabGrey},
    {5, 1240, kPageKeye, "Ｋ.アイ", "K.eye", kTabGrey},
    {6, 1250, kPageContour, "コンター", "Contour", kTabGrey},
    {7, 1260, kPageAdd, "色加味", "Add", kTabGrey},
    {8, 2200, kPageDyeing, "染色", "dyeing", kTabGrey},
    {9, 2400, kPageDark, "明暗", "Dark", kTabGrey},
    {10, 1300, kPageGamon, "画紋", "Gamon", kTabGrey},
}};

constexpr ColorRef kTabBandColor = Rgb(240, 240, 255);

// The Develop tab exists only while the Map or Develop page is active.
bool TabShownOn(const TabRow& tab, int activePage) {
  return tab.pageId != kPageDevelop || activePage == kPageMap || activePage == kPageDevelop;
}

Rect TabHitRect(const TabRow& tab) {
  const int left = kTabRowRect.left + kTabWidth * tab.slot;
  return {left, kTabRowRect.top, left + kTabWidth, kTabRowRect.bottom};
}

void DrawTabBackground(Painter& painter) {
  painter.SelectPen(1, kTabBandColor);
  for (int band = 0; band < 8; ++band) {
    for (int i = 0; i < 60; ++i) {
      painter.MoveTo(100 + 120 * band + i, 1);
      painter.LineTo(100 + 120 * band + i, 31);
    }
  }
  painter.MoveTo(100, 1);
  painter.LineTo(1060, 1);
  painter.LineTo(1060, 31);
  painter.LineTo(100, 31);
  painter.LineTo(100, 1);
}

void DrawTabLabel(Painter& painter, const TabRow& tab, Language language) {
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(tab.color);
  painter.TextOut(kCanvasLeft + 2 + kTabWidth * tab.slot, 10,
                  Pick(language, tab.japanese, tab.english));
}

}  // namespace

void DrawTabRow(PagePaint& paint) {
  DrawTabBackground(paint.painter);
  const int active = paint.shared.PageId;
  for (const TabRow& tab : kTabs) {
    if (TabShownOn(tab, active)) DrawTabLabel(paint.painter, tab, paint.language());
  }
}

std::optional<int> TabAt(const SharedState& shared, int x, int y) {
  // Before a picture is loaded the canvas width is 0 and no tab can be hit.
  if (!(kCanvasLeft < x && x < kCanvasLeft + shared.CanvasWidth && y < kTabRowRect.bottom)) {
    return std::nullopt;
  }
  for (const TabRow& tab : kTabs) {
    if (tab.pageId == shared.PageId || !TabShownOn(tab, shared.PageId)) continue;
    if (TabHitRect(tab).ContainsStrict(x, y)) return tab.pageId;
  }
  return std::nullopt;
}

}  // namespace korvel
