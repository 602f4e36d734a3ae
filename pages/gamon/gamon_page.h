// The Gamon page: colour-distribution graphs of the view area.
#pragma once

#include "ui/page.h"

namespace korvel {

struct GamonPageState {};

void GamonReset(PageContext& context, GamonPageState& gamon);

void EnterGamonPage(PageContext& context, GamonPageState& gamon, int from);
void PaintGamonPage(PagePaint& paint, GamonPageState& gamon);
bool ClickGamonPage(PageContext& context, GamonPageState& gamon, int x, int y);

inline constexpr PageFunctions<GamonPageState> kGamonPage{
    .paint = PaintGamonPage, .click = ClickGamonPage, .enter = EnterGamonPage};

}  // namespace korvel
