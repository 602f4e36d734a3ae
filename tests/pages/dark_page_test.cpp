// The Dark page through the application: clicks on every control, the change
// on screen in only and plus modes, the stop on keep, the reset mark, the
// combined type that looks inactive, and its labels in both languages.
#include <gtest/gtest.h>

#include "tests/support/colour_page_fixture.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

using Spot = Point;
constexpr Spot kResetMark{20, 35};
constexpr Spot kPlus{60, 64};
constexpr Spot kOnly{20, 64};
constexpr Spot kLevel3{75, 117};
constexpr Spot kDarken1Box{40, 221};
constexpr Spot kBrighten1Box{40, 351};
constexpr Spot kCombinedBox{40, 611};
constexpr Spot kKeep{40, 666};

// A grey 32 picture, shown and captured on the Top page, then the Dark tab.
struct DarkPageFixture : ColourPageFixture<kPageDark, 32> {
  int ShownRed() { return RedOf(Shown()); }
  DarkPageState& Dark() { return session.State().dark; }
};

TEST_F(DarkPageFixture, EachControlSetsItsValue) {
  const struct {
    const char* what;
    Spot spot;
    int DarkState::*field;
    int value;
  } cases[] = {
      {"plus", kPlus, &DarkState::DarkPlus, kDarkPlus},
      {"only", kOnly, &DarkState::DarkPlus, kDarkOnly},
      {"level I", {15, 117}, &DarkState::DarkLevel, 1},
      {"level III", kLevel3, &DarkState::DarkLevel, 3},
      {"level II", {45, 117}, &DarkState::DarkLevel, 2},
      {"darken 1", kDarken1Box, &DarkState::DarkType, kDarkenQuarter1},
      {"darken 2", {40, 247}, &DarkState::DarkType, kDarkenQuarter2},
      {"darken 3", {40, 273}, &DarkState::DarkType, kDarkenQuarter3},
      {"darken 4", {40, 299}, &DarkState::DarkType, kDarkenQuarter4},
      {"brighten 1", kBrighten1Box, &DarkState::DarkType, kBrightenQuarter1},
      {"brighten 2", {40, 377}, &DarkState::DarkType, kBrightenQuarter2},
      {"brighten 3", {40, 403}, &DarkState::DarkType, kBrightenQuarter3},
      {"brighten 4", {40, 429}, &DarkState::DarkType, kBrightenQuarter4},
      {"combined", kCombinedBox, &DarkState::DarkType, kBrightenDarkestDarkenLightest},
  };
  for (const auto& c : cases) {
    Press(c.spot);
    EXPECT_EQ(Dark().*c.field, c.value) << c.what;
  }
  EXPECT_TRUE(session.Shared().TransformActive);
}

TEST_F(DarkPageFixture, GreyTypesOtherThanTheCombinedOneDoNothing) {
  const Spot grey[] = {{40, 174}, {40, 195}, {40, 325}, {40, 455}, {40, 481},
                       {40, 507}, {40, 533}, {40, 559}, {40, 585}};
  for (const Spot& s : grey) Press(s);
  EXPECT_EQ(Dark().DarkType, kDarkNoType);
  EXPECT_FALSE(session.Shared().TransformActive);
}

TEST_F(DarkPageFixture, OnlyModeChangesTheSourceOncePerPaint) {
  Click(kDarken1Box);  // level II: 32 loses 15
  EXPECT_EQ(ShownRed(), 17);
  session.Expose();
  EXPECT_EQ(ShownRed(), 17);
  Click(kCombinedBox);  // level II at L = 32: gains 15
  EXPECT_EQ(ShownRed(), 47);
}

TEST_F(DarkPageFixture, PlusModeClimbsUntilKeptAndSettles) {
  Click(kLevel3);
  Click(kPlus);
  Click(kBrighten1Box);
  EXPECT_EQ(ShownRed(), 63);
  session.Expose();
  EXPECT_EQ(ShownRed(), 86);
  Click(kKeep);  // kept as shown, without one more change
  EXPECT_EQ(ShownRed(), 86);
  EXPECT_FALSE(session.Shared().TransformActive);
  const std::vector<std::uint8_t> file = KeepFile("KEEP9.bmp");
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  EXPECT_EQ(file[KeepFileOffsetOf(80, 100)], 86);
  Click(kBrighten1Box);
  EXPECT_EQ(ShownRed(), 93);
  session.Expose();
  EXPECT_EQ(ShownRed(), 95);
  session.Expose();
  EXPECT_EQ(ShownRed(), 95);  // the gain now truncates to 0
}

TEST_F(DarkPageFixture, ResetMarkRestoresTheSourceAtOnce) {
  Click(kPlus);
  Click(kBrighten1Box);
  session.Expose();
  Press(kResetMark);
  EXPECT_EQ(RedOf(Working(100, 100)), 32);
  session.host.Deliver({MessageKind::LeftButtonUp, kResetMark.x, kResetMark.y});
  EXPECT_EQ(ShownRed(), 32);
  EXPECT_EQ(Dark().DarkPlus, kDarkOnly);
  EXPECT_EQ(Dark().DarkType, kDarkNoType);
  EXPECT_FALSE(session.Shared().TransformActive);
}

TEST_F(DarkPageFixture, CombinedTypeIsNeverDrawnPressed) {
  const ColorRef frame = Rgb(16, 16, 16);
  Click(kDarken1Box);
  EXPECT_EQ(session.Pixel(40, 211), frame);
  Click(kCombinedBox);
  EXPECT_EQ(session.Pixel(40, 211), Rgb(192, 192, 192));
  EXPECT_EQ(session.Pixel(40, 601), Rgb(220, 220, 220));
  EXPECT_EQ(session.Pixel(40, 107), frame);  // level II, the default
}

// The heading over keep and save is text only, like the other headings: no
// box edge crosses its top row.
TEST_F(DarkPageFixture, SetHeadingIsDrawnWholeInBothLanguages) {
  ExpectSetHeadingWhole("[3] 保存", "[3] Set");
}

TEST_F(DarkPageFixture, LabelsInBothLanguages) {
  const Surface& window = session.host.Client();
  EXPECT_TRUE(ShowsText(window, 6, 164, kSystemFont, Rgb(64, 64, 64), "0 ←→ 255", 86));
  // The first grey label chooses the label font, which later labels keep.
  EXPECT_TRUE(ShowsText(window, 6, 185, kLabelFont12, Rgb(220, 220, 220), " ■■■■"));
  EXPECT_TRUE(ShowsText(window, 6, 211, kLabelFont12, Rgb(64, 64, 64), " ■　　　"));
  EXPECT_TRUE(ShowsText(window, 6, 656, kLabelFont12, Rgb(64, 64, 64), "決定 KEEP9", 86));
  session.Shared().UiLanguage = Language::English;
  session.Expose();
  EXPECT_TRUE(ShowsText(window, 10, 2, kSystemFont, Rgb(64, 64, 64), "[DARK]"));
  EXPECT_TRUE(ShowsText(window, 6, 164, kSystemFont, Rgb(64, 64, 64), " 0 ←→ 255", 86));
  EXPECT_TRUE(ShowsText(window, 6, 656, kLabelFont12, Rgb(64, 64, 64), "KEEP9"));
}

}  // namespace
}  // namespace korvel
