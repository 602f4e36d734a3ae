// The Dyeing page through the application: clicks on every control, the tint
// on screen in only and plus modes, the stop on keep or save, the reset mark,
// the snapshot taken on entry, and its labels in both languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/colour_page_fixture.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

using Spot = Point;
constexpr Spot kResetMark{20, 35};
constexpr Spot kOnly{20, 64};
constexpr Spot kPlus{60, 64};
constexpr Spot kDeDye{60, 117};
constexpr Spot kRed{40, 403};
constexpr Spot kKeep{40, 666};
constexpr Spot kSave{40, 692};

// A grey 100 picture, shown and captured on the Top page, then the Dyeing tab.
struct DyeingPageFixture : ColourPageFixture<kPageDyeing, 100> {
  DyeingPageState& Dyeing() { return session.State().dyeing; }
};

TEST_F(DyeingPageFixture, EntryStartsWithTheTintOffAndTheDefaults) {
  EXPECT_EQ(session.Shared().PageId, kPageDyeing);
  EXPECT_FALSE(session.Shared().TransformActive);
  EXPECT_EQ(Dyeing().DyePower, 2);
  EXPECT_EQ(Dyeing().DyeBase, kDyeBaseKeep);
  EXPECT_EQ(Shown(), Rgb(100, 100, 100));
}

TEST_F(DyeingPageFixture, EachControlSetsItsValue) {
  const struct {
    const char* what;
    Spot spot;
    int DyeingState::*field;
    int value;
  } cases[] = {
      {"plus", kPlus, &DyeingState::DyePlus, kDyePlus},
      {"only", kOnly, &DyeingState::DyePlus, kDyeOnly},
      {"de-dye", kDeDye, &DyeingState::DyeMode, kDyeRemove},
      {"dye", {20, 117}, &DyeingState::DyeMode, kDyeAdd},
      {"power I", {15, 169}, &DyeingState::DyePower, 1},
      {"power III", {75, 169}, &DyeingState::DyePower, 3},
      {"power II", {45, 169}, &DyeingState::DyePower, 2},
      {"zero", {20, 221}, &DyeingState::DyeBase, kDyeBaseZero},
      {"faint", {60, 221}, &DyeingState::DyeBase, kDyeBaseFaint},
      {"unlabelled box", {60, 247}, &DyeingState::DyeBase, kDyeBaseUnlabelled},
      {"keep", {20, 247}, &DyeingState::DyeBase, kDyeBaseKeep},
      {"dark area", {15, 325}, &DyeingState::DyeArea, kDyeAreaDark},
      {"middle area", {45, 325}, &DyeingState::DyeArea, kDyeAreaMiddle},
      {"light area", {75, 325}, &DyeingState::DyeArea, kDyeAreaLight},
      {"all", {40, 299}, &DyeingState::DyeArea, kDyeAreaAll},
      {"lime", {40, 455}, &DyeingState::DyeColour, kDyeLime},
      {"blue", {40, 507}, &DyeingState::DyeColour, kDyeBlue},
      {"red", kRed, &DyeingState::DyeColour, kDyeRed},
  };
  for (const auto& c : cases) {
    Press(c.spot);
    EXPECT_EQ(Dyeing().*c.field, c.value) << c.what;
  }
  EXPECT_TRUE(session.Shared().TransformActive);
}

TEST_F(DyeingPageFixture, GreyLabelsDoNothing) {
  const Spot grey[] = {{40, 429}, {40, 481}, {40, 533}, {40, 556}, {40, 582}, {70, 377}};
  for (const Spot& s : grey) Press(s);
  EXPECT_EQ(Dyeing().DyeColour, kDyeNoColour);
  EXPECT_FALSE(session.Shared().TransformActive);
  session.Expose();
  EXPECT_EQ(Shown(), Rgb(100, 100, 100));
}

TEST_F(DyeingPageFixture, OnlyModeTintsTheSourceOncePerPaint) {
  Click(kRed);
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));
  session.Expose();
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));
  Click(kDeDye);
  EXPECT_EQ(Shown(), Rgb(85, 100, 100));
}

TEST_F(DyeingPageFixture, PlusModeDeepensAtEveryPaintUntilKept) {
  Click(kPlus);
  Click(kRed);
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));
  session.Expose();
  EXPECT_EQ(Shown(), Rgb(129, 101, 101));
  session.Expose();
  EXPECT_EQ(Shown(), Rgb(143, 102, 102));
  Click(kKeep);  // kept as shown, without one more tint
  EXPECT_EQ(Shown(), Rgb(143, 102, 102));
  EXPECT_FALSE(session.Shared().TransformActive);
  const std::vector<std::uint8_t> file = KeepFile("KEEP8.bmp");
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  const std::size_t at = KeepFileOffsetOf(80, 100);
  EXPECT_EQ(file[at + 2], 143);  // red of canvas pixel (80, 100)
  EXPECT_EQ(file[at + 1], 102);
  session.Expose();
  EXPECT_EQ(Shown(), Rgb(143, 102, 102));
  Click(kRed);  // a colour starts the accumulation again
  EXPECT_EQ(Shown(), Rgb(157, 103, 103));
  Click(kOnly);  // back to the source
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));
}

