// The nested event loop of modal dialogs and the translation of SDL events
// into dialog input.
#include "platform/sdl/sdl_modal.h"

#include <optional>
#include <vector>

namespace korvel {
namespace {

std::optional<DialogKey> DialogKeyOf(const SDL_Keysym& keysym) {
  switch (keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return DialogKey::Enter;
    case SDLK_ESCAPE:
      return DialogKey::Escape;
    case SDLK_TAB:
      return (keysym.mod & KMOD_SHIFT) != 0 ? DialogKey::ShiftTab : DialogKey::Tab;
    case SDLK_LEFT:
      return DialogKey::Left;
    case SDLK_RIGHT:
      return DialogKey::Right;
    case SDLK_UP:
      return DialogKey::Up;
    case SDLK_DOWN:
      return DialogKey::Down;
    case SDLK_PAGEUP:
      return DialogKey::PageUp;
    case SDLK_PAGEDOWN:
      return DialogKey::PageDown;
    case SDLK_HOME:
      return DialogKey::Home;
    case SDLK_END:
      return DialogKey::End;
    case SDLK_BACKSPACE:
      return DialogKey::Backspace;
    default:
      return std::nullopt;
  }
}

bool IsPaste(const SDL_Keysym& keysym) {
  return ((keysym.mod & KMOD_CTRL) != 0 && keysym.sym == SDLK_v) ||
         ((keysym.mod & KMOD_SHIFT) != 0 && keysym.sym == SDLK_INSERT);
}

void PasteClipboard(ModalDialog& dialog) {
  if (SDL_HasClipboardText() != SDL_TRUE) return;
  char* text = SDL_GetClipboardText();
  if (text == nullptr || *text == '\0') {
    LogSdlFailure("SDL_GetClipboardText");
  } else {
    dialog.OnText(text);
  }
  SDL_free(text);
}

// Feeds one event to the dialog; true when the dialog must be drawn again.
bool HandleEvent(const SDL_Event& event, ModalDialog& dialog) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (IsPaste(event.key.keysym)) {
        PasteClipboard(dialog);
      } else if (const auto key = DialogKeyOf(event.key.keysym)) {
        dialog.OnKey(*key);
      }
      return true;
    case SDL_TEXTINPUT:
      dialog.OnText(event.text.text);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      dialog.OnMouseDown(event.button.x, event.button.y, event.button.clicks);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      dialog.OnMouseUp(event.button.x, event.button.y);
      return true;
    case SDL_MOUSEWHEEL: {
      const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
      dialog.OnWheel(flipped ? -event.wheel.y : event.wheel.y);
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) dialog.Cancel();
      return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    case SDL_QUIT:
      dialog.Cancel();
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunModalDialog(SdlWindow& window, Surface& surface, ModalDialog& dialog) {
  const std::vector<ColorRef> underneath = surface.pixels;
  const auto redraw = [&] {
    surface.pixels = underneath;
    dialog.Draw(surface);
    window.Present(surface);
  };
  SDL_StartTextInput();
  redraw();
  while (!dialog.Done()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      LogSdlFailure("SDL_WaitEvent (dialog)");
      dialog.Cancel();
      break;
    }
    bool changed = HandleEvent(event, dialog);
    while (!dialog.Done() && SDL_PollEvent(&event) != 0) changed |= HandleEvent(event, dialog);
    if (!dialog.Done() && changed) redraw();
  }
  SDL_StopTextInput();
  surface.pixels = underneath;
  window.Present(surface);
}

}  // namespace korvel
