// Runs a dialog model modally inside the window: the dialog is drawn over
// what the window shows and takes every event until it is done.
#pragma once

#include <SDL.h>

#include "platform/dialogs/modal_dialog.h"
#include "platform/sdl/sdl_window.h"
#include "platform/surface.h"

namespace korvel {

// What is still to come of the press that closed a dialog: the release of
// its mouse button, or the repeats and release of its key. It belongs to the
// dialog, so the window beneath never sees it; every other event keeps its
// place in the queue.
class ClosingInputRest {
 public:
  // A press in 'closing' is followed from now on; any other event changes
  // nothing.
  void Follow(const SDL_Event& closing);
  // True when 'event' belongs to the press followed; its release ends it.
  bool Swallow(const SDL_Event& event);
  bool Pending() const { return button_ != 0 || key_ != SDL_SCANCODE_UNKNOWN; }
  // Stops following a button or key that is no longer down.
  void ForgetIfReleased();

 private:
  Uint8 button_ = 0;
  SDL_Scancode key_ = SDL_SCANCODE_UNKNOWN;
};

// The surface shows the window's content on entry and again on return; a
// close request during the dialog cancels it. On return 'rest' follows what
// is still to come of the press that closed the dialog; the rest already
// queued is taken out of the queue.
void RunModalDialog(SdlWindow& window, Surface& surface, ModalDialog& dialog,
                    ClosingInputRest& rest);

}  // namespace korvel
