// The Filter page through the application: transforms re-rendered from the
// snapshot at every paint, the calculator by clicks, the power fold, the
// reset marks, "get image" and "set KEEP1", re-entry, and the channel
// statistics that the K.eye page's Both variant reads afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "image/bmp_files.h"
#include "image/plane_view.h"
#include "pages/filter/color_power.h"
#include "pages/filter/light_core.h"
#include "pages/keye/korvel_eye.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"
#include "ui/help_texts.h"

namespace korvel {
namespace {

using namespace korvel::testing;

bool SameCanvas(const PlaneSet& a, const PlaneSet& b) {
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kCanvasPixels; ++i) {
      if (a.Channel(c)[i] != b.Channel(c)[i]) return false;
    }
  }
  return true;
}

struct FilterPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  FilterPageFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 320, 240);
    session.Start(path);
    session.OpenPage(kPageFilter);
  }
  const FilterPageState& Filter() { return session.State().filter; }
  const PlaneSet& Work() { return session.app.Planes().work; }
  const PlaneSet& Saved() { return session.app.Planes().saved; }
  // The snapshot, for computing what the page should show.
  std::unique_ptr<PlaneSet> Source() { return std::make_unique<PlaneSet>(Saved()); }
  // Keys of the keypad by their digit.
  void Type(std::initializer_list<int> digits) {
    constexpr int kColumnX[] = {20, 50, 80};
    for (int d : digits) {
      if (d == 0) {
        session.Click(20, 620);
      } else {
        session.Click(kColumnX[(d - 1) % 3], 590 - 26 * ((d - 1) / 3));
      }
    }
  }
};

TEST_F(FilterPageFixture, EntryShowsTheSnapshotWithDefaults) {
  EXPECT_EQ(session.Shared().PageId, kPageFilter);
  EXPECT_EQ(Filter().CoreStart, 0);
  EXPECT_EQ(Filter().CoreEnd, 255);
  EXPECT_EQ(Filter().StepValue, 8);
  EXPECT_TRUE(SameCanvas(Work(), Saved()));
}

TEST_F(FilterPageFixture, LightCoreDiamondShowsTheCoredSnapshotAtOnce) {
  auto expected = Source();
  LightCore(ViewOf(*expected), 8, 255);
  session.Click(15, 117);  // start + step
  EXPECT_EQ(Filter().CoreStart, 8);
  EXPECT_EQ(session.Shared().LightCoreMode, CoreMode::On);
  EXPECT_TRUE(SameCanvas(Work(), *expected));
  session.Expose();  // a repaint starts from the snapshot again: no accumulation
  EXPECT_TRUE(SameCanvas(Work(), *expected));
}

TEST_F(FilterPageFixture, ColourPowerWorksOnTheLightCoredImage) {
  auto expected = Source();
  LightCore(ViewOf(*expected), 8, 255);
  ColorPower(ViewOf(*expected), {400, 400, 400});
  session.Click(15, 117);
  session.Click(70, 457);  // quick 400
  EXPECT_TRUE(Filter().ColorPowerOn);
  EXPECT_EQ(Filter().Power, 400);
  EXPECT_TRUE(SameCanvas(Work(), *expected));
}

TEST_F(FilterPageFixture, CalculatorEntryOnTheStartBoxIsClamped) {
  session.Click(20, 143);                              // start box
  EXPECT_EQ(session.Pixel(30, 505), Rgb(16, 16, 16));  // the calculator label lit
  EXPECT_EQ(session.Pixel(34, 143), Rgb(16, 16, 16));  // the start box pressed
  Type({3, 0, 0});
  EXPECT_EQ(session.Shared().calculator.CalcEntry, 300);
  EXPECT_EQ(session.Shared().PageCommentRequest,
            CommentRequest::None);  // the calculator comment was drawn
  session.Click(20, 645);           // plus
  EXPECT_EQ(Filter().CoreStart, 254);
  EXPECT_EQ(Filter().CoreEnd, 255);
  EXPECT_EQ(session.Shared().calculator.CalcEntry, 0);
}

TEST_F(FilterPageFixture, PendingPlusWaitsForTheNextSelectedBox) {
  Type({5});
  session.Click(20, 645);  // plus, no box selected
  Type({7});               // lost
  EXPECT_EQ(Filter().CoreStart, 0);
  session.Click(20, 143);
  EXPECT_EQ(Filter().CoreStart, 5);
}

TEST_F(FilterPageFixture, AllClearOnThePowerBoxRaisesItToOneAndDeselects) {
  session.Click(50, 215);  // power box
  session.Click(70, 515);  // all clear
  EXPECT_EQ(Filter().Power, 1);
  EXPECT_FALSE(Filter().PowerBoxSelected);
}

TEST_F(FilterPageFixture, PerColourPowersFoldIntoThePowerShown) {
  session.Click(97, 306);          // red, lower bar: 990
  session.Click(3, 322);           // green, upper bar: 1
  session.Click(3, 348);           // blue, upper bar: 1
  EXPECT_EQ(Filter().Power, 100);  // folded only while the power is on
  session.Click(50, 377);          // action
  EXPECT_EQ(Filter().Power, 296);
  auto expected = Source();
  ColorPower(ViewOf(*expected), {990, 1, 1});
  EXPECT_TRUE(SameCanvas(Work(), *expected));
}

TEST_F(FilterPageFixture, ResetMarksFullAndModeOnly) {
  session.Click(15, 117);
  session.Click(70, 457);
  session.Click(70, 35);  // mode reset
  EXPECT_FALSE(Filter().ColorPowerOn);
  EXPECT_EQ(session.Shared().LightCoreMode, CoreMode::Idle);
  EXPECT_EQ(Filter().CoreStart, 8);
  EXPECT_EQ(Filter().Power, 400);
  EXPECT_TRUE(SameCanvas(Work(), Saved()));
  session.Click(20, 35);  // full reset
  EXPECT_EQ(Filter().CoreStart, 0);
  EXPECT_EQ(Filter().Power, 100);
}

