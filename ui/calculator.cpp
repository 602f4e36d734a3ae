// Calculator keys, paint step and keypad.
#include "ui/calculator.h"

#include <string>

namespace korvel {
namespace {

constexpr ColorRef kLabelKeyColor = Rgb(200, 200, 40);
constexpr ColorRef kClearKeyColor = Rgb(220, 200, 200);
constexpr ColorRef kDigitKeyColor = Rgb(220, 220, 220);
constexpr ColorRef kPlusKeyColor = Rgb(200, 220, 200);
constexpr ColorRef kMinusKeyColor = Rgb(200, 200, 220);

// The digit keys' columns: where they are drawn and where they are hit.
constexpr std::array<int, 3> kColumnX{8, 38, 68};
// Only the left and right edges are read here; KeypadKeys supplies each row's top and bottom.
constexpr std::array<Rect, 3> kColumnHit{Rect{8, 0, 34, 0}, Rect{36, 0, 62, 0}, Rect{64, 0, 92, 0}};
constexpr std::array<std::array<std::string_view, 3>, 3> kDigitTexts{
    {{"７", "８", "９"}, {"４", "５", "６"}, {"１", "２", "３"}}};
constexpr std::array<std::array<int, 3>, 3> kDigitValues{{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}};

// Any digit cancels a clear that is still waiting, but a digit is ignored while an operation is
// pending. After 1, 2, 3, 4 the entry is 1234. A fifth digit resets the entry, the digit count and
// the amount to 0, so the next digit starts a new entry.
void AppendDigit(Calculator& calc, int digit) {
  calc.ClearRequest = PendingClear::None;
  if (calc.CalcOperation != PendingOperation::None) return;
  ++calc.CalcDigits;
  if (calc.CalcDigits <= kCalcMaxDigits) {
    calc.CalcEntry = calc.CalcEntry * 10 + digit;
    return;
  }
  calc.CalcEntry = 0;
  calc.CalcDigits = 0;
  calc.CalcAmount = 0;
}

// Runs once an operation or an all clear has landed on a box. Its ClampPending makes the paint
// step run the page's clamps afterwards.
void EndOperation(Calculator& calc) {
  calc.CalcAmount = 0;
  calc.CalcOperation = PendingOperation::None;
  calc.CalcEntry = 0;
  calc.CalcDigits = 0;
  calc.ClampPending = true;
}

KeypadKey Key(CalcKey key, std::string_view text, int x, int y, int width, ColorRef color,
              Rect hit) {
  return {key, text, text, {x, y, width, color}, hit};
}

}  // namespace

bool PressCalculatorKey(Calculator& calc, CalcKey key) {
  switch (key) {
    case CalcKey::Label:
      calc.CalculatorLit = !calc.CalculatorLit;
      // The label returns its new lit state, so only lighting the calculator asks for the help
      // comment. Every other key asks each time.
      return calc.CalculatorLit;
    case CalcKey::AllClear:
      calc.ClearRequest = PendingClear::All;
      return true;
    case CalcKey::ClearEntry:
      calc.ClearRequest = PendingClear::Entry;
      return true;
    case CalcKey::Add:
      calc.CalcOperation = PendingOperation::Add;
      return true;
    case CalcKey::Subtract:
      calc.CalcOperation = PendingOperation::Subtract;
      return true;
    default:
      // This relies on Digit0..Digit9 being the enumerators 0..9, so the cast yields the digit
      // itself.
      AppendDigit(calc, static_cast<int>(key));
      return true;
  }
}

CalcPaintOutcome ApplyCalculator(Calculator& calc, std::span<const CalcTarget> boxes) {
  CalcPaintOutcome outcome;
  const bool pending = calc.CalcOperation != PendingOperation::None;
  // The entry is cleared, but ClearRequest stays set until a digit cancels it or an all clear
  // reaches a selected box.
  if (!pending && calc.ClearRequest != PendingClear::None) {
    calc.CalcEntry = 0;
    calc.CalcDigits = 0;
  }
  if (!pending && calc.CalcDigits >= 1 && calc.CalcDigits <= kCalcMaxDigits) {
    outcome.shownEntry = calc.CalcEntry;
    outcome.shownDigits = calc.CalcDigits;
  }
  // The amount is taken from the entry at each paint while an operation waits. For example, entry
  // 25 with Subtract gives -25.
  if (calc.CalcOperation == PendingOperation::Add) calc.CalcAmount = calc.CalcEntry;
  if (calc.CalcOperation == PendingOperation::Subtract) calc.CalcAmount = -calc.CalcEntry;

  // EndOperation sets the operation to None, so only the first selected box in table order
  // changes. If no box is selected, the operation keeps waiting for a later paint.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (calc.CalcOperation == PendingOperation::None || !boxes[i].selected) continue;
    *boxes[i].value += calc.CalcAmount;
    EndOperation(calc);
    outcome.changedBox = static_cast<int>(i);
  }
  // Because ClearRequest becomes None, only the first selected box is zeroed. Without a selected
  // box, the all clear stays pending.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (calc.ClearRequest != PendingClear::All || !boxes[i].selected) continue;
    *boxes[i].value = 0;
    calc.ClearRequest = PendingClear::None;
    EndOperation(calc);
    outcome.zeroedBox = static_cast<int>(i);
  }
  return outcome;
}

