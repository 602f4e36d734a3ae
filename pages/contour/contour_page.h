// The Contour page: contour lines over an appointed range of gray values.
#pragma once

#include "ui/page.h"

namespace korvel {

struct ContourPageState {};

void ContourReset(PageContext& context, ContourPageState& contour);

void EnterContourPage(PageContext& context, ContourPageState& contour, int from);
void PaintContourPage(PagePaint& paint, ContourPageState& contour);
bool ClickContourPage(PageContext& context, ContourPageState& contour, int x, int y);

inline constexpr PageFunctions<ContourPageState> kContourPage{
    .paint = PaintContourPage, .click = ClickContourPage, .enter = EnterContourPage};

}  // namespace korvel