TEST_F(FilterPageFixture, ReenteringRestoresDefaultsButKeepsTheCalculatorEntry) {
  session.Click(20, 143);
  Type({4, 0});
  session.Click(20, 645);
  Type({1, 2});
  EXPECT_EQ(Filter().CoreStart, 40);
  session.OpenPage(kPageTop);
  session.OpenPage(kPageFilter);
  EXPECT_EQ(Filter().CoreStart, 0);
  EXPECT_EQ(Filter().LightCoreMode, CoreMode::Idle);
  EXPECT_FALSE(session.Shared().calculator.CalculatorLit);
  EXPECT_EQ(session.Shared().calculator.CalcEntry, 12);
}

TEST_F(FilterPageFixture, GetImageMakesTheNewPictureTheSource) {
  const std::string other = (folder / "other.bmp").string();
  WriteBmp(other, 160, 120, [](int, int) { return Rgb(10, 200, 30); });
  session.host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(other)});
  session.Click(50, 65);
  EXPECT_TRUE(std::filesystem::exists(folder / "KEEP1.bmp"));
  EXPECT_FALSE(Filter().OpenKeepMarker);
  const int top = (kCanvasHeight - 1) * kCanvasWidth;  // the canvas's top-left pixel
  EXPECT_EQ(Saved().red[top], 10);
  EXPECT_EQ(Saved().green[top], 200);
  EXPECT_EQ(Saved().blue[top], 30);
}

TEST_F(FilterPageFixture, UnreadableKeepSlotSaysSoAndKeepsTheSource) {
  std::filesystem::create_directory(folder / "KEEP1.bmp");  // neither writable nor readable
  auto before = Source();
  const std::string other = (folder / "other.bmp").string();
  WriteBmp(other, 160, 120, [](int, int) { return Rgb(10, 200, 30); });
  session.host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(other)});
  session.Click(50, 65);
  EXPECT_NE(session.log.str().find(std::string(kReadFailedCaption)), std::string::npos);
  EXPECT_TRUE(SameCanvas(Saved(), *before));
  EXPECT_FALSE(Filter().OpenKeepMarker);
}

TEST_F(FilterPageFixture, SetKeepOneWritesTheShownResult) {
  session.Click(70, 457);
  session.Click(50, 489);
  std::ifstream in(folder / "KEEP1.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  const auto& canvas = session.app.CanvasBitmap().bytes;
  EXPECT_TRUE(std::equal(canvas.begin(), canvas.end(), file.begin() + 54));
  EXPECT_FALSE(session.Shared().ColourKeepRequest);
}

TEST_F(FilterPageFixture, TypedEntryShowsRightAlignedAndSurvivesARepaint) {
  Type({1, 2});
  session.Expose();
  EXPECT_TRUE(ShowsText(session.host.Client(), 70, 609, kSystemFont, Rgb(64, 64, 64), "12"));
  Type({3, 4, 5});  // a fifth digit: nothing shows until the next one
  EXPECT_EQ(session.Shared().calculator.CalcDigits, 0);
  int inked = 0;
  for (int y = 612; y < 626; ++y) {
    for (int x = 42; x < 90; ++x) inked += session.Pixel(x, y) != kWhite;
  }
  EXPECT_EQ(inked, 0);
}

// Each topic has a comment per language: the light-core heading shows 24 in
// Japanese and 25 in English, in the comment's colour under the image.
TEST(FilterPageLanguages, LightCoreCommentFollowsTheLanguage) {
  struct Case {
    bool english;
    int comment;
  };
  for (const Case c : {Case{false, 24}, Case{true, 25}}) {
    TempFolder folder;
    AppSession session;
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 64, 64);
    session.Start(path);
    if (c.english) session.Click(50, 550);  // the Top page's language button
    session.OpenPage(kPageFilter);
    session.Click(30, 90);  // the light-core heading
    const HelpCommentText* text = FindHelpComment(c.comment);
    ASSERT_NE(text, nullptr);
    const std::string_view line = c.english ? text->english[0] : text->japanese[0];
    EXPECT_TRUE(ShowsText(session.host.Client(), 120, 708, kLabelFont12, text->color, line))
        << c.comment;
    // The title names the page in the same language.
    EXPECT_TRUE(ShowsText(session.host.Client(), 10, 2, kSystemFont, Rgb(64, 64, 64),
                          c.english ? "[FILTER]" : "[フィルタ]", 92));
  }
}

TEST_F(FilterPageFixture, KeyeBothUsesTheMediansOfTheFilterVisit) {
  const ChannelStats stats = session.State().stats;
  EXPECT_GT(stats.midR, 0);
  session.OpenPage(kPageKeye);
  auto expected = std::make_unique<ImagePlanes>();
  expected->work = Work();
  KorvelEyeSettings both;
  both.variant = kKorvelEyeBoth;
  both.medianBlue = stats.midB;
  both.medianGreen = stats.midG;
  both.medianRed = stats.midR;
  KorvelEyePass(*expected, kCanvasWidth, kCanvasHeight, 16, both, nullptr);
  auto light = std::make_unique<ImagePlanes>();
  light->work = Work();
  KorvelEyePass(*light, kCanvasWidth, kCanvasHeight, 16, KorvelEyeSettings{}, nullptr);
  session.Click(50, 300);  // Both
  EXPECT_TRUE(SameCanvas(Work(), expected->work));
  EXPECT_FALSE(SameCanvas(Work(), light->work));
}

}  // namespace
}  // namespace korvel
