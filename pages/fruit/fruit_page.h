// The Fruit page: recomposes the colours of the page's source picture at every
// paint, with power, light, taste, contrast and type settings.
#pragma once

#include <span>

#include "pages/fruit/fruit_state.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

// From the Top or Filter page every setting and the type start again; from
// the other image pages the type stays; from the graphs the page carries on
// where it was and keeps its source picture.
void EnterFruitPage(PageContext& context, FruitPageState& fruit, int from);
void PaintFruitPage(PagePaint& paint, FruitPageState& fruit);
bool ClickFruitPage(PageContext& context, FruitPageState& fruit, int x, int y);
std::span<const ControlRow<FruitPageState>> FruitPageControls();

inline constexpr PageFunctions<FruitPageState> kFruitPage{
    .paint = PaintFruitPage, .click = ClickFruitPage, .enter = EnterFruitPage};

}  // namespace korvel
