// The Develop page: the fourfold development of the view area, with colour swaps and reversals.
#pragma once

#include "ui/page.h"

namespace korvel {

struct DevelopPageState {};

void DevelopReset(PageContext& context, DevelopPageState& develop);

void EnterDevelopPage(PageContext& context, DevelopPageState& develop, int from);
void PaintDevelopPage(PagePaint& paint, DevelopPageState& develop);
bool ClickDevelopPage(PageContext& context, DevelopPageState& develop, int x, int y);

inline constexpr PageFunctions<DevelopPageState> kDevelopPage{
    .paint = PaintDevelopPage, .click = ClickDevelopPage, .enter = EnterDevelopPage};

}  // namespace korvel
