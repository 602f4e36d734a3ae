// A modal question or notice drawn over the client area: caption, lines of
// text, an optional question mark, and OK or Yes/No buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/modal_dialog.h"
#include "platform/font_store.h"
#include "platform/geometry.h"
#include "platform/window_host.h"

namespace korvel {

// Keys: Enter presses the focused button (the first one, Yes or OK, to begin
// with); Escape answers No, or OK in a box without a No; Left, Right and Tab
// move the focus; typing y or n answers a Yes/No box directly.
// Mouse: a button counts when pressed and released on it.
class MessageBoxModel final : public ModalDialog {
 public:
  // The box is centred on an area of areaWidth x areaHeight.
  MessageBoxModel(FontStore& fonts, std::string_view caption, std::string_view text,
                  MessageBoxStyle style, int areaWidth, int areaHeight);

  void OnKey(DialogKey key) override;
  void OnText(std::string_view utf8) override;
  void OnMouseDown(int x, int y, int clicks) override;
  void OnMouseUp(int x, int y) override;
  void OnWheel(int) override {}
  void Cancel() override;
  bool Done() const override { return done_; }
  void Draw(Surface& surface) override;

  // The answer once Done(); the cancel answer before.
  MessageBoxAnswer Answer() const { return answer_; }
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  const Rect& ButtonRect(int index) const { return buttons_[index].area; }
  const std::string& ButtonLabel(int index) const { return buttons_[index].label; }
  int FocusedButton() const { return focus_; }
  const Rect& Frame() const { return frame_; }

 private:
  struct Button {
    std::string label;
    MessageBoxAnswer answer;
    Rect area;
  };

  void Layout(int areaWidth, int areaHeight);
  void Choose(MessageBoxAnswer answer);
  int ButtonAt(int x, int y) const;
  MessageBoxAnswer CancelAnswer() const;

  FontStore& fonts_;
  std::string caption_;
  std::vector<std::string> lines_;
  MessageBoxStyle style_;
  std::vector<Button> buttons_;
  int focus_ = 0;
  int pressed_ = -1;
  bool done_ = false;
  MessageBoxAnswer answer_;

  Rect frame_;
  int titleHeight_ = 0;
  int lineHeight_ = 0;
  int textLeft_ = 0;
  int textTop_ = 0;
  int iconCentreX_ = 0;
  int iconCentreY_ = 0;
};

}  // namespace korvel
