// The Dyeing page: tints the picture.
#pragma once

#include "ui/page.h"

namespace korvel {

struct DyeingPageState {};

void DyeingReset(PageContext& context, DyeingPageState& dyeing);

// `from` is passed on to SnapshotUnlessFromTopOrGamon, which decides by it whether to take a
// snapshot.
void EnterDyeingPage(PageContext& context, DyeingPageState& dyeing, int from);
void PaintDyeingPage(PagePaint& paint, DyeingPageState& dyeing);
bool ClickDyeingPage(PageContext& context, DyeingPageState& dyeing, int x, int y);

// Binds the page's paint, click and enter handlers into one table.
inline constexpr PageFunctions<DyeingPageState> kDyeingPage{
    .paint = PaintDyeingPage, .click = ClickDyeingPage, .enter = EnterDyeingPage};

}  // namespace korvel
