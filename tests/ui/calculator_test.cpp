// The calculator: key sequences against two value boxes over several paints,
// and the keypad's keys, hit rectangles and drawing.
#include "ui/calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

// A page with two value boxes that start at 10 and 20, driven by a script:
// "0".."9", "+", "-", "C", "AC" press keys; "sel0", "sel1" select a box,
// "none" deselects; "paint" runs the paint step.
struct CalcPage {
  // The state under test; only the key presses in Run and the paint step in Paint change it.
  Calculator calc;
  // The two boxes' values, which CalculatorPaintStep writes through the pointers Paint hands it.
  std::array<int, 2> values{10, 20};
  // -1 selects no box; 0 or 1 marks that box's target as selected at the next Paint.
  int selected = -1;
  // Counts calls of the callback given to CalculatorPaintStep; each sequence states how many it
  // expects.
  int clamps = 0;
  CalcPaintOutcome last;

  // Targets are rebuilt from `selected` on every call, so a "sel" step after a key takes effect
  // only at the next "paint".
  void Paint() {
    const std::array<CalcTarget, 2> boxes{
        {{selected == 0, &values[0]}, {selected == 1, &values[1]}}};
    last = CalculatorPaintStep(calc, boxes, [this] { ++clamps; });
  }

  // Steps run in script order; any step that is not a named word must be a single digit character.
  void Run(const std::vector<std::string_view>& script) {
    for (std::string_view step : script) {
      if (step == "paint") {
        Paint();
      } else if (step == "sel0") {
        selected = 0;
      } else if (step == "sel1") {
        selected = 1;
      } else if (step == "none") {
        selected = -1;
      } else if (step == "+") {
        PressCalculatorKey(calc, CalcKey::Add);
      } else if (step == "-") {
        PressCalculatorKey(calc, CalcKey::Subtract);
      } else if (step == "C") {
        PressCalculatorKey(calc, CalcKey::ClearEntry);
      } else if (step == "AC") {
        PressCalculatorKey(calc, CalcKey::AllClear);
      } else {
        // In this void function the assertion returns from Run, so the rest of the script is
        // skipped.
        ASSERT_EQ(step.size(), 1u) << step;
        // The character's offset from '0' gives the digit, e.g. "7" gives 7.
        PressCalculatorKey(calc, DigitKey(step[0] - '0'));
      }
    }
  }
};

struct SequenceCase {
  std::string name;
  std::vector<std::string_view> script;
  std::array<int, 2> values;
  // std::nullopt means the last paint shows no entry.
  std::optional<int> shown;    // what the last paint displays
  PendingOperation operation;  // what stays pending
  int clamps;
};

class CalculatorSequence : public ::testing::TestWithParam<SequenceCase> {};

// Checks the boxes, the last displayed entry, the operation still pending and the clamp count, and
// that no clamp is left pending after any script.
TEST_P(CalculatorSequence, EndsWithTheseValues) {
  const SequenceCase& c = GetParam();
  CalcPage page;
  page.Run(c.script);
  EXPECT_EQ(page.values, c.values);
  EXPECT_EQ(page.last.shownEntry, c.shown);
  EXPECT_EQ(page.calc.CalcOperation, c.operation);
  EXPECT_EQ(page.clamps, c.clamps);
  EXPECT_FALSE(page.calc.ClampPending);
}

// Worked examples: sel1, 3, 0, + gives 20 + 30 = 50 in box 1; sel0, 2, 5, - gives 10 - 25 = -15;
// 6, +, -, sel0 subtracts, giving 4. In ClearEntryLeavesPendingOperation the 12 entered before +
// survives C, so box 0 ends at 22. Each applied change counts one clamp.
const SequenceCase kSequences[] = {
    {"RepaintsShowTheSameEntry",
     {"1", "2", "paint", "paint", "paint"},
     {10, 20},
     12,
     PendingOperation::None,
     0},
    {"FourDigitsAreKept", {"9", "8", "7", "6", "paint"}, {10, 20}, 9876, PendingOperation::None, 0},
    {"FifthDigitDiscardsTheEntry",
     {"1", "2", "3", "4", "5", "paint"},
     {10, 20},
     std::nullopt,
     PendingOperation::None,
     0},
    {"DigitAfterDiscardStartsAgain",
     {"1", "2", "3", "4", "5", "7", "paint"},
     {10, 20},
     7,
     PendingOperation::None,
     0},
    {"AddToSelectedBox",
     {"sel1", "3", "0", "+", "paint"},
     {10, 50},
     std::nullopt,
     PendingOperation::None,
     1},
    {"SubtractFromSelectedBox",
     {"sel0", "2", "5", "-", "paint"},
     {-15, 20},
     std::nullopt,
     PendingOperation::None,
     1},
    {"PendingOperationWaitsForASelection",
     {"5", "+", "paint", "paint", "sel0", "paint"},
     {15, 20},
     std::nullopt,
     PendingOperation::None,
     1},
    {"DigitsWhileAnOperationIsPendingAreLost",
     {"5", "+", "7", "7", "paint", "sel1", "paint"},
     {10, 25},
     std::nullopt,
     PendingOperation::None,
     1},
    {"WithoutSelectionNothingChanges",
     {"5", "+", "paint"},
     {10, 20},
     std::nullopt,
     PendingOperation::Add,
     0},
    {"AllClearWaitsForASelection",
     {"AC", "paint", "sel1", "paint"},
     {10, 0},
     std::nullopt,
     PendingOperation::None,
     1},
    {"DigitCancelsWaitingAllClear",
     {"AC", "paint", "4", "sel1", "paint"},
     {10, 20},
     4,
     PendingOperation::None,
     0},
    {"AddThenAllClearZeroes",
     {"sel0", "9", "+", "AC", "paint"},
     {0, 20},
     std::nullopt,
     PendingOperation::None,
     1},
    {"ClearEntryEmptiesTheDisplay",
     {"1", "2", "C", "paint"},
     {10, 20},
     std::nullopt,
     PendingOperation::None,
     0},
    {"ClearEntryLeavesPendingOperation",
     {"1", "2", "+", "C", "paint", "sel0", "paint"},
     {22, 20},
     std::nullopt,
     PendingOperation::None,
     1},
    {"ClearedEntryAddsNothing",
     {"sel0", "1", "2", "C", "paint", "+", "paint"},
     {10, 20},
     std::nullopt,
     PendingOperation::None,
     1},
    {"SecondOperationKeyReplacesTheFirst",
     {"6", "+", "-", "sel0", "paint"},
     {4, 20},
     std::nullopt,
     PendingOperation::None,
     1},
};

