// The shared widgets as rows of a page's table: the diamond switches and the
// calculator's keypad. Each row draws and hits through the widget's one
// layout, so the two cannot disagree.
#pragma once

#include <optional>

#include "ui/calculator.h"
#include "ui/control_rows.h"
#include "ui/diamond_switch.h"

namespace korvel {

// What a diamond half does: direction -1 for the lowering half, +1 for the
// raising one.
template <class PageState>
using StepAction = void (*)(PageContext&, PageState&, int direction);

namespace widget_rows {

template <class PageState, const DiamondSwitch& Diamond>
void DrawLeftRight(PagePaint& paint, PageState&) {
  DrawLeftRightSwitch(paint.painter, Diamond);
}

template <class PageState, const DiamondSwitch& Diamond, StepAction<PageState> Step>
bool ClickLeftRight(PageContext& context, PageState& page, int x, int y) {
  const int direction = LeftRightDirectionAt(Diamond, x, y);
  if (direction == 0) return false;
  Step(context, page, direction);
  return true;
}

template <class PageState, const DiamondSwitch& Diamond>
void DrawUpDown(PagePaint& paint, PageState&) {
  DrawUpDownSwitch(paint.painter, Diamond);
}

template <class PageState, const DiamondSwitch& Diamond, StepAction<PageState> Step>
bool ClickUpDown(PageContext& context, PageState& page, int x, int y) {
  const int direction = UpDownDirectionAt(Diamond, x, y);
  if (direction == 0) return false;
  Step(context, page, direction);
  return true;
}

template <class PageState, const KeypadLayout& Layout>
void DrawKeys(PagePaint& paint, PageState&) {
  DrawKeypad(paint.painter, Layout, paint.shared.calculator, paint.language() == Language::English);
}

template <class PageState, const KeypadLayout& Layout>
bool ClickKeys(PageContext& context, PageState&, int x, int y) {
  const std::optional<CalcKey> key = KeypadKeyAt(Layout, x, y);
  if (!key) return false;
  if (PressCalculatorKey(context.shared.calculator, *key)) {
    context.shared.PageCommentRequest = CommentRequest::Calculator;
  }
  return true;
}

}  // namespace widget_rows

// A left/right diamond: the left half lowers, the right half raises.
template <class PageState, const DiamondSwitch& Diamond, StepAction<PageState> Step>
constexpr ControlRow<PageState> LeftRightDiamondRow() {
  return Rows<PageState>::Widget(widget_rows::DrawLeftRight<PageState, Diamond>, Diamond.Area(),
                                 widget_rows::ClickLeftRight<PageState, Diamond, Step>);
}

// An up/down diamond: the upper half raises, the lower half lowers.
template <class PageState, const DiamondSwitch& Diamond, StepAction<PageState> Step>
constexpr ControlRow<PageState> UpDownDiamondRow() {
  return Rows<PageState>::Widget(widget_rows::DrawUpDown<PageState, Diamond>, Diamond.Area(),
                                 widget_rows::ClickUpDown<PageState, Diamond, Step>);
}

// A diamond that is only drawn (the Filter page's step label has one).
template <class PageState, const DiamondSwitch& Diamond>
constexpr ControlRow<PageState> LeftRightGlyphRow() {
  return Rows<PageState>::Widget(widget_rows::DrawLeftRight<PageState, Diamond>);
}

// The keypad of the shared calculator, in the font the paint has current. A
// key that asks for the calculator's comment asks the page's paint for it.
template <class PageState, const KeypadLayout& Layout>
constexpr ControlRow<PageState> KeypadRow() {
  return Rows<PageState>::Widget(widget_rows::DrawKeys<PageState, Layout>, KeypadArea(Layout),
                                 widget_rows::ClickKeys<PageState, Layout>);
}

}  // namespace korvel
