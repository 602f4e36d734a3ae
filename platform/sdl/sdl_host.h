// The interactive program's window and message loop on SDL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/font_store.h"
#include "platform/rgba_image.h"
#include "platform/window_host.h"

namespace korvel {

// How the window presents itself to the desktop.
struct SdlWindowLook {
  std::string initialTitle;
  // The window class (X11) or application id (Wayland): the desktop groups
  // the window under the desktop entry whose StartupWMClass names it.
  std::string desktopName;
  RgbaImage icon;
  // The command line's scale factor (1, 2 or 3); when none is given it is
  // chosen from the environment, the remembered setting and the display.
  std::optional<int> scale;
};

// Opens the window, paints it once at once, then delivers messages to the
// procedure until it posts quit, and returns the quit code. Without a
// display it prints one line saying so and returns 1.
int RunSdlProgram(WindowProcedure& procedure, FontStore& fonts, const SdlWindowLook& look);

}  // namespace korvel