// Test names come from each case's name field, which gtest requires to be letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, CalculatorSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return info.param.name; });

// One paint both applies the pending add to box 1 and zeroes it, then resets the clear request,
// entry and digit count.
TEST(CalculatorPaintStep, ReportsWhichBoxChangedAndWhichWasZeroed) {
  CalcPage page;
  page.Run({"sel1", "9", "+", "AC", "paint"});
  EXPECT_EQ(page.last.changedBox, 1);
  EXPECT_EQ(page.last.zeroedBox, 1);
  EXPECT_EQ(page.calc.ClearRequest, PendingClear::None);
  EXPECT_EQ(page.calc.CalcEntry, 0);
  EXPECT_EQ(page.calc.CalcDigits, 0);
}

// Each of these presses returns true; the label's press returns the new lit state, so a second
// press turns it off and returns false.
TEST(CalculatorKeys, EveryKeyButTheLabelAsksForTheCalculatorComment) {
  Calculator calc;
  for (CalcKey key : {CalcKey::Digit0, CalcKey::Digit9, CalcKey::Add, CalcKey::Subtract,
                      CalcKey::ClearEntry, CalcKey::AllClear}) {
    EXPECT_TRUE(PressCalculatorKey(calc, key)) << static_cast<int>(key);
  }
  // The label asks for it only when it lights up.
  EXPECT_TRUE(PressCalculatorKey(calc, CalcKey::Label));
  EXPECT_TRUE(calc.CalculatorLit);
  EXPECT_FALSE(PressCalculatorKey(calc, CalcKey::Label));
  EXPECT_FALSE(calc.CalculatorLit);
}

// With an operation pending the digit is not entered, yet it still cancels the all-clear request.
TEST(CalculatorKeys, DigitIgnoredWhilePendingStillCancelsAClear) {
  Calculator calc;
  PressCalculatorKey(calc, CalcKey::Add);
  PressCalculatorKey(calc, CalcKey::AllClear);
  PressCalculatorKey(calc, CalcKey::Digit3);
  EXPECT_EQ(calc.ClearRequest, PendingClear::None);
  EXPECT_EQ(calc.CalcDigits, 0);
  EXPECT_EQ(calc.CalcEntry, 0);
}

// Rows lower than the filter page's, a label hit reaching x 4, and a label that is not drawn lit.
constexpr KeypadLayout kContourLikeKeypad{.labelY = 523,
                                          .labelHitLeft = 4,
                                          .digitRowY = {549, 569, 589},
                                          .zeroRowY = 609,
                                          .operatorRowY = 629,
                                          .labelShowsLit = false,
                                          .entryX = 74,
                                          .entryY = 609};

// A point and the key it must hit, or std::nullopt for a miss.
struct KeyHit {
  int x;
  int y;
  std::optional<CalcKey> key;
};

