// Drawing a help comment under the image.
#pragma once

#include "platform/language.h"
#include "platform/painter.h"

namespace korvel {

// Draws comment `number` in the given language at (120, 708 + 14k) in the height-12 label font. A
// comment that exists only in the other language draws nothing.
void DrawHelpComment(Painter& painter, int number, Language language);

}  // namespace korvel
