// The interactive program's window and message loop on SDL.
#pragma once

#include <optional>
#include <string_view>

#include "platform/font_store.h"
#include "platform/window_host.h"

namespace korvel {

// Opens the window, paints it once at once, then delivers messages to the
// procedure until it posts quit, and returns the quit code. Without a
// display it prints one line saying so and returns 1. The window's scale
// factor is the command line's when given (1, 2 or 3), else chosen from the
// environment, the remembered setting and the display.
int RunSdlProgram(WindowProcedure& procedure, FontStore& fonts, std::string_view initialTitle,
                  std::optional<int> commandLineScale = std::nullopt);

}  // namespace korvel
