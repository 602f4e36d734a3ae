// The on-screen calculator that the value-box pages share: its state, what
// each key does, the paint step that applies an entry to the selected value
// box, and the keypad's geometry and drawing.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "ui/label_box.h"

namespace korvel {

constexpr int kCalcMaxDigits = 4;

// The operation key pressed last, applied to the selected box at the next paint.
enum class PendingOperation { None, Add, Subtract };
// The clear key pressed last: the entry is cleared at the next paint, and
// "all clear" also zeroes the selected box.
enum class PendingClear { None, Entry, All };

// One calculator for the whole program: the entry survives page changes, and
// no page reset touches it except for CalculatorLit.
struct Calculator {
  int CalcEntry = 0;   // the number being typed, 0..9999
  int CalcDigits = 0;  // digits in CalcEntry, 0..4
  PendingOperation CalcOperation = PendingOperation::None;
  int CalcAmount = 0;  // the signed amount of the pending operation
  PendingClear ClearRequest = PendingClear::None;
  bool ClampPending = false;   // a value was changed; the page's clamps are due
  bool CalculatorLit = false;  // the calculator label is drawn pressed
};

enum class CalcKey {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  AllClear,
  Add,
  Subtract,
  ClearEntry,
  Label,
};

constexpr CalcKey DigitKey(int d) {
  return static_cast<CalcKey>(d);
}

// What one click on a key does. The digit is appended here, in the click, so
// a key press extends the entry once however often the window repaints.
// Returns whether the click asks for the calculator's help comment.
bool PressCalculatorKey(Calculator& calc, CalcKey key);

// One value box as the paint step sees it, in the page's fixed order.
struct CalcTarget {
  bool selected = false;
  int* value = nullptr;
};

struct CalcPaintOutcome {
  // The entry to show in the display (nothing while an operation is
  // pending or no digit is typed) and how many digits it has.
  std::optional<int> shownEntry;
  int shownDigits = 0;
  int changedBox = -1;  // index of the box the pending operation went to
  int zeroedBox = -1;   // index of the box that "all clear" set to 0
};

// The state changes of a paint: clears the entry on a waiting clear key,
// applies a pending operation and then a pending "all clear" to the selected
// box. Runs the page's clamps afterwards through TakeClampPending.
CalcPaintOutcome ApplyCalculator(Calculator& calc, std::span<const CalcTarget> boxes);

// Whether the page's clamps are due; clears the flag.
bool TakeClampPending(Calculator& calc);

// The whole paint step: ApplyCalculator, then the page's clamp routine when
// a value changed.
template <class Clamp>
CalcPaintOutcome CalculatorPaintStep(Calculator& calc, std::span<const CalcTarget> boxes,
                                     Clamp&& clamp) {
  const CalcPaintOutcome outcome = ApplyCalculator(calc, boxes);
  if (TakeClampPending(calc)) clamp();
  return outcome;
}

// Where a page puts its keypad. The columns are the same on every page; the
// rows, the label's hit edge and the entry's anchor differ.
struct KeypadLayout {
  int labelY = 505;
  int labelHitLeft = 8;
  std::array<int, 3> digitRowY{531, 557, 583};  // rows 7-8-9, 4-5-6, 1-2-3
  int zeroRowY = 609;                           // the 0 key and the entry display
  int operatorRowY = 635;
  std::string_view plusText = " ＋";
  std::string_view minusText = " －";
  bool labelShowsLit = true;  // whether the label is ever drawn pressed
  int entryX = 80;            // where a one-digit entry is written
  int entryY = 609;
};

constexpr KeypadLayout kFilterKeypad{};

struct KeypadKey {
  std::optional<CalcKey> key;  // nothing for the entry display
  std::string_view japanese;
  std::string_view english;
  LabelBox box;
  Rect hit{};  // empty for the entry display
};

constexpr int kKeypadKeys = 16;

// The sixteen keys in drawing order: label, all clear, 7..9, 4..6, 1..3, 0,
// the entry display, plus, minus, clear entry.
std::array<KeypadKey, kKeypadKeys> KeypadKeys(const KeypadLayout& layout);

// The keys' hit rectangles all lie within this one.
constexpr Rect KeypadArea(const KeypadLayout& layout) {
  constexpr int kRightEdge = 92;
  return {layout.labelHitLeft, layout.labelY, kRightEdge, layout.operatorRowY + kLabelBoxHeight};
}

std::optional<CalcKey> KeypadKeyAt(const KeypadLayout& layout, int x, int y);

// The keys in the font the paint has current; the last key leaves the text
// colour at the label grey, which the entry display then uses.
void DrawKeypad(Painter& painter, const KeypadLayout& layout, const Calculator& calc, bool english);

// The typed number, each digit moving it 10 px to the left, in the current
// font and text colour.
void DrawCalculatorEntry(Painter& painter, const KeypadLayout& layout,
                         const CalcPaintOutcome& outcome);

}  // namespace korvel
