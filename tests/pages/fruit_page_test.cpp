// The Fruit page through the application: the composition switched on by a
// type and off by the reset, the entry variants, keep slot 2, save-as, the
// introduction and the labels' fonts.
#include "pages/fruit/fruit_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "pages/fruit/fruit_composition.h"
#include "pages/keye/korvel_eye.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

// Rows of the apricot and null type buttons and of the keep and save buttons. The colours are
// label text, greyed labels and the frame of a pressed button.
constexpr int kApricotY = 455;
constexpr int kNullTypeY = 611;
constexpr int kKeepY = 666;
constexpr int kSaveY = 692;
constexpr ColorRef kText = Rgb(64, 64, 64);
constexpr ColorRef kGrey = Rgb(220, 220, 220);
constexpr ColorRef kPressedFrame = Rgb(16, 16, 16);

// Compares all three channels over the whole canvas, not just the loaded picture's area, and stops
// at the first differing sample.
bool SamePlanes(const PlaneSet& a, const PlaneSet& b) {
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kCanvasPixels; ++i) {
      if (a.Channel(c)[i] != b.Channel(c)[i]) return false;
    }
  }
  return true;
}

// Each test gets its own folder, writes a 320 by 240 BMP there, starts the application on it and
// opens the Fruit page. Saved() then holds the loaded source and Work() what is on display.
struct FruitPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  FruitPageFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 320, 240);
    session.Start(path);
    session.OpenPage(kPageFruit);
  }
  const PlaneSet& Work() { return session.app.Planes().work; }
  const PlaneSet& Saved() { return session.app.Planes().saved; }
  // Returns a reference, so tests can set the page state directly before switching pages.
  FruitPageState& Fruit() { return session.State().fruit; }

  // The page's source composed with these settings, statistics taken twice
  // from the source as the page does.
  std::unique_ptr<PlaneSet> Composed(const FruitPageState& settings) {
    // Works on a copy of the source, never on the displayed result.
    auto expected = std::make_unique<PlaneSet>(Saved());
    ChannelStats stats;
    RefreshChannelStats(stats, *expected, kCanvasWidth, kCanvasHeight);
    // Run a second time on the same ChannelStats because the second refresh reads the cells the
    // first one left; the test at the end of this file shows the difference.
    RefreshChannelStats(stats, *expected, kCanvasWidth, kCanvasHeight);
    FruitComposition(ViewOf(*expected), stats, settings);
    return expected;
  }
};

