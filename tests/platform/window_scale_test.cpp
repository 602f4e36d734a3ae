// The choice of the window's scale factor: who wins, what is rounded down,
// what the screen allows, and the steps of the keys.
#include "platform/window_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace korvel {
namespace {

// ParseScaleFactor accepts exactly the texts "1", "2" and "3". It rejects spaces on either side,
// decimals, words, zero, anything above 3 and a number too large for an int. Each error message
// must repeat the rejected text inside double quotes.
TEST(ParseScaleFactor, TakesOnlyTheFactorsThereAre) {
  for (const char* text : {"1", "2", "3"}) {
    const Result<int> parsed = ParseScaleFactor(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed.value(), std::stoi(text));
  }
  for (const char* text : {"", "0", "4", "-1", "2.0", " 2", "2 ", "two", "99999999999"}) {
    const Result<int> parsed = ParseScaleFactor(text);
    ASSERT_FALSE(parsed) << '"' << text << '"';
    EXPECT_NE(parsed.error().find(std::string("\"") + text + "\""), std::string::npos)
        << parsed.error();
  }
}

// The LargestScaleFitting cases below imply that factor f fits when the screen is at least 1084·f
// wide and 801·f high. This 3840 x 2160 screen therefore allows 2, since 3 would need 2403 rows.
constexpr ScreenArea kFourK{3840, 2160};
// 2200 / 1084 gives 2 and 1700 / 801 gives 2, so this screen caps the factor at 2.
constexpr ScreenArea kTestScreen{2200, 1700};
// Too small for even a factor of 1 window, yet the limit never drops below 1.
constexpr ScreenArea kLaptop{1366, 768};
// Room for a factor of 7 across and 5 down, so only the ceiling of 3 limits it.
constexpr ScreenArea kHuge{7680, 4320};

// Each case holds a label, the sources given, the factor expected and how many notes the choice
// must carry.
struct ChoiceCase {
  const char* what;
  ScaleSources sources;
  int factor;
  int notes;
};

// The order of precedence is the command line, KORVEL_SCALE, the remembered factor, GDK_SCALE,
// QT_SCALE_FACTOR, the display density, and finally 1. The first two are taken as asked; every
// later source is clamped to 1..3 and to the screen. A bad KORVEL_SCALE or remembered factor adds
// a note, while an unreadable GDK_SCALE is skipped without one. Density divides by 96 and rounds
// down, so 300 dpi gives 3, which 4K then cuts to 2.
TEST(ChooseScale, TakesTheStrongestUsableSource) {
  const ChoiceCase cases[] = {
      {"nothing known", {}, 1, 0},
      {"the command line beats everything",
       {.commandLine = 3, .korvelScale = "2", .remembered = "1", .gdkScale = "2"},
       3,
       0},
      {"the command line is taken as asked, even beyond the screen",
       {.commandLine = 3, .screen = kLaptop},
       3,
       0},
      {"KORVEL_SCALE beats the remembered factor", {.korvelScale = "2", .remembered = "3"}, 2, 0},
      {"KORVEL_SCALE is taken as asked", {.korvelScale = "3", .screen = kLaptop}, 3, 0},
      {"an empty KORVEL_SCALE is no value", {.korvelScale = "", .remembered = "2"}, 2, 0},
      {"a bad KORVEL_SCALE is noted and passed over",
       {.korvelScale = "5", .remembered = "2"},
       2,
       1},
      {"the remembered factor beats the desktop", {.remembered = "1", .gdkScale = "2"}, 1, 0},
      {"the remembered factor stays within the screen",
       {.remembered = "3", .screen = kTestScreen},
       2,
       0},
      {"a bad remembered factor is noted and passed over",
       {.remembered = "x", .gdkScale = "2"},
       2,
       1},
      {"GDK_SCALE beats QT_SCALE_FACTOR and the density",
       {.gdkScale = "2", .qtScaleFactor = "3", .displayDpi = 300},
       2,
       0},
      {"an unreadable GDK_SCALE leaves QT_SCALE_FACTOR",
       {.gdkScale = "abc", .qtScaleFactor = "2.75"},
       2,
       0},
      {"a fractional desktop scale rounds down", {.qtScaleFactor = "1.5"}, 1, 0},
      {"a desktop scale below one is one", {.qtScaleFactor = "0.5"}, 1, 0},
      {"a desktop scale beyond three is three", {.gdkScale = "8", .screen = kHuge}, 3, 0},
      {"a desktop scale stays within the screen", {.gdkScale = "2", .screen = kLaptop}, 1, 0},
      {"192 dpi is twice 96", {.displayDpi = 192}, 2, 0},
      {"just under 192 dpi rounds down", {.displayDpi = 191.9}, 1, 0},
      {"a dense display beyond what the screen allows",
       {.displayDpi = 300, .screen = kFourK},
       2,
       0},
      {"an unknown density is ignored", {.displayDpi = 0}, 1, 0},
      {"a nonsense density is ignored", {.displayDpi = std::nan("")}, 1, 0},
  };
  for (const ChoiceCase& c : cases) {
    const ScaleChoice choice = ChooseScale(c.sources);
    EXPECT_EQ(choice.factor, c.factor) << c.what;
    EXPECT_EQ(static_cast<int>(choice.notes.size()), c.notes) << c.what;
  }
}

// The note must name the source and quote the rejected text, here "9" for KORVEL_SCALE.
TEST(ChooseScale, ANoteNamesWhatWasPassedOver) {
  const ScaleChoice choice = ChooseScale({.korvelScale = "9"});
  ASSERT_EQ(choice.notes.size(), 1u);
  EXPECT_NE(choice.notes[0].find("KORVEL_SCALE"), std::string::npos) << choice.notes[0];
  EXPECT_NE(choice.notes[0].find("\"9\""), std::string::npos) << choice.notes[0];
}

// 2168 x 1602 is exactly twice 1084 x 801, so one pixel less in either direction drops the factor
// to 1. 3252 x 2403 is exactly three times that size.
TEST(LargestScaleFitting, CountsWholeWindowsAcrossAndDown) {
  struct Case {
    ScreenArea screen;
    int factor;
  };
  const Case cases[] = {
      {{2200, 1700}, 2}, {{2168, 1602}, 2}, {{2167, 1602}, 1}, {{2168, 1601}, 1},
      {{3252, 2403}, 3}, {kFourK, 2},       {kHuge, 3},        {{800, 600}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargestScaleFitting(c.screen), c.factor) << c.screen.width << "x" << c.screen.height;
  }
}

// A step up never goes above 3 or above the screen's limit, but it also never lowers a factor that
// already exceeds the screen: 3 up on the laptop stays 3. A step down subtracts one, floored at 1,
// so 3 down on the laptop gives 2, not the laptop's limit of 1.
TEST(StepScale, StaysWithinTheFactorsAndTheScreen) {
  struct Case {
    int current;
    int step;
    std::optional<ScreenArea> screen;
    int next;
  };
  const Case cases[] = {
      {1, +1, std::nullopt, 2}, {2, +1, std::nullopt, 3}, {3, +1, std::nullopt, 3},
      {3, -1, std::nullopt, 2}, {1, -1, std::nullopt, 1}, {1, +1, kTestScreen, 2},
      {2, +1, kTestScreen, 2},  {3, -1, kLaptop, 2},      {3, +1, kLaptop, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepScale(c.current, c.step, c.screen), c.next)
        << c.current << (c.step > 0 ? " up" : " down");
  }
}

}  // namespace
}  // namespace korvel
