// The Filter page: limits colour values to a light-core range and changes the colour power.
#pragma once

#include <span>

#include "pages/filter/filter_settings.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

using FilterPageState = FilterSettings;

// The light core and colour power back at their start values, as the Top
// page's reset mark asks.
void ResetLightCoreAndPower(FilterPageState& filter);
void FilterReset(PageContext& context, FilterPageState& filter);
// Keeps the freshly loaded canvas as KEEP1 while the page's open marker is set.
void FilterKeepStep(PageContext& context, FilterPageState& filter, ConstCanvasBytes fresh);

void EnterFilterPage(PageContext& context, FilterPageState& filter, int from);
void PaintFilterPage(PagePaint& paint, FilterPageState& filter);
bool ClickFilterPage(PageContext& context, FilterPageState& filter, int x, int y);

// The labelled controls; the value widgets are in filter_widgets.h.
std::span<const ControlRow<FilterPageState>> FilterPageControls();

inline constexpr PageFunctions<FilterPageState> kFilterPage{.paint = PaintFilterPage,
                                                            .click = ClickFilterPage,
                                                            .enter = EnterFilterPage,
                                                            .keepStep = FilterKeepStep};

}  // namespace korvel
