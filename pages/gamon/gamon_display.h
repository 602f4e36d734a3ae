// The Gamon page's composed canvas: the half-size view with its red frame,
// the enlarged view area at x2, and the three graphs of the area's colours.
#pragma once

#include "image/planes.h"
#include "pages/gamon/gamon_counts.h"
#include "pages/gamon/gamon_state.h"
#include "pages/gamon/gamon_view.h"
#include "ui/view_area.h"

namespace korvel {

// The count tables, rebuilt at every paint; about 790 KB, so the page owns one
// on the heap.
struct GamonTables {
  GamonCounts counts;
  ChannelHistograms histograms;
};

// What the composition reads from the shared application state.
struct GamonViewSettings {
  int viewScale = kGamonEntryViewScale;
  int sourceWidth = 0;  // the picture's stored size: the area at x1
  int sourceHeight = 0;
};

// Whitens the whole canvas and composes the display from the work planes;
// updates the shared area (clearing a fine-move request) and returns the
// area as this paint used it.
GamonView ComposeGamonDisplay(const ImagePlanes& planes, CanvasBytes canvas, GamonTables& tables,
                              ViewArea& area, FineMove& fineMoveRequest,
                              const GamonViewSettings& settings, const GamonState& factors);

}  // namespace korvel
