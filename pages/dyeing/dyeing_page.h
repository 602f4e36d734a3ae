// The Dyeing page: tints the picture towards a colour or away from it.
#pragma once

#include <span>

#include "pages/dyeing/dyeing_tint.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

using DyeingPageState = DyeingState;

// Entering the page: every setting back to its start, the tint off.
void DyeingReset(PageContext& context, DyeingPageState& dyeing);

void EnterDyeingPage(PageContext& context, DyeingPageState& dyeing, int from);
void PaintDyeingPage(PagePaint& paint, DyeingPageState& dyeing);
bool ClickDyeingPage(PageContext& context, DyeingPageState& dyeing, int x, int y);
std::span<const ControlRow<DyeingPageState>> DyeingPageControls();

inline constexpr PageFunctions<DyeingPageState> kDyeingPage{
    .paint = PaintDyeingPage, .click = ClickDyeingPage, .enter = EnterDyeingPage};

}  // namespace korvel
