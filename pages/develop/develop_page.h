// The Develop page: the fourfold development of the view area, with colour swaps and reversals.
#pragma once

#include <span>

#include "pages/develop/develop_state.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

void DevelopReset(PageContext& context, DevelopPageState& develop);

void EnterDevelopPage(PageContext& context, DevelopPageState& develop, int from);
void PaintDevelopPage(PagePaint& paint, DevelopPageState& develop);
bool ClickDevelopPage(PageContext& context, DevelopPageState& develop, int x, int y);
std::span<const ControlRow<DevelopPageState>> DevelopPageControls();

inline constexpr PageFunctions<DevelopPageState> kDevelopPage{
    .paint = PaintDevelopPage, .click = ClickDevelopPage, .enter = EnterDevelopPage};

}  // namespace korvel
