// The nested event loop of modal dialogs and the translation of SDL events
// into dialog input.
#include "platform/sdl/sdl_modal.h"

#include <optional>
#include <vector>

#include "platform/sdl/sdl_scale.h"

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

// Takes the queued rest of the closing press out of the queue; every other
// event goes back in its old order.
void TakeQueuedRest(ClosingInputRest& rest) {
  if (!rest.Pending()) return;
  SDL_PumpEvents();
  std::vector<SDL_Event> kept;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (!rest.Swallow(event)) kept.push_back(event);
  }
  for (SDL_Event& back : kept) {
    if (SDL_PeepEvents(&back, 1, SDL_ADDEVENT, 0, 0) != 1) LogSdlFailure("SDL_PeepEvents (add)");
  }
}

// Feeds one event to the dialog; true when the dialog must be drawn again.
// The window's scale turns its pixels into the dialog's coordinates.
bool HandleEvent(const SDL_Event& event, const SdlWindow& window, ModalDialog& dialog) {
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
      dialog.OnMouseDown(window.ToClient(event.button.x), window.ToClient(event.button.y),
                         event.button.clicks);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      dialog.OnMouseUp(window.ToClient(event.button.x), window.ToClient(event.button.y));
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

void ClosingInputRest::Follow(const SDL_Event& closing) {
  if (closing.type == SDL_MOUSEBUTTONDOWN) {
    button_ = closing.button.button;
    key_ = SDL_SCANCODE_UNKNOWN;
  } else if (closing.type == SDL_KEYDOWN) {
    button_ = 0;
    key_ = closing.key.keysym.scancode;
  }
}

bool ClosingInputRest::Swallow(const SDL_Event& event) {
  if (button_ != 0 && event.type == SDL_MOUSEBUTTONUP && event.button.button == button_) {
    button_ = 0;
    return true;
  }
  if (key_ == SDL_SCANCODE_UNKNOWN) return false;
  if (event.type == SDL_KEYDOWN && event.key.repeat != 0 && event.key.keysym.scancode == key_) {
    return true;
  }
  if (event.type == SDL_KEYUP && event.key.keysym.scancode == key_) {
    key_ = SDL_SCANCODE_UNKNOWN;
    return true;
  }
  return false;
}

void ClosingInputRest::ForgetIfReleased() {
  // Called once the queue holds no more of the rest: a button or key that is
  // up by now was released where this window heard nothing of it.
  if (button_ != 0 && (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(button_)) == 0) {
    button_ = 0;
  }
  if (key_ != SDL_SCANCODE_UNKNOWN && SDL_GetKeyboardState(nullptr)[key_] == 0) {
    key_ = SDL_SCANCODE_UNKNOWN;
  }
}

void RunModalDialog(SdlWindow& window, Surface& surface, ModalDialog& dialog,
                    ClosingInputRest& rest) {
  const std::vector<ColorRef> underneath = surface.pixels;
  const auto redraw = [&] {
    surface.pixels = underneath;
    dialog.Draw(surface);
    window.Present(surface);
  };
  // The text a scale key also produces ("+", "=" or "-") comes as the next
  // event; it is the window's command, not a character for the dialog.
  bool scaleKeyText = false;
  // The rest of an earlier dialog's closing press is not this dialog's input.
  const auto take = [&](const SDL_Event& event) {
    if (rest.Swallow(event)) return false;
    const bool textOfScaleKey = scaleKeyText && event.type == SDL_TEXTINPUT;
    scaleKeyText = false;
    if (textOfScaleKey) return false;
    // A change of scale shows the dialog as it stands, only larger or smaller.
    if (HandleScaleKey(event, window, surface)) {
      scaleKeyText = true;
      return false;
    }
    const bool changed = HandleEvent(event, window, dialog);
    if (dialog.Done()) rest.Follow(event);
    return changed;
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
    bool changed = take(event);
    while (!dialog.Done() && SDL_PollEvent(&event) != 0) changed |= take(event);
    if (!dialog.Done() && changed) redraw();
  }
  SDL_StopTextInput();
  TakeQueuedRest(rest);
  rest.ForgetIfReleased();
  surface.pixels = underneath;
  window.Present(surface);
}

}  // namespace korvel
