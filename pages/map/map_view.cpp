// The Map page's resets and its click on the picture.
#include "pages/map/map_view.h"

namespace korvel {
namespace {

constexpr int kCanvasLeft = 100;
constexpr int kCanvasRight = 1060;
constexpr int kCanvasTop = 32;
constexpr int kBelowCanvas = 704;
constexpr int kLowestClickedRow = 32;

void ClearChoices(MapPageState& page, ViewAreaState& view) {
  view.FineMoveRequest = kFineMoveNone;
  view.ColourListShown = 0;
  page.FrameColour = 0;
}

}  // namespace

void ResetMapOnEntry(MapPageState& page, ViewAreaState& view, int& viewScale) {
  ClearChoices(page, view);
  viewScale = kMapEntryScale;
}

void ResetMapByMark(MapPageState& page, ViewAreaState& view, int& viewScale) {
  ClearChoices(page, view);
  viewScale = kMapResetMarkScale;
  page.MapCommentSelector = kMapCommentResetMark;
}

bool OnMapPicture(int x, int y) {
  return kCanvasLeft < x && x < kCanvasRight && kCanvasTop < y && y < kBelowCanvas;
}

void CentreViewAreaOnClick(ViewArea& area, int x, int y) {
  area.x0 = x - area.W / 2 - kCanvasLeft;
  if (area.x0 < 0) area.x0 = 0;
  area.y0 = kBelowCanvas - y - area.H / 2;
  if (area.y0 < kLowestClickedRow) area.y0 = kLowestClickedRow;
}

}  // namespace korvel