TEST_F(FruitPageFixture, SourceShowsUnchangedUntilATypeIsChosen) {
  // Power, light and taste clicks alone leave the composition off and the display equal to the
  // source; only choosing a type turns it on.
  session.Click(80, 117);  // power +
  session.Click(80, 169);  // light +
  session.Click(70, 247);  // taste red
  EXPECT_FALSE(session.Shared().TransformActive);
  EXPECT_TRUE(SamePlanes(Work(), Saved()));

  session.Click(50, kApricotY);
  EXPECT_TRUE(session.Shared().TransformActive);
  EXPECT_EQ(Fruit().FruitType, kFruitTypeApricot);
  EXPECT_TRUE(SamePlanes(Work(), *Composed(Fruit())));
  EXPECT_FALSE(SamePlanes(Work(), Saved()));

  // The statistics the K.eye page reads are those of the source.
  ChannelStats expected;
  // Taken from the saved source, not from the composed work.
  RefreshChannelStats(expected, Saved(), kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(session.State().stats.midG, expected.midG);
  EXPECT_EQ(session.State().stats.highR, expected.highR);
}

TEST_F(FruitPageFixture, EachGroupSetsItsValueAndTheNextPaintComposesTheSource) {
  // Null is chosen first, so every later click repaints with a composition. The member pointer
  // lets one loop check a different field per click: contrast minus B gives -2 and plus A gives 1.
  session.Click(50, kNullTypeY);
  const struct {
    int x, y;
    int FruitPageState::*value;
    int expected;
  } clicks[] = {{14, 117, &FruitPageState::FruitPower, 1},
                {14, 169, &FruitPageState::FruitLight, 1},
                {70, 221, &FruitPageState::FruitTaste, 1},
                {25, 351, &FruitPageState::FruitContrast, -2},
                {70, 377, &FruitPageState::FruitContrast, 1},
                {50, kApricotY, &FruitPageState::FruitType, kFruitTypeApricot}};
  for (const auto& click : clicks) {
    session.Click(click.x, click.y);
    EXPECT_EQ(Fruit().*click.value, click.expected)
        << "after the click at (" << click.x << ", " << click.y << ")";
  }
  EXPECT_TRUE(SamePlanes(Work(), *Composed(Fruit())));
  session.Expose();  // a repaint alone composes the source again, not the result
  EXPECT_TRUE(SamePlanes(Work(), *Composed(Fruit())));
}

TEST_F(FruitPageFixture, ResetMarkAndLabelSwitchTheCompositionOff) {
  // Each round first sets the contrast and a type, so the reset has something to undo; unlike
  // entering the page, it also returns the contrast to 0.
  for (const int y : {40, 64}) {  // the mark, the "reset" label
    session.Click(70, 377);       // contrast + A
    session.Click(50, kApricotY);
    session.Click(50, y);
    EXPECT_FALSE(session.Shared().TransformActive) << "y " << y;
    EXPECT_EQ(Fruit().FruitType, kFruitTypeNone);
    EXPECT_EQ(Fruit().FruitContrast, 0);
    EXPECT_TRUE(SamePlanes(Work(), Saved()));
  }
}

TEST_F(FruitPageFixture, GreyTypesChangeNothing) {
  // The six greyed type rows; clicking them leaves the type at none.
  for (const int y : {429, 481, 507, 533, 559, 585}) {
    session.Click(50, y);
    EXPECT_EQ(Fruit().FruitType, kFruitTypeNone) << "y " << y;
    EXPECT_FALSE(session.Shared().TransformActive) << "y " << y;
  }
  EXPECT_TRUE(SamePlanes(Work(), Saved()));
}

// Leaving for the Map page and returning runs the short reset. Power and light return to 2 and
// taste to 0, while type and contrast stay, so the earlier composition shows at once.
TEST_F(FruitPageFixture, ShortEntryShowsTheEarlierCompositionAtOnce) {
  Fruit() = {.FruitType = kFruitTypeApricot,
             .FruitPower = 3,
             .FruitLight = 3,
             .FruitTaste = 3,
             .FruitContrast = -2};
  session.Shared().TransformActive = true;
  session.OpenPage(kPageMap);
  session.OpenPage(kPageFruit);
  EXPECT_EQ(Fruit().FruitPower, 2);
  EXPECT_EQ(Fruit().FruitLight, 2);
  EXPECT_EQ(Fruit().FruitTaste, 0);
  EXPECT_EQ(Fruit().FruitType, kFruitTypeApricot);
  EXPECT_EQ(Fruit().FruitContrast, -2);
  EXPECT_TRUE(SamePlanes(Work(), *Composed(Fruit())));
}

// Returning from Top runs the full reset: the type goes back to none but the contrast stays at -2,
// and the display equals the source.
TEST_F(FruitPageFixture, FullEntryFromTopStartsWithTheCompositionOff) {
  session.Click(50, kApricotY);
  session.Click(25, 351);  // contrast - B
  session.OpenPage(kPageTop);
  session.OpenPage(kPageFruit);
  EXPECT_EQ(Fruit().FruitType, kFruitTypeNone);
  EXPECT_EQ(Fruit().FruitContrast, -2) << "entering keeps the contrast";
  EXPECT_TRUE(SamePlanes(Work(), Saved()));
}

// Returning from Gamon runs no reset, so every value stays and the display is composed from them.
TEST_F(FruitPageFixture, EntryFromGamonKeepsEveryValue) {
  Fruit() = {.FruitType = kFruitTypeApricot, .FruitLight = 3, .FruitTaste = 3};
  session.Shared().TransformActive = true;
  const FruitPageState before = Fruit();
  session.OpenPage(kPageGamon);
  session.OpenPage(kPageFruit);
  EXPECT_EQ(Fruit().FruitLight, before.FruitLight);
  EXPECT_EQ(Fruit().FruitTaste, before.FruitTaste);
  EXPECT_EQ(Fruit().FruitType, before.FruitType);
  EXPECT_TRUE(SamePlanes(Work(), *Composed(before)));
}

TEST_F(FruitPageFixture, KeepTwoWritesTheImageOnDisplay) {
  session.Click(50, kApricotY);
  // The file lands in the working directory. It must be a 54-byte header followed by exactly the
  // canvas bitmap bytes, and the request flag is cleared afterwards.
  session.Click(50, kKeepY);
  EXPECT_FALSE(session.Shared().ColourKeepRequest);
  std::ifstream in("KEEP2.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  const auto& canvas = session.app.CanvasBitmap().bytes;
  EXPECT_TRUE(std::equal(canvas.begin(), canvas.end(), file.begin() + 54));
  std::filesystem::remove("KEEP2.bmp");
  session.Expose();  // served once only
  EXPECT_FALSE(std::filesystem::exists("KEEP2.bmp"));
}

TEST_F(FruitPageFixture, SaveOpensTheDialogAndWritesThePictureArea) {
  session.Click(50, kApricotY);
  // The answer is queued before the click, so the dialog returns this path. The saved file holds
  // only the 320 by 240 picture area, with ".bmp" added to the name.
  session.host.QueueSaveAnswer({folder / "fruit"});
  session.Click(50, kSaveY);
  EXPECT_FALSE(session.Shared().ColourSaveRequest);
  EXPECT_NE(session.log.str().find("dialog: 名前をつけて保存する"), std::string::npos);
  EXPECT_EQ(std::filesystem::file_size(folder / "fruit.bmp"), 54u + 320 * 240 * 3);
}

TEST_F(FruitPageFixture, TitleShowsTheIntroductionForOnePaintInEitherLanguage) {
  const Surface& window = session.host.Client();
  // Clicking the title requests the introduction at y 708. The request is cleared after one paint,
  // so the next expose leaves that spot white.
  session.Click(50, 10);
  EXPECT_TRUE(
      ShowsText(window, 120, 708, kLabelFont12, kBlack, "色構成 [<>] [1] 色の強弱を選択する;"));
  EXPECT_EQ(session.Shared().PageCommentRequest, CommentRequest::None);
  session.Expose();
  EXPECT_EQ(window.At(121, 714), kWhite) << "the comment shows once per request";

  // Switching the language only changes which text the next title click shows.
  session.Shared().UiLanguage = Language::English;
  session.Click(50, 10);
  EXPECT_TRUE(
      ShowsText(window, 120, 708, kLabelFont12, kBlack, "FRUIT [<>] [1] sellect color Power ;"));
}

TEST_F(FruitPageFixture, LabelsBeforeTheGreyTypesUseTheSystemFontAndLaterOnesTheirs) {
  session.Click(50, kApricotY);
  const Surface& window = session.host.Client();
  EXPECT_TRUE(ShowsText(window, 10, 2, kSystemFont, kText, "[色構成]"));
  EXPECT_TRUE(ShowsText(window, 6, 419, kLabelFont12, kGrey, "ピーチ"));
  EXPECT_TRUE(ShowsText(window, 6, 445, kLabelFont12, kText, "アンズ"));
  EXPECT_TRUE(ShowsText(window, 6, 656, kLabelFont12, kText, "決定 KEEP2"));
  // Pressed: the dark frame; raised: the heavy right edge in the box colour.
  EXPECT_EQ(window.At(50, 445), kPressedFrame) << "apricot";
  EXPECT_EQ(window.At(50, 107), kPressedFrame) << "power mid";
  // A raised button shows the heavy right edge in its box colour instead.
  EXPECT_EQ(window.At(24, 117), Rgb(220, 180, 250)) << "power -";

  session.Shared().UiLanguage = Language::English;
  session.Expose();
  EXPECT_TRUE(ShowsText(window, 10, 2, kSystemFont, kText, "[FRUIT]"));
  EXPECT_TRUE(ShowsText(window, 6, 601, kLabelFont12, kText, "null"));
}

// The apricot composition leaves medians in the page state, and K.eye's Both variant must read
// them. The expectation runs KorvelEyePass over a copy of the work taken before the page switch,
// using those medians.
TEST_F(FruitPageFixture, KeyeBothReadsTheMediansTheFruitPageLeft) {
  session.Click(50, kApricotY);
  const ChannelStats left = session.State().stats;
  ASSERT_NE(left.midG, 0);
  auto expected = std::make_unique<ImagePlanes>();
  expected->work = Work();
  session.OpenPage(kPageKeye);
  session.Click(50, 300);  // Both
  KorvelEyeSettings both;
  both.variant = kKorvelEyeBoth;
  both.medianBlue = left.midB;
  both.medianGreen = left.midG;
  both.medianRed = left.midR;
  KorvelEyePass(*expected, kCanvasWidth, kCanvasHeight, 16, both, nullptr);
  EXPECT_TRUE(SamePlanes(Work(), expected->work));
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

using namespace korvel::testing;

// Blue is black but for a few pixels, so its low point is never found and
// comes from the cells the run before left; green and red find theirs.
ColorRef FewBluePixels(int x, int y) {
  // Blue is non-zero only on five pixels of row 10, values 60 to 100; every other blue sample is
  // 0.
  const int blue = (y == 10 && x < 5) ? 60 + 10 * x : 0;
  return Rgb((x * 7 + 3) % 251, (y * 5 + 11) % 253, blue);
}

TEST(FruitPageStatistics, SecondRefreshCarriesTheCellsOfTheFirst) {
  TempFolder folder;
  AppSession session;
  const std::string path = (folder / "p.bmp").string();
  WriteBmp(path, 320, 240, FewBluePixels);
  session.Start(path);
  session.OpenPage(kPageFruit);
  // Stands for the cell an earlier refresh left; the first run's blue low point is expected to
  // come straight from it.
  session.State().stats.pointLow = 7;  // what an earlier refresh left

  // Starts from a copy of the current statistics, so the prediction reads the same carried cells
  // the page will read. It returns the predicted planes and the first run's blue low point.
  const auto expectPaint = [&] {
    const ChannelStats before = session.State().stats;
    auto expected = std::make_unique<PlaneSet>(session.app.Planes().saved);
    ChannelStats stats = before;
    RefreshChannelStats(stats, *expected, kCanvasWidth, kCanvasHeight);
    const int firstLowBlue = stats.lowB;
    RefreshChannelStats(stats, *expected, kCanvasWidth, kCanvasHeight);
    FruitComposition(ViewOf(*expected), stats, session.State().fruit);
    return std::pair{std::move(expected), firstLowBlue};
  };
  session.State().fruit.FruitType = kFruitTypeApricot;
  auto [expected, firstLowBlue] = expectPaint();
  // Set after predicting; the expose then composes the source with the carried statistics.
  session.Shared().TransformActive = true;
  session.Expose();
  EXPECT_EQ(firstLowBlue, 7);
  EXPECT_NE(session.State().stats.lowB, 7) << "the second run takes red's low point";
  EXPECT_TRUE(SamePlanes(session.app.Planes().work, *expected));

  // Predicted again from the statistics the first paint left, since each repaint refreshes them
  // twice more.
  auto again = expectPaint().first;
  session.Expose();
  EXPECT_TRUE(SamePlanes(session.app.Planes().work, *again));
}

}  // namespace
}  // namespace korvel
