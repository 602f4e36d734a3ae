// The Map page's resets and its click on the picture.
#include "pages/map/map_view.h"

#include "ui/layout.h"

namespace korvel {
namespace {

// The window row just below the canvas; subtracting a click's y from it turns window rows, which
// grow downwards, into canvas rows counted up from the bottom.
constexpr int kBelowCanvas = kCanvasTop + kCanvasHeight;
constexpr int kLowestClickedRow = 32;

// The part both resets share; neither reset moves the view area itself.
void ClearChoices(MapPageState& page, SharedState& shared) {
  shared.FineMoveRequest = FineMove::None;
  shared.ColourListShown = false;
  page.FrameColour = 0;
}

}  // namespace

void ResetMapOnEntry(MapPageState& page, SharedState& shared) {
  ClearChoices(page, shared);
  shared.ViewScale = kMapEntryScale;
  shared.PageCommentRequest = CommentRequest::MapIntroduction;
}

void ResetMapByMark(MapPageState& page, SharedState& shared) {
  ClearChoices(page, shared);
  shared.ViewScale = kMapResetMarkScale;
  page.MapCommentSelector = MapTopic::ResetMark;
}

void RequestComment(MapPageState& page, MapTopic topic) {
  page.MapCommentSelector = topic;
}

bool OnMapPicture(int x, int y) {
  return kCanvasRect.ContainsStrict(x, y);
}

// The area's y0 counts from the canvas bottom, so a click higher on the window gives a larger y0.
// Only the low ends are clamped here, and the right and top are left for the next paint's update.
void CentreViewAreaOnClick(ViewArea& area, int x, int y) {
  area.x0 = x - area.W / 2 - kCanvasLeft;
  if (area.x0 < 0) area.x0 = 0;
  area.y0 = kBelowCanvas - y - area.H / 2;
  if (area.y0 < kLowestClickedRow) area.y0 = kLowestClickedRow;
}

}  // namespace korvel
