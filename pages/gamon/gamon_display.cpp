// Composing the Gamon display, in the order later steps draw over earlier
// ones: the frame over the half-size view, the graphs' frames over their bars.
#include "pages/gamon/gamon_display.h"

#include "pages/gamon/gamon_graphs.h"

namespace korvel {

GamonView ComposeGamonDisplay(const ImagePlanes& planes, CanvasBytes canvas, GamonTables& tables,
                              ViewArea& area, FineMove& fineMoveRequest,
                              const GamonViewSettings& settings, const GamonState& factors) {
  FillWhite(canvas, kCanvasWidth, kCanvasHeight);
  HalfSizePreview(planes, canvas, kCanvasWidth, kCanvasHeight);
  const GamonView view = UpdateGamonView(area, fineMoveRequest, settings.viewScale,
                                         settings.sourceWidth, settings.sourceHeight);
  DrawHalfSizeFrame(canvas, view, settings.viewScale);
  if (settings.viewScale == 2) CopyViewToQuadrant(planes.work, canvas, view);

  const ConstPlaneSetView pixels = ViewAreaPlanes(planes.work, view);
  // Both tables come from one pass; the graphs read them afterwards.
  CountGamonAndHistograms(tables.counts, tables.histograms, pixels);
  DrawGamonGraph(canvas, tables.counts, factors.rate);
  const int scale = HistogramScale(tables.histograms);
  DrawEachColourGraph(canvas, tables.histograms, scale, factors);
  DrawAllColourGraph(canvas, tables.histograms, scale, factors.tall);
  return view;
}

}  // namespace korvel
