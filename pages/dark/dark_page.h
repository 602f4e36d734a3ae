// The Dark page: darkens or brightens quarters of the tone scale.
#pragma once

#include "ui/page.h"

namespace korvel {

struct DarkPageState {};

void DarkReset(PageContext& context, DarkPageState& dark);

void EnterDarkPage(PageContext& context, DarkPageState& dark, int from);
void PaintDarkPage(PagePaint& paint, DarkPageState& dark);
bool ClickDarkPage(PageContext& context, DarkPageState& dark, int x, int y);

inline constexpr PageFunctions<DarkPageState> kDarkPage{
    .paint = PaintDarkPage, .click = ClickDarkPage, .enter = EnterDarkPage};

}  // namespace korvel
