// The size the picture on the canvas has, as a history tells it: a step that
// needs to know how far the original's pixels lie apart on the canvas scales
// by the original's width over this width.
#pragma once

#include "image/picture_history.h"
#include "platform/picture_fit.h"

namespace korvel {

// The opened picture as fitted or, after a development, the developed area
// as the canvas shows it (its size times the zoom it was shown at).
PictureExtent CanvasPictureOf(const PictureHistory& history);

}  // namespace korvel
