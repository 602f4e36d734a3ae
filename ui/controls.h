// One table row per control: what it says, where and how it is drawn, when
// it shows pressed, where it is hit and what a click does. A page paints and
// hit-tests from the same rows, so the two cannot drift apart.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "app/app_context.h"
#include "platform/geometry.h"

namespace korvel {

constexpr int kResetMarkCode = -1;
constexpr ColorRef kLabelTextColor = Rgb(64, 64, 64);

enum class BoxStyle {
  Raised,   // light top and left edges, heavy right and bottom edges
  Heading,  // text only
};

// Which font the label's text uses. Current keeps whatever font the paint
// has selected last (the system font before any label font was selected).
enum class LabelFont { Current, Height10, Height12, Height14 };

struct ControlRow {
  int code = 0;  // label code, or kResetMarkCode for the reset glyph
  std::string_view japanese;
  std::string_view english;
  int x = 0;
  int y = 0;
  int width = 88;
  ColorRef color = kWhite;  // frame colour; for the reset glyph unused
  BoxStyle box = BoxStyle::Raised;
  LabelFont font = LabelFont::Current;
  ColorRef textColor = kLabelTextColor;
  int textOffsetY = 0;  // text drawn at (x + 2, y + textOffsetY)
  bool (*pressed)(const AppState&) = nullptr;
  Rect hit{};  // an empty rectangle means the control is not clickable
  void (*action)(AppContext&) = nullptr;
  int markUnit = 6;     // reset glyph only
  int markVariant = 0;  // reset glyph only
  // Text computed from state (value boxes); overrides the two texts.
  std::string (*textOf)(const AppState&) = nullptr;
};

// Draws one control as the page's label drawer does.
void DrawControl(PaintContext& paint, const ControlRow& row);

// Draws the controls with the given codes, in the order given.
void DrawControls(PaintContext& paint, std::span<const ControlRow> table,
                  std::initializer_list<int> codes);

// Runs the action of the first row, in table order, whose hit rectangle
// strictly contains (x, y). Returns whether one was hit.
bool ClickControls(AppContext& context, std::span<const ControlRow> table, int x, int y);

}  // namespace korvel
