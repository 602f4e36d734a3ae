// Drawing a help comment under the image.
#pragma once

#include "platform/painter.h"

namespace korvel {

// Draws comment `number` in the given language (1 Japanese, 2 English) at
// (120, 708 + 14k) in the height-12 label font. A comment that exists only
// in the other language draws nothing.
void DrawHelpComment(Painter& painter, int number, int uiLanguage);

}  // namespace korvel
