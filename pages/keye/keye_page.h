// The K.eye page: runs the Korvel Eye on the working image.
#pragma once

#include <span>

#include "ui/controls.h"

namespace korvel {

std::span<const ControlRow> KeyePageControls();
void PaintKeyePage(PaintContext& paint);
bool ClickKeyePage(AppContext& context, int x, int y);

}  // namespace korvel
