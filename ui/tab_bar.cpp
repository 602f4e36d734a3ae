// Tab row: pale bands, outline, labels, and the sequence each tab runs.
#include "ui/tab_bar.h"

#include <array>
#include <string_view>

#include "app/page_resets.h"
#include "image/keep_slots.h"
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
  return {100 + 60 * tab.slot, 0, 160 + 60 * tab.slot, 32};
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

void DrawTabLabel(Painter& painter, const TabRow& tab, int language) {
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(tab.color);
  painter.TextOut(102 + 60 * tab.slot, 10, language == kEnglish ? tab.english : tab.japanese);
}

bool TakesSnapshotEnteringFruit(int from) {
  return from != kPageGamon;
}
bool TakesSnapshotEnteringTint(int from) {
  return from != kPageTop && from != kPageGamon;
}

void EnterFruit(AppContext& c, int from) {
  c.state.shared.PageId = kPageFruit;
  if (from == kPageGamon) {
    // Coming from the graphs the Fruit page carries on where it was.
    c.state.shared.RecallRequest = 0;
    return;
  }
  if (from == kPageTop || from == kPageFilter) {
    FruitFullReset(c.state);
  } else {
    FruitShortReset(c.state);
  }
  c.state.shared.RecallRequest = 0;
  if (TakesSnapshotEnteringFruit(from)) SaveWorkPlanes(c.planes, kCanvasWidth, kCanvasHeight);
}

void WriteKeepFromWork(AppContext& c, int slot) {
  WriteKeepSlot(c.host, slot, KeepSource::WorkPlanes, {}, c.planes, c.state.shared.ViewScale);
}

void EnterPage(AppContext& c, int target) {
  SharedState& s = c.state.shared;
  const int from = s.PageId;
  switch (target) {
    case kPageTop:
      s.PageId = kPageTop;
      TopEntryReset(c.state);
      s.RecallRequest = 0;
      s.FirstCapture = 0;
      return;
    case kPageFilter:
      s.PageId = kPageFilter;
      FilterReset(c.state);
      break;
    case kPageFruit:
      EnterFruit(c, from);
      return;
    case kPageMap:
      s.PageId = kPageMap;
      MapReset(c.state);
      if (from == kPageDevelop) s.MapReturnFlag = 1;
      break;
    case kPageDevelop:
      WriteKeepFromWork(c, 2);
      s.PageId = kPageDevelop;
      DevelopReset(c.state);
      s.DevelopRequest = 1;
      break;
    case kPageKeye:
      s.PageId = kPageKeye;
      WriteKeepFromWork(c, 4);
      KeyeReset(c.state);
      break;
    case kPageContour:
      s.PageId = kPageContour;
      ContourReset(c.state);
      break;
    case kPageAdd:
      s.PageId = kPageAdd;
      AddReset(c.state);
      break;
    case kPageDyeing:
    case kPageDark:
      s.PageId = target;
      target == kPageDyeing ? DyeingReset(c.state) : DarkReset(c.state);
      s.RecallRequest = 0;
      if (TakesSnapshotEnteringTint(from)) SaveWorkPlanes(c.planes, kCanvasWidth, kCanvasHeight);
      return;
    case kPageGamon:
      s.PageId = kPageGamon;
      GamonReset(c.state);
      break;
    default:
      return;
  }
  s.RecallRequest = 0;
}

}  // namespace

void DrawTabRow(PaintContext& paint) {
  DrawTabBackground(paint.painter);
  const int active = paint.state.shared.PageId;
  for (const TabRow& tab : kTabs) {
    if (TabShownOn(tab, active)) DrawTabLabel(paint.painter, tab, paint.state.shared.UiLanguage);
  }
}

bool ClickTabRow(AppContext& context, int x, int y) {
  const SharedState& s = context.state.shared;
  // Before a picture is loaded the canvas width is 0 and no tab can be hit.
  if (!(100 < x && x < 100 + s.CanvasWidth && y < 32)) return false;
  for (const TabRow& tab : kTabs) {
    if (tab.pageId == s.PageId || !TabShownOn(tab, s.PageId)) continue;
    if (!TabHitRect(tab).ContainsStrict(x, y)) continue;
    EnterPage(context, tab.pageId);
    return true;
  }
  return false;
}

}  // namespace korvel
