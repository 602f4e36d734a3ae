// The interactive program's window and message loop on SDL.
#pragma once

#include <string_view>

#include "platform/font_store.h"
#include "platform/window_host.h"

namespace korvel {

// Opens the window, paints it once at once, then delivers messages to the
// procedure until it posts quit, and returns the quit code. Without a
// display it prints one line saying so and returns 1.
int RunSdlProgram(WindowProcedure& procedure, FontStore& fonts, std::string_view initialTitle);

}  // namespace korvel
