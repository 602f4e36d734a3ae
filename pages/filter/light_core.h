// The light core: limits the colour values to a range start..end and
// stretches that range towards 0..255 with an integer gain.
#pragma once

#include "image/plane_view.h"

namespace korvel {

// 255 / (end - start), truncated: widths 128..255 give 1, so such a range is
// only shifted down, not stretched. Needs end > start.
int LightCoreGain(int start, int end);

// In place over every pixel of the view. Each value is taken as the canvas
// byte it would be stored as (its low 8 bits), becomes gain * (c - start)
// clamped to 0..255, and a result that is black everywhere is replaced by 1
// everywhere, so the page never shows a blank picture. Says whether it was.
bool LightCore(PlaneSetView planes, int start, int end);

// The mapping alone, for a part of a picture whose blankness was decided on
// the whole: a blank picture is 1 everywhere.
void LightCoreMapping(PlaneSetView planes, int start, int end, bool blank);

}  // namespace korvel
