// The Fruit page: recomposes the colours after a balance stretch.
#pragma once

#include "ui/page.h"

namespace korvel {

struct FruitPageState {};

// Entered from the Top or Filter page every setting starts again; from the
// other pages the short reset keeps some.
void FruitFullReset(PageContext& context, FruitPageState& fruit);
void FruitShortReset(PageContext& context, FruitPageState& fruit);

void EnterFruitPage(PageContext& context, FruitPageState& fruit, int from);
void PaintFruitPage(PagePaint& paint, FruitPageState& fruit);
bool ClickFruitPage(PageContext& context, FruitPageState& fruit, int x, int y);

inline constexpr PageFunctions<FruitPageState> kFruitPage{
    .paint = PaintFruitPage, .click = ClickFruitPage, .enter = EnterFruitPage};

}  // namespace korvel