// Points a pixel outside a key must miss: x 8 beside the label hit at 9, x 35 and 63 in the gaps
// around the 8, y 551 between the 7 and 4 rows.
TEST(Keypad, FilterHitRectangles) {
  const KeyHit hits[] = {
      {9, 515, CalcKey::Label},     {8, 515, std::nullopt},         {49, 506, CalcKey::Label},
      {50, 515, std::nullopt},      {57, 515, CalcKey::AllClear},   {91, 524, CalcKey::AllClear},
      {9, 532, CalcKey::Digit7},    {37, 540, CalcKey::Digit8},     {35, 540, std::nullopt},
      {63, 540, std::nullopt},      {65, 550, CalcKey::Digit9},     {20, 560, CalcKey::Digit4},
      {50, 576, CalcKey::Digit5},   {80, 560, CalcKey::Digit6},     {20, 590, CalcKey::Digit1},
      {50, 590, CalcKey::Digit2},   {80, 590, CalcKey::Digit3},     {20, 620, CalcKey::Digit0},
      {50, 620, std::nullopt},      {20, 645, CalcKey::Add},        {32, 645, std::nullopt},
      {50, 645, CalcKey::Subtract}, {80, 645, CalcKey::ClearEntry}, {80, 655, std::nullopt},
      {20, 551, std::nullopt},
  };
  for (const KeyHit& h : hits) {
    EXPECT_EQ(KeypadKeyAt(kFilterKeypad, h.x, h.y), h.key) << h.x << "," << h.y;
  }
}

// The same points read against both layouts; x 5 hits the label here because labelHitLeft is 4.
TEST(Keypad, OtherPagesMoveTheRowsAndWidenTheLabelHit) {
  EXPECT_EQ(KeypadKeyAt(kContourLikeKeypad, 5, 530), CalcKey::Label);
  EXPECT_EQ(KeypadKeyAt(kFilterKeypad, 5, 515), std::nullopt);
  EXPECT_EQ(KeypadKeyAt(kContourLikeKeypad, 20, 569), std::nullopt);  // between rows
  // Inside the second digit row, which starts at 569.
  EXPECT_EQ(KeypadKeyAt(kContourLikeKeypad, 20, 580), CalcKey::Digit4);
  EXPECT_EQ(KeypadKeyAt(kContourLikeKeypad, 80, 640), CalcKey::ClearEntry);
}

// KeypadKeys lists keys in drawing order: label, AC, the digits from 7 down to 0, the entry
// display without a key, then the operators and Ｃ at index 15.
TEST(Keypad, KeysInDrawingOrderWithTheirLabels) {
  const auto keys = KeypadKeys(kFilterKeypad);
  EXPECT_EQ(keys[0].japanese, "電卓");
  EXPECT_EQ(keys[0].english, "cal");
  EXPECT_EQ(keys[1].japanese, "ＡＣ");
  EXPECT_EQ(keys[2].japanese, "７");
  EXPECT_EQ(keys[11].japanese, "０");
  EXPECT_FALSE(keys[12].key.has_value());  // the entry display
  EXPECT_EQ(keys[12].japanese, "    ");
  EXPECT_EQ(keys[13].english, " ＋");
  EXPECT_EQ(keys[15].japanese, "Ｃ");
  EXPECT_EQ(keys[15].box.x, 68);
  EXPECT_EQ(keys[15].box.y, 635);
}

// Every draw in a test goes onto the same surface, so each later draw paints over the earlier
// ones.
struct KeypadDrawing : ::testing::Test {
  Surface surface{100, 680};
  Painter painter{surface, testing::SharedFonts()};
  Calculator calc;
};

// The label's top edge: its frame colour raised, the dark frame when lit.
TEST_F(KeypadDrawing, LabelPressedOnlyWhileLitAndWhereThePageAllows) {
  constexpr ColorRef kLabelFrame = Rgb(200, 200, 40);
  constexpr ColorRef kPressed = Rgb(16, 16, 16);
  DrawKeypad(painter, kFilterKeypad, calc, false);
  EXPECT_EQ(surface.At(30, 505), kLabelFrame);
  calc.CalculatorLit = true;
  DrawKeypad(painter, kFilterKeypad, calc, false);
  // Lit on the filter page, the label's top edge takes the dark frame.
  EXPECT_EQ(surface.At(30, 505), kPressed);
  EXPECT_EQ(surface.At(20, 531), Rgb(220, 220, 220));  // the digit keys stay raised
  // This layout's labelShowsLit is false, so its top edge at labelY 523 keeps the frame colour
  // even though the calculator is lit.
  DrawKeypad(painter, kContourLikeKeypad, calc, false);
  EXPECT_EQ(surface.At(30, 523), kLabelFrame);
}

// A three-digit entry must match, pixel for pixel, "123" drawn at (60, 609) by a fresh painter
// with its default font and colour.
TEST_F(KeypadDrawing, EntryMovesLeftWithEachDigit) {
  CalcPaintOutcome outcome;
  outcome.shownEntry = 123;
  outcome.shownDigits = 3;
  DrawCalculatorEntry(painter, kFilterKeypad, outcome);
  Surface expected{100, 680};
  Painter direct{expected, testing::SharedFonts()};
  direct.TextOut(60, 609, "123");
  EXPECT_EQ(surface.pixels, expected.pixels);
}

// A default outcome shows no entry, so the surface must stay identical to a fresh one.
TEST_F(KeypadDrawing, NoEntryDrawsNothing) {
  DrawCalculatorEntry(painter, kFilterKeypad, CalcPaintOutcome{});
  EXPECT_EQ(surface.pixels, Surface(100, 680).pixels);
}

}  // namespace
}  // namespace korvel
