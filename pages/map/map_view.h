// The Map page's own rules for the view area: its state, its two resets and
// where a click on the picture puts the area.
#pragma once

#include "ui/view_area.h"

namespace korvel {

// The Map page's help comments, chosen by the control clicked last and shown
// once at the next paint.
enum MapComment : int {
  kMapCommentNone = 0,
  kMapCommentViewArea = 1,
  kMapCommentFineMove = 2,
  kMapCommentKeep = 3,
  kMapCommentFrameColour = 4,
  kMapCommentResetMark = 5,
};

struct MapPageState {
  int FrameColour = 0;  // index into the frame colours
  int MapCommentSelector = kMapCommentNone;
};

constexpr int kMapEntryScale = 4;
constexpr int kMapResetMarkScale = 1;

// Entering the page: x4, no pending move, the first frame colour, the list
// closed. The area itself keeps where it was.
void ResetMapOnEntry(MapPageState& page, ViewAreaState& view, int& viewScale);
// The reset mark: as the entry, but back to the whole picture (x1).
void ResetMapByMark(MapPageState& page, ViewAreaState& view, int& viewScale);

// The picture on the window: 100 < x < 1060, 32 < y < 704.
bool OnMapPicture(int x, int y);
// Centres the area on the window point (x, y) for its current size. A left
// edge left of the canvas becomes 0; a bottom line below row 32 becomes 32,
// since the 32 lowest canvas rows lie outside the 960 x 640 that keeps and
// saves at x4 write. The next paint's update clamps the rest.
void CentreViewAreaOnClick(ViewArea& area, int x, int y);

}  // namespace korvel
