// The Map page: chooses the view area that the Develop page enlarges.
#pragma once

#include <span>

#include "pages/map/map_view.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

void MapReset(PageContext& context, MapPageState& map);

void EnterMapPage(PageContext& context, MapPageState& map, int from);
void PaintMapPage(PagePaint& paint, MapPageState& map);
bool ClickMapPage(PageContext& context, MapPageState& map, int x, int y);
std::span<const ControlRow<MapPageState>> MapPageControls();

inline constexpr PageFunctions<MapPageState> kMapPage{
    .paint = PaintMapPage, .click = ClickMapPage, .enter = EnterMapPage};

}  // namespace korvel
