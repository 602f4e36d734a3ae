// The Map page: chooses the view area that the Develop page enlarges.
#pragma once

#include "ui/page.h"

namespace korvel {

struct MapPageState {};

void MapReset(PageContext& context, MapPageState& map);

void EnterMapPage(PageContext& context, MapPageState& map, int from);
void PaintMapPage(PagePaint& paint, MapPageState& map);
bool ClickMapPage(PageContext& context, MapPageState& map, int x, int y);

inline constexpr PageFunctions<MapPageState> kMapPage{
    .paint = PaintMapPage, .click = ClickMapPage, .enter = EnterMapPage};

}  // namespace korvel
