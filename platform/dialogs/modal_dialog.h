// The input a modal dialog understands and the contract every dialog model
// keeps, so a window backend can run any of them in its own nested loop.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace korvel {

enum class DialogKey {
  Enter,
  Escape,
  Tab,
  ShiftTab,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Backspace,
};

// Which words a dialog uses for its own buttons and labels: those of the
// text it was asked to show, so a Japanese question gets Japanese buttons.
enum class DialogLanguage { Japanese, English };

// Japanese as soon as the text holds anything beyond ASCII.
constexpr DialogLanguage LanguageOf(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return DialogLanguage::Japanese;
  }
  return DialogLanguage::English;
}

class ModalDialog {
 public:
  virtual ~ModalDialog() = default;

  virtual void OnKey(DialogKey key) = 0;
  // Typed or pasted UTF-8 text; control characters are dropped.
  virtual void OnText(std::string_view utf8) = 0;
  // Client coordinates; clicks is 2 for the second press of a double click.
  virtual void OnMouseDown(int x, int y, int clicks) = 0;
  virtual void OnMouseUp(int x, int y) = 0;
  // Positive steps scroll towards the top.
  virtual void OnWheel(int steps) = 0;
  // The window was asked to close: end the dialog as its cancel would.
  virtual void Cancel() = 0;
  virtual bool Done() const = 0;

  // Draws the dialog over whatever the surface already shows.
  virtual void Draw(Surface& surface) = 0;
};

}  // namespace korvel
