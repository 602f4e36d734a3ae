// The Top page: shows the picture, opens files, resets, switches comments
// and the language.
#pragma once

#include <span>

#include "ui/controls.h"

namespace korvel {

std::span<const ControlRow> TopPageControls();
void PaintTopPage(PaintContext& paint);
bool ClickTopPage(AppContext& context, int x, int y);

}  // namespace korvel
