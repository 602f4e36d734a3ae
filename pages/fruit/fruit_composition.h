// The Fruit composition: a balance stretch or a plain copy of each channel with
// a tone-weighted light shift and a taste offset, then a tone-weighted change of
// saturation around the pixel's truncated luminance (LuminanceTruncated).
#pragma once

#include "image/channel_stats.h"
#include "image/plane_view.h"
#include "pages/fruit/fruit_state.h"

namespace korvel {

// Recomposes every pixel of `planes` in place from the settings and the channel
// statistics of the same picture (only the 4 % and 96 % points are read). When
// any channel's high point is not above its low point, every pixel is only
// shifted down by the low points, whatever the settings. Values outside 0..255
// are read as the nearest end; every result is clamped to 0..255. Does nothing
// while the type is none.
void FruitComposition(PlaneSetView planes, const ChannelStats& stats,
                      const FruitPageState& settings);

}  // namespace korvel
