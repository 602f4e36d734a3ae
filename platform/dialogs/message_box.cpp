// Message box layout, input and drawing.
#include "platform/dialogs/message_box.h"

#include <algorithm>

#include "platform/dialogs/dialog_canvas.h"

namespace korvel {
namespace {

// The gap around the body and the buttons, and between the title, body and buttons.
constexpr int kPadding = 18;
constexpr int kIconRadius = 16;
constexpr int kIconGap = 16;
constexpr int kButtonGap = 12;
constexpr int kMinButtonWidth = 96;
constexpr int kMinBoxWidth = 300;

// Always yields at least one line; "a\r\nb\n" gives "a", "b" and an empty third line that still
// takes up height. At npos, end - start wraps to a huge count, which substr cuts to the rest of
// the text.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

MessageBoxModel::MessageBoxModel(FontStore& fonts, std::string_view caption, std::string_view text,
                                 MessageBoxStyle style, int areaWidth, int areaHeight)
    : fonts_(fonts), caption_(caption), lines_(SplitLines(text)), style_(style) {
  // The language picks the Yes/No words; OK is the same in both languages.
  const bool japanese =
      LanguageOf(std::string(caption) + std::string(text)) == DialogLanguage::Japanese;
  if (style_ == MessageBoxStyle::YesNoQuestion) {
    buttons_.push_back({japanese ? "はい" : "Yes", MessageBoxAnswer::Yes, {}});
    buttons_.push_back({japanese ? "いいえ" : "No", MessageBoxAnswer::No, {}});
  } else {
    buttons_.push_back({"OK", MessageBoxAnswer::Ok, {}});
  }
  // Set before any input, so Answer() called before Done() returns what Escape would give.
  answer_ = CancelAnswer();
  // Runs after buttons_ is filled, since Layout sizes and places the buttons.
  Layout(areaWidth, areaHeight);
}

MessageBoxAnswer MessageBoxModel::CancelAnswer() const {
  return style_ == MessageBoxStyle::YesNoQuestion ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

void MessageBoxModel::Layout(int areaWidth, int areaHeight) {
  const int cell = fonts_.CellHeight(kDialogFont);
  lineHeight_ = cell + 4;
  titleHeight_ = cell + 12;
  int textWidth = 0;
  for (const std::string& line : lines_) {
    textWidth = std::max(textWidth, TextWidth(fonts_, kDialogFont, line));
  }
  const int textHeight = lineHeight_ * static_cast<int>(lines_.size());
  const bool icon = style_ == MessageBoxStyle::YesNoQuestion;
  const int iconWidth = icon ? 2 * kIconRadius + kIconGap : 0;

  int buttonWidth = kMinButtonWidth;
  for (const Button& b : buttons_) {
    buttonWidth = std::max(buttonWidth, TextWidth(fonts_, kDialogFont, b.label) + 32);
  }
  const int buttonHeight = cell + 14;
  const int buttonsWidth = ButtonCount() * buttonWidth + (ButtonCount() - 1) * kButtonGap;

  int width =
      std::max({kMinBoxWidth, iconWidth + textWidth + 2 * kPadding, buttonsWidth + 2 * kPadding,
                TextWidth(fonts_, kDialogFont, caption_) + 2 * kPadding});
  // Capped at the area less 20 pixels but never below 300, so a 280-wide area still gets a
  // 300-wide box, pinned at left 0.
  width = std::min(width, std::max(areaWidth - 20, kMinBoxWidth));
  // The icon needs 32 pixels, so a single 20-pixel text line beside it is centred 6 pixels down.
  const int bodyHeight = std::max(textHeight, icon ? 2 * kIconRadius : 0);
  const int height = titleHeight_ + kPadding + bodyHeight + kPadding + buttonHeight + kPadding;

  const int left = std::max(0, (areaWidth - width) / 2);
  const int top = std::max(0, (areaHeight - height) / 2);
  frame_ = {left, top, left + width, top + height};

  const int bodyTop = top + titleHeight_ + kPadding;
  iconCentreX_ = left + kPadding + kIconRadius;
  iconCentreY_ = bodyTop + bodyHeight / 2;
  // Text and icon share a column centred in the box when the box is wider.
  const int contentWidth = iconWidth + textWidth;
  // A 400-wide box with 200 pixels of text plus the 48-pixel icon starts the column at left + 76;
  // narrower boxes never start it before the padding.
  const int contentLeft = left + std::max(kPadding, (width - contentWidth) / 2);
  if (icon) iconCentreX_ = contentLeft + kIconRadius;
  textLeft_ = contentLeft + iconWidth;
  textTop_ = bodyTop + (bodyHeight - textHeight) / 2;

  // The buttons sit on the bottom padding and are centred as a group.
  const int buttonTop = frame_.bottom - kPadding - buttonHeight;
  int buttonLeft = left + (width - buttonsWidth) / 2;
  for (Button& b : buttons_) {
    b.area = {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight};
    buttonLeft += buttonWidth + kButtonGap;
  }
}

// done_ makes every input handler return early, so the first answer sticks.
void MessageBoxModel::Choose(MessageBoxAnswer answer) {
  answer_ = answer;
  done_ = true;
}

int MessageBoxModel::ButtonAt(int x, int y) const {
  for (int i = 0; i < ButtonCount(); ++i) {
    if (Inside(buttons_[i].area, x, y)) return i;
  }
  return -1;
}

void MessageBoxModel::OnKey(DialogKey key) {
  if (done_) return;
  switch (key) {
    case DialogKey::Enter:
      Choose(buttons_[focus_].answer);
      break;
    case DialogKey::Escape:
      Choose(CancelAnswer());
      break;
    case DialogKey::Left:
    case DialogKey::ShiftTab:
      // Adding ButtonCount() - 1 instead of subtracting 1 keeps the result non-negative, so focus
      // wraps from the first button to the last; with one button it stays at 0.
      focus_ = (focus_ + ButtonCount() - 1) % ButtonCount();
      break;
    case DialogKey::Right:
    case DialogKey::Tab:
      focus_ = (focus_ + 1) % ButtonCount();
      break;
    default:
      break;
  }
}

void MessageBoxModel::OnText(std::string_view utf8) {
  // Only a single byte counts, so pasting "yes" answers nothing.
  if (done_ || style_ != MessageBoxStyle::YesNoQuestion || utf8.size() != 1) return;
  if (utf8 == "y" || utf8 == "Y") Choose(MessageBoxAnswer::Yes);
  if (utf8 == "n" || utf8 == "N") Choose(MessageBoxAnswer::No);
}

void MessageBoxModel::OnMouseDown(int x, int y, int) {
  if (done_) return;
  // This is -1 when the press misses every button; a press on a button also moves the focus to it.
  pressed_ = ButtonAt(x, y);
  if (pressed_ >= 0) focus_ = pressed_;
}

void MessageBoxModel::OnMouseUp(int x, int y) {
  if (done_) return;
  const int released = ButtonAt(x, y);
  // A release elsewhere drops the press without answering, and pressed_ is cleared either way.
  if (released >= 0 && released == pressed_) Choose(buttons_[released].answer);
  pressed_ = -1;
}

void MessageBoxModel::Cancel() {
  // Does nothing once answered, so a close after the answer keeps that answer.
  if (!done_) Choose(CancelAnswer());
}

void MessageBoxModel::Draw(Surface& surface) {
  DialogCanvas canvas(surface, fonts_);
  canvas.DrawPanel(frame_, titleHeight_, caption_);
  if (style_ == MessageBoxStyle::YesNoQuestion) {
    canvas.DrawQuestionIcon(iconCentreX_, iconCentreY_, kIconRadius);
  }
  // Lines are cut at the right padding, and each is centred in its line height, 2 pixels down with
  // the cell+4 height.
  const int textRoom = frame_.right - kPadding - textLeft_;
  int y = textTop_ + (lineHeight_ - fonts_.CellHeight(kDialogFont)) / 2;
  for (const std::string& line : lines_) {
    canvas.DrawText(textLeft_, y, FitText(fonts_, kDialogFont, line, textRoom),
                    dialog_colors::kText);
    y += lineHeight_;
  }
  for (int i = 0; i < ButtonCount(); ++i) {
    canvas.DrawButton(buttons_[i].area, buttons_[i].label, i == focus_, i == pressed_);
  }
}

}  // namespace korvel
