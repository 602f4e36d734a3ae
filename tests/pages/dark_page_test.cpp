// The Dark page through the application: clicks on every control, the change
// on screen in only and plus modes, the stop on keep, the reset mark, the
// combined type that looks inactive, and its labels in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr int kDarkTabX = 670;
constexpr int kTabY = 16;

struct Spot {
  int x, y;
};
constexpr Spot kResetMark{20, 35};
constexpr Spot kPlus{60, 64};
constexpr Spot kOnly{20, 64};
constexpr Spot kLevel3{75, 117};
constexpr Spot kDarken1Box{40, 221};
constexpr Spot kBrighten1Box{40, 351};
constexpr Spot kCombinedBox{40, 611};
constexpr Spot kKeep{40, 666};
constexpr Spot kShown{200, 150};  // a pixel of the picture on screen

struct DarkPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  // A grey 32 picture, shown and captured on the Top page, then the Dark tab.
  DarkPageFixture() {
    const std::string path = (folder / "grey.bmp").string();
    WriteBmp(path, 320, 240, [](int, int) { return Rgb(32, 32, 32); });
    session.Start(path);
    session.Click(kDarkTabX, kTabY);
  }
  void Click(Spot s) { session.Click(s.x, s.y); }
  // A press sets the values; only the release repaints.
  void Press(Spot s) { session.host.Deliver({MessageKind::LeftButtonDown, s.x, s.y}); }
  int Shown() { return RedOf(session.Pixel(kShown.x, kShown.y)); }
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
  EXPECT_EQ(session.Shared().TransformActive, 1);
}

TEST_F(DarkPageFixture, GreyTypesOtherThanTheCombinedOneDoNothing) {
  const Spot grey[] = {{40, 174}, {40, 195}, {40, 325}, {40, 455}, {40, 481},
                       {40, 507}, {40, 533}, {40, 559}, {40, 585}};
  for (const Spot& s : grey) Press(s);
  EXPECT_EQ(Dark().DarkType, kDarkNoType);
  EXPECT_EQ(session.Shared().TransformActive, 0);
}

TEST_F(DarkPageFixture, OnlyModeChangesTheSourceOncePerPaint) {
  Click(kDarken1Box);  // level II: 32 loses 15
  EXPECT_EQ(Shown(), 17);
  session.Expose();
  EXPECT_EQ(Shown(), 17);
  Click(kCombinedBox);  // level II at L = 32: gains 15
  EXPECT_EQ(Shown(), 47);
}

TEST_F(DarkPageFixture, PlusModeClimbsUntilKeptAndSettles) {
  Click(kLevel3);
  Click(kPlus);
  Click(kBrighten1Box);
  EXPECT_EQ(Shown(), 63);
  session.Expose();
  EXPECT_EQ(Shown(), 86);
  Click(kKeep);  // kept as shown, without one more change
  EXPECT_EQ(Shown(), 86);
  EXPECT_EQ(session.Shared().TransformActive, 0);
  std::ifstream in("KEEP9.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  EXPECT_EQ(file[54 + (static_cast<std::size_t>(kCanvasHeight - 1 - 100) * kCanvasWidth + 80) * 3],
            86);
  Click(kBrighten1Box);
  EXPECT_EQ(Shown(), 93);
  session.Expose();
  EXPECT_EQ(Shown(), 95);
  session.Expose();
  EXPECT_EQ(Shown(), 95);  // the gain now truncates to 0
}

TEST_F(DarkPageFixture, ResetMarkRestoresTheSourceAtOnce) {
  Click(kPlus);
  Click(kBrighten1Box);
  session.Expose();
  Press(kResetMark);
  EXPECT_EQ(session.app.Planes().work.red[(kCanvasHeight - 1 - 100) * kCanvasWidth + 100], 32);
  session.host.Deliver({MessageKind::LeftButtonUp, kResetMark.x, kResetMark.y});
  EXPECT_EQ(Shown(), 32);
  EXPECT_EQ(Dark().DarkPlus, kDarkOnly);
  EXPECT_EQ(Dark().DarkType, kDarkNoType);
  EXPECT_EQ(session.Shared().TransformActive, 0);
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
