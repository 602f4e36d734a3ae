// The three colour-distribution graphs, drawn into the lower part of the
// canvas (stored rows 32..288) with their frames.
#pragma once

#include "image/planes.h"
#include "pages/gamon/gamon_counts.h"
#include "pages/gamon/gamon_state.h"

namespace korvel {

// Gray value g at column 32 + g, channel value v at row 32 + v; each point
// mixes the red, green and blue counts times the rate, saturating at 255;
// white where no pixel has that gray and value. Yellow frame.
void DrawGamonGraph(CanvasBytes canvas, const GamonCounts& counts, double rate);

// Four panels on black, bars of value pairs scaled by `scale` and each
// factor: red upper left, green upper right, blue lower left, gray lower
// right. Light gray frame over the bars.
void DrawEachColourGraph(CanvasBytes canvas, const ChannelHistograms& histograms, int scale,
                         const GamonState& factors);

// The blue, green and red histograms overlaid in additive colour at columns
// 672..927, scaled by `scale` and the tall factor. Cyan frame.
void DrawAllColourGraph(CanvasBytes canvas, const ChannelHistograms& histograms, int scale,
                        double tall);

}  // namespace korvel
