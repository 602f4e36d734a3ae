// Tab row: pale bands, outline, labels, and which tab a press hits.
#include "ui/tab_bar.h"

#include "platform/geometry.h"
#include "ui/marks.h"

namespace korvel {
namespace {

constexpr ColorRef kTabBandColor = Rgb(240, 240, 255);

// The Develop tab exists only while the Map or Develop page is active.
bool TabShownOn(const PageTab& tab, int activePage) {
  return tab.pageId != kPageDevelop || activePage == kPageMap || activePage == kPageDevelop;
}

Rect TabHitRect(const PageTab& tab) {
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

void DrawTabLabel(Painter& painter, const PageTab& tab, Language language) {
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(tab.color);
  painter.TextOut(TabHitRect(tab).left + 2, 10, Pick(language, tab.japanese, tab.english));
}

}  // namespace

void DrawTabRow(PagePaint& paint) {
  DrawTabBackground(paint.painter);
  const int active = paint.shared.PageId;
  for (const PageTab& tab : paint.tabs) {
    if (TabShownOn(tab, active)) DrawTabLabel(paint.painter, tab, paint.language());
  }
}

std::optional<int> TabAt(const SharedState& shared, std::span<const PageTab> tabs, int x, int y) {
  // Before a picture is loaded the canvas width is 0 and no tab can be hit.
  const Rect loadedRow{kCanvasLeft, kTabRowRect.top, kCanvasLeft + shared.CanvasWidth,
                       kTabRowRect.bottom};
  if (!loadedRow.ContainsStrict(x, y)) return std::nullopt;
  for (const PageTab& tab : tabs) {
    if (tab.pageId == shared.PageId || !TabShownOn(tab, shared.PageId)) continue;
    if (TabHitRect(tab).ContainsStrict(x, y)) return tab.pageId;
  }
  return std::nullopt;
}

}  // namespace korvel
