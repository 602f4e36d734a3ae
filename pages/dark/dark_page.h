// The Dark page: darkens or brightens one quarter of the tone scale.
#pragma once

#include <span>

#include "pages/dark/dark_change.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

using DarkPageState = DarkState;

// Entering the page: every setting back to its start, the change off.
void DarkReset(PageContext& context, DarkPageState& dark);

void EnterDarkPage(PageContext& context, DarkPageState& dark, int from);
void PaintDarkPage(PagePaint& paint, DarkPageState& dark);
bool ClickDarkPage(PageContext& context, DarkPageState& dark, int x, int y);
std::span<const ControlRow<DarkPageState>> DarkPageControls();

inline constexpr PageFunctions<DarkPageState> kDarkPage{
    .paint = PaintDarkPage, .click = ClickDarkPage, .enter = EnterDarkPage};

}  // namespace korvel
