// The Map page's own rules for the view area: its state, its two resets and
// where a click on the picture puts the area.
#pragma once

#include "ui/shared_state.h"
#include "ui/view_area.h"

namespace korvel {

// The Map page's help comments, chosen by the control clicked last and shown
// once at the next paint.
enum class MapTopic { None, ViewArea, FineMove, Keep, FrameColour, ResetMark };

struct MapPageState {
  int FrameColour = 0;  // index into the frame colours
  MapTopic MapCommentSelector = MapTopic::None;
  // Entered back from the Develop page: the next paint takes up KEEP2, the
  // image from before the development.
  bool MapReturnFlag = false;
};

constexpr int kMapEntryScale = 4;
constexpr int kMapResetMarkScale = 1;

// Entering the page: x4, no pending move, the first frame colour, the list
// closed and the page's introduction asked for. The area itself stays where
// it was.
void ResetMapOnEntry(MapPageState& page, SharedState& shared);
// The reset mark: as the entry, but back to the whole picture (x1) and with
// the mark's own comment.
void ResetMapByMark(MapPageState& page, SharedState& shared);
// What other pages may ask of this one: a comment at its next paint.
void RequestComment(MapPageState& page, MapTopic topic);

// The picture on the window: 100 < x < 1060, 32 < y < 704.
bool OnMapPicture(int x, int y);
// Centres the area on the window point (x, y) for its current size. A left
// edge left of the canvas becomes 0; a bottom line below row 32 becomes 32,
// since the 32 lowest canvas rows lie outside the 960 x 640 that keeps and
// saves at x4 write. The next paint's update clamps the rest.
void CentreViewAreaOnClick(ViewArea& area, int x, int y);

}  // namespace korvel
