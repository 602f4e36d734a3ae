// The Filter page: limits colour values to a light-core range and changes the colour power.
#pragma once

#include "ui/page.h"

namespace korvel {

struct FilterPageState {
  int CoreStart = 0;
  int CoreEnd = 255;
  int ColorPowerOn = 0;
  int Power = 100;
};

// The light core and colour power back at their start values, as the Top
// page's reset mark asks.
void ResetLightCoreAndPower(FilterPageState& filter);
void FilterReset(PageContext& context, FilterPageState& filter);
// Keeps the freshly loaded canvas as KEEP1 while the page's open marker is set.
void FilterKeepStep(PageContext& context, FilterPageState& filter, ConstCanvasBytes fresh);

void EnterFilterPage(PageContext& context, FilterPageState& filter, int from);
void PaintFilterPage(PagePaint& paint, FilterPageState& filter);
bool ClickFilterPage(PageContext& context, FilterPageState& filter, int x, int y);

inline constexpr PageFunctions<FilterPageState> kFilterPage{.paint = PaintFilterPage,
                                                            .click = ClickFilterPage,
                                                            .enter = EnterFilterPage,
                                                            .keepStep = FilterKeepStep};

}  // namespace korvel