TEST_F(DyeingPageFixture, SaveInPlusModeStopsTheTintAndWritesThePicture) {
  Click(kPlus);
  Click(kRed);
  session.host.QueueSaveAnswer({folder / "dyed"});
  Click(kSave);
  EXPECT_FALSE(session.Shared().TransformActive);
  EXPECT_FALSE(session.Shared().ColourSaveRequest);
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));
  ASSERT_EQ(std::filesystem::file_size(folder / "dyed.bmp"), 54u + 320 * 240 * 3);
  std::ifstream in(folder / "dyed.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(file[54 + (100 * 320 + 100) * 3 + 2], 115);
}

TEST_F(DyeingPageFixture, ResetMarkRestoresTheSourceAtOnceAndKeepsTheMode) {
  Click(kDeDye);
  Click(kPlus);
  Click(kRed);
  session.Expose();
  Press(kResetMark);
  // Restored by the click itself, before any paint.
  EXPECT_EQ(RedOf(Working(100, 100)), 100);
  session.host.Deliver({MessageKind::LeftButtonUp, kResetMark.x, kResetMark.y});
  EXPECT_EQ(Shown(), Rgb(100, 100, 100));
  EXPECT_EQ(Dyeing().DyeMode, kDyeRemove);
  EXPECT_EQ(Dyeing().DyePlus, kDyeOnly);
  EXPECT_FALSE(session.Shared().TransformActive);
}

TEST_F(DyeingPageFixture, PressedBoxesFollowTheSettings) {
  const ColorRef frame = Rgb(16, 16, 16);
  // A pressed box has a dark frame; a raised one its light top edge in its colour.
  EXPECT_EQ(session.Pixel(20, 54), frame);               // only
  EXPECT_EQ(session.Pixel(60, 54), Rgb(182, 192, 192));  // plus
  EXPECT_EQ(session.Pixel(20, 237), frame);              // keep
  Click({60, 247});  // the unlabelled box: no base box shows pressed
  EXPECT_EQ(session.Pixel(20, 237), Rgb(200, 200, 200));
  EXPECT_EQ(session.Pixel(20, 211), Rgb(220, 220, 100));
  EXPECT_EQ(session.Pixel(60, 211), Rgb(200, 200, 200));
  EXPECT_EQ(session.Pixel(60, 237), kWhite);  // and nothing is drawn there
  Click(kRed);
  EXPECT_EQ(session.Pixel(40, 393), frame);
}

TEST_F(DyeingPageFixture, LabelsInBothLanguages) {
  const Surface& window = session.host.Client();
  // Drawn before any label font is chosen in the paint: the system font.
  EXPECT_TRUE(ShowsText(window, 6, 393, kSystemFont, Rgb(64, 64, 64), "レッド"));
  // The first grey label chooses the label font, which later labels keep.
  EXPECT_TRUE(ShowsText(window, 6, 419, kLabelFont12, Rgb(220, 220, 220), "イエロ―"));
  EXPECT_TRUE(ShowsText(window, 6, 445, kLabelFont12, Rgb(64, 64, 64), "ライム"));
  session.Shared().UiLanguage = Language::English;
  session.Expose();
  EXPECT_TRUE(ShowsText(window, 10, 2, kSystemFont, Rgb(64, 64, 64), "[DYEING]"));
  EXPECT_TRUE(ShowsText(window, 6, 190, kSystemFont, Rgb(64, 64, 64), "[2] Base"));
  // Too wide for its box at 12 pixels: two pixels smaller, on the same line.
  EXPECT_TRUE(ShowsWholeText(window, 6, 548, FontSpec{FaceKind::Label, 10}, Rgb(220, 220, 220),
                             "lightslategray"));
}

// The heading over keep and save is text only, like the other headings: no
// box edge crosses its top row.
TEST_F(DyeingPageFixture, SetHeadingIsDrawnWholeInBothLanguages) {
  ExpectSetHeadingWhole("[6] 保存", "[5] Set");
}

TEST_F(DyeingPageFixture, TitleAsksForTheFilterAndFruitIntroduction) {
  session.Shared().PageCommentRequest = CommentRequest::None;
  Click({40, 12});
  EXPECT_EQ(session.Shared().PageCommentRequest, CommentRequest::FilterOrFruitIntroduction);
}

// Entering from a page that changes the image takes a snapshot of it; from the
// graphs page no snapshot is taken.
TEST_F(DyeingPageFixture, EntrySnapshotsTheImageOfTheDarkPageButNotOfTheGraphs) {
  const Spot kDarkLevel3{75, 117}, kBrightenQuarter2{40, 377};
  session.OpenPage(kPageDark);
  Click(kDarkLevel3);
  Click(kBrightenQuarter2);  // 100 becomes 131
  ASSERT_EQ(Shown(), Rgb(131, 131, 131));
  session.OpenPage(kPageGamon);
  session.OpenPage(kPageDyeing);
  EXPECT_FALSE(session.Shared().TransformActive);  // the Dark change is switched off
  Click(kRed);
  EXPECT_EQ(Shown(), Rgb(115, 100, 100));  // still the source the Top page captured

  // The Dark page starts from this tinted image, and Dyeing then from its result.
  session.OpenPage(kPageDark);
  Click(kDarkLevel3);
  Click(kBrightenQuarter2);
  ASSERT_EQ(Shown(), Rgb(146, 131, 131));
  session.OpenPage(kPageDyeing);
  EXPECT_EQ(Shown(), Rgb(146, 131, 131));
  Click(kRed);
  EXPECT_EQ(Shown(), Rgb(160, 132, 132));
}

}  // namespace
}  // namespace korvel
