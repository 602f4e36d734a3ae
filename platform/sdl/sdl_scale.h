// The window's scale factor on SDL: the choice at start from the command
// line, the environment, the settings file and the display; Ctrl + plus and
// Ctrl + minus at run time; and remembering the factor they leave.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

namespace korvel {

// Call after SDL's video is up: the display is asked for its density and
// size. Values that cannot be used are noted on standard error.
int ChooseStartingScale(std::optional<int> commandLine);

// Takes Ctrl + plus and Ctrl + minus: steps the window's factor, shows the
// surface at the new size and remembers the factor. False for every other
// event, which is left to the caller.
bool HandleScaleKey(const SDL_Event& event, SdlWindow& window, const Surface& surface);

}  // namespace korvel
