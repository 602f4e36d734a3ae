// Drawing helpers shared by the dialogs: filled boxes, text laid over any
// background, buttons and small icons, straight onto the client surface.
#pragma once

#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/font_store.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace korvel {

// The dialogs' palette: a light body under a dark-blue title strip.
namespace dialog_colors {
constexpr ColorRef kBody = Rgb(246, 246, 246);
constexpr ColorRef kBorder = Rgb(80, 80, 80);
constexpr ColorRef kShadow = Rgb(150, 150, 150);
constexpr ColorRef kTitleStrip = Rgb(40, 76, 128);
constexpr ColorRef kTitleText = Rgb(255, 255, 255);
constexpr ColorRef kText = Rgb(0, 0, 0);
constexpr ColorRef kFaintText = Rgb(90, 90, 90);
constexpr ColorRef kErrorText = Rgb(190, 0, 0);
constexpr ColorRef kField = Rgb(255, 255, 255);
constexpr ColorRef kFieldBorder = Rgb(130, 130, 130);
constexpr ColorRef kButtonFace = Rgb(226, 226, 226);
constexpr ColorRef kButtonPressed = Rgb(196, 196, 196);
constexpr ColorRef kFocus = Rgb(0, 102, 204);
constexpr ColorRef kSelection = Rgb(204, 224, 248);
constexpr ColorRef kQuestionIcon = Rgb(30, 110, 200);
constexpr ColorRef kFolderIcon = Rgb(232, 188, 64);
}  // namespace dialog_colors

// The face every dialog text uses.
constexpr FontSpec kDialogFont{FaceKind::System, 16};

// Half-open containment (left <= x < right), the rule for dialog hit areas;
// the application's own controls use the strict rule of Rect instead.
constexpr bool Inside(const Rect& r, int x, int y) {
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}
constexpr int WidthOf(const Rect& r) {
  return r.right - r.left;
}
constexpr int HeightOf(const Rect& r) {
  return r.bottom - r.top;
}

// Removes the last whole code point (what Backspace deletes).
void EraseLastCodePoint(std::string& utf8);

int TextWidth(FontStore& fonts, const FontSpec& font, std::string_view utf8);
// The text cut at the end with an ellipsis so that it fits maxWidth.
std::string FitText(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth);
// The text cut at the start with an ellipsis (a long folder path keeps its end).
std::string FitTail(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth);

class DialogCanvas {
 public:
  DialogCanvas(Surface& surface, FontStore& fonts) : surface_(surface), fonts_(fonts) {}

  void FillRect(const Rect& r, ColorRef color);
  void FrameRect(const Rect& r, ColorRef color, int thickness = 1);
  // Text with (x, y) the top-left of its cell; only the glyphs' coverage is
  // blended, so the background shows through.
  void DrawText(int x, int y, std::string_view utf8, ColorRef color,
                const FontSpec& font = kDialogFont);
  void DrawTextCentred(const Rect& r, std::string_view utf8, ColorRef color,
                       const FontSpec& font = kDialogFont);

  // A framed panel with a drop shadow and a title strip of the given height.
  void DrawPanel(const Rect& frame, int titleHeight, std::string_view caption);
  void DrawButton(const Rect& r, std::string_view label, bool focused, bool pressed);
  void DrawQuestionIcon(int centreX, int centreY, int radius);
  void DrawFolderIcon(int x, int y);
  void DrawFileIcon(int x, int y);

  FontStore& Fonts() { return fonts_; }

 private:
  void Blend(int x, int y, ColorRef color, int coverage);
  void FillCircle(int centreX, int centreY, int radius, ColorRef color);

  Surface& surface_;
  FontStore& fonts_;
};

}  // namespace korvel
