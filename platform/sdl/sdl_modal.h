// Runs a dialog model modally inside the window: the dialog is drawn over
// what the window shows and takes every event until it is done.
#pragma once

#include "platform/dialogs/modal_dialog.h"
#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

namespace korvel {

// The surface shows the window's content on entry and again on return; a
// close request during the dialog cancels it.
void RunModalDialog(SdlWindow& window, Surface& surface, ModalDialog& dialog);

}  // namespace korvel
