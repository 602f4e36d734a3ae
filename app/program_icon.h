// The program's icon: one design for the window, the desktop's menus and the
// file manager, at every size.
#pragma once

#include <string_view>

#include "platform/icon_drawing.h"

namespace korvel {

// The name the desktop knows the program by: its icon's file name, its
// window class and its desktop entry's name.
constexpr std::string_view kDesktopName = "korvel-tessa";

// The size of the window's own icon, one of the sizes installed for the
// desktop, so that both show the same pixels.
constexpr int kWindowIconSize = 48;

// A photograph whose left half lies under a veil of haze and whose right half
// is clear: what the program does to a picture.
IconDesign ProgramIcon();

}  // namespace korvel