bool TakeClampPending(Calculator& calc) {
  // Reading the flag also clears it, so one change runs the clamps once.
  const bool due = calc.ClampPending;
  calc.ClampPending = false;
  return due;
}

std::array<KeypadKey, kKeypadKeys> KeypadKeys(const KeypadLayout& l) {
  std::array<KeypadKey, kKeypadKeys> keys;
  std::size_t n = 0;
  // The label's hit rectangle starts at labelHitLeft rather than at the drawn x of 8, and ends at
  // 50. The 1 + 1 + 9 + 1 + 1 + 3 entries fill all sixteen slots.
  keys[n++] = {CalcKey::Label,
               "電卓",
               "cal",
               {8, l.labelY, 42, kLabelKeyColor},
               Rect{l.labelHitLeft, l.labelY, 50, l.labelY + kLabelBoxHeight}};
  keys[n++] = Key(CalcKey::AllClear, "ＡＣ", 56, l.labelY, 36, kClearKeyColor,
                  Rect{56, l.labelY, 92, l.labelY + kLabelBoxHeight});
  for (std::size_t row = 0; row < 3; ++row) {
    const int y = l.digitRowY[row];
    for (std::size_t col = 0; col < 3; ++col) {
      const Rect column = kColumnHit[col];
      keys[n++] = Key(DigitKey(kDigitValues[row][col]), kDigitTexts[row][col], kColumnX[col], y, 26,
                      kDigitKeyColor, Rect{column.left, y, column.right, y + kLabelBoxHeight});
    }
  }
  const int zy = l.zeroRowY;
  keys[n++] =
      Key(CalcKey::Digit0, "０", 8, zy, 26, kDigitKeyColor, Rect{8, zy, 34, zy + kLabelBoxHeight});
  // The entry display has no key and an empty hit rectangle, so KeypadKeyAt never returns it.
  keys[n++] = {std::nullopt, "    ", "    ", {38, zy, 56, kDigitKeyColor}, Rect{}};
  const int oy = l.operatorRowY;
  keys[n++] = Key(CalcKey::Add, l.plusText, 8, oy, 24, kPlusKeyColor,
                  Rect{8, oy, 32, oy + kLabelBoxHeight});
  keys[n++] = Key(CalcKey::Subtract, l.minusText, 38, oy, 24, kMinusKeyColor,
                  Rect{38, oy, 62, oy + kLabelBoxHeight});
  keys[n++] = Key(CalcKey::ClearEntry, "Ｃ", 68, oy, 24, kClearKeyColor,
                  Rect{68, oy, 92, oy + kLabelBoxHeight});
  return keys;
}

std::optional<CalcKey> KeypadKeyAt(const KeypadLayout& layout, int x, int y) {
  // The key table is rebuilt on each call, and the first key that strictly contains the point
  // wins.
  for (const KeypadKey& key : KeypadKeys(layout)) {
    if (key.key && key.hit.ContainsStrict(x, y)) return key.key;
  }
  return std::nullopt;
}

void DrawKeypad(Painter& painter, const KeypadLayout& layout, const Calculator& calc,
                bool english) {
  for (const KeypadKey& key : KeypadKeys(layout)) {
    const bool lit = key.key == CalcKey::Label && layout.labelShowsLit && calc.CalculatorLit;
    DrawLabelBox(painter, key.box, english ? key.english : key.japanese,
                 lit ? LabelLook::Pressed : LabelLook::Raised);
  }
}

void DrawCalculatorEntry(Painter& painter, const KeypadLayout& layout,
                         const CalcPaintOutcome& outcome) {
  if (!outcome.shownEntry) return;
  // Right-aligns the entry by shifting it 10 px left per extra digit. For example, three digits
  // with entryX 80 start at 60.
  const int x = layout.entryX - 10 * (outcome.shownDigits - 1);
  painter.TextOut(x, layout.entryY, std::to_string(*outcome.shownEntry));
}

}  // namespace korvel
