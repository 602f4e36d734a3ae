// The Top page as a user sees it: labels, fonts, the reset mark, comments
// and the language switch.
#include <gtest/gtest.h>

#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr ColorRef kLabelGrey = Rgb(64, 64, 64);

// Scans every pixel with x from 110 to 1059 and y from 706 to 769, and returns false at the first
// one that is not kWhite. The comments checked below start at (120, 708), inside this rectangle.
bool CommentAreaBlank(const Surface& s) {
  for (int y = 706; y < 770; ++y) {
    for (int x = 110; x < 1060; ++x) {
      if (s.At(x, y) != kWhite) return false;
    }
  }
  return true;
}

// Each test gets a fresh folder holding a 320 x 240 picture named p.bmp, and a session started on
// it, so no state carries over between tests. The folder is declared first, so it is built before
// the session and destroyed after it.
struct TopPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  TopPageFixture() {
    // The picture must exist on disk before Start is given its path.
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 320, 240);
    session.Start(path);
  }
  const Surface& Window() { return session.host.Client(); }
};

// Labels at rows 4, 24, 522, 542 and 574 use kSystemFont, and those at 54, 594 and 684 use
// kLabelFont12. The comment-mark label starts at x 4 rather than 6.
TEST_F(TopPageFixture, EarlyLabelsUseTheSystemFontLaterOnesTheLabelFont) {
  EXPECT_TRUE(ShowsText(Window(), 6, 4, kSystemFont, kLabelGrey, "[ トップ ]"));
  EXPECT_TRUE(ShowsText(Window(), 6, 24, kSystemFont, kLabelGrey, "画像呼出"));
  EXPECT_TRUE(ShowsText(Window(), 6, 522, kSystemFont, kLabelGrey, "表示言語"));
  EXPECT_TRUE(ShowsText(Window(), 6, 542, kSystemFont, kLabelGrey, "ENGLISH"));
  EXPECT_TRUE(ShowsText(Window(), 4, 574, kSystemFont, kLabelGrey, "コメント記号"));
  EXPECT_TRUE(ShowsText(Window(), 6, 54, kLabelFont12, kLabelGrey, "コメント表示"));
  EXPECT_TRUE(ShowsText(Window(), 6, 594, kLabelFont12, Rgb(200, 100, 100), "Ａ [<>] Ｂ;"));
  EXPECT_TRUE(ShowsText(Window(), 6, 684, kLabelFont12, Rgb(100, 100, 200), " ＡかつＢ;"));
}

// The expected mark spans columns 10 to 54 (45 pixels) and rows 92 to 121 (30 pixels). Each
// EXPECT_NE checks one pixel just outside it: right at 55, below at 122, left at 9.
TEST_F(TopPageFixture, ResetMarkCoversItsFortyFiveByThirtyPixels) {
  const ColorRef navy = Rgb(16, 32, 96);
  EXPECT_EQ(session.Pixel(10, 92), navy);   // the pole's top
  EXPECT_EQ(session.Pixel(12, 121), navy);  // the pole's foot
  EXPECT_EQ(session.Pixel(54, 92), navy);   // the last column, top right block
  EXPECT_NE(session.Pixel(55, 92), navy);
  EXPECT_NE(session.Pixel(10, 122), navy);
  EXPECT_NE(session.Pixel(9, 100), navy);
}

TEST_F(TopPageFixture, WhiteLabelShowsTextButNoVisibleBox) {
  // Label 99 is boxed in white: nothing but its text differs from the page.
  // Its top edge lies on row 3 (a 2-pixel pen at y 4).
  for (int x = 2; x < 98; ++x) EXPECT_EQ(session.Pixel(x, 3), kWhite) << x;
  // A coloured pixel one label lower shows that the row above is blank because of the white box,
  // not because nothing was painted.
  EXPECT_EQ(session.Pixel(50, 23), Rgb(80, 160, 240));  // the next label's edge shows
}

// The comment is drawn by the paint that follows entering the page and is gone after the next
// Expose. This holds for the first paint and for a return through kPageKeye.
TEST_F(TopPageFixture, GeneralCommentShowsOnceAfterEnteringByTab) {
  EXPECT_FALSE(CommentAreaBlank(Window()));  // comment 1 at the first paint
  session.Expose();
  EXPECT_TRUE(CommentAreaBlank(Window()));
  session.OpenPage(kPageKeye);
  session.OpenPage(kPageTop);  // back
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, kBlack,
                        "ファイル [<>] (A)解析のための画像を呼び出す;"));
  session.Expose();
  EXPECT_TRUE(CommentAreaBlank(Window()));
}

TEST_F(TopPageFixture, LanguageSwitchRedrawsEverythingInEnglish) {
  // (50, 550) lies on the language label drawn at row 542; clicking it again switches the labels
  // back.
  session.Click(50, 550);
  EXPECT_TRUE(ShowsText(Window(), 6, 542, kSystemFont, kLabelGrey, "JAPANESE", 89));
  EXPECT_TRUE(ShowsText(Window(), 6, 24, kSystemFont, kLabelGrey, "get image"));
  EXPECT_TRUE(ShowsText(Window(), 102, 10, kLabelFont12, Rgb(200, 100, 100), "Top"));
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(50, 50, 50),
                        "language [<>] select key words between japanese and english;"));
  EXPECT_EQ(session.host.Title(), "p.bmp / KORVEL TESSA 4 SAMPLE veziraraz");
  session.Click(50, 550);
  EXPECT_TRUE(ShowsText(Window(), 6, 542, kSystemFont, kLabelGrey, "ENGLISH"));
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(50, 50, 50),
                        "表示言語 [<>] 表示言語を日本語と英語で交換;"));
}

TEST_F(TopPageFixture, CommentSwitchHidesCommentsAndShowsItsOwnWhenTurnedOn) {
  // (50, 60) lies on the comment-display label at row 54; each click flips Shared().HelpSwitch.
  session.Click(50, 60);  // off
  EXPECT_FALSE(session.Shared().HelpSwitch);
  session.Click(50, 550);  // language: no comment while off
  EXPECT_TRUE(CommentAreaBlank(Window()));
  session.Click(50, 60);  // on again: comment 15
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(50, 50, 150),
                        "[comment] [<>] comment sentences appear; only this page; directly on "
                        "other page;"));
}

TEST_F(TopPageFixture, TabRowShowsTenTabsWithoutDevelop) {
  EXPECT_TRUE(ShowsText(Window(), 102, 10, kLabelFont12, Rgb(200, 100, 100), "トップ"));
  EXPECT_TRUE(ShowsText(Window(), 162, 10, kLabelFont12, Rgb(200, 200, 100), "フィルタ"));
  EXPECT_TRUE(ShowsText(Window(), 702, 10, kLabelFont12, Rgb(100, 100, 100), "画紋"));
  // The band colour shows under tab 4 and at the outline at x 1060, while x 1000 stays white, so
  // no tab band is drawn there.
  EXPECT_EQ(session.Pixel(345, 20), Rgb(240, 240, 255));  // the band under tab 4
  EXPECT_EQ(session.Pixel(1000, 20), kWhite);
  EXPECT_EQ(session.Pixel(1060, 20), Rgb(240, 240, 255));  // the outline
}

TEST_F(TopPageFixture, ResetMarkBringsBackTheLoadedPicture) {
  session.OpenPage(kPageKeye);
  // Index 671 * 960 is the start of row 671, the last of 672 rows in a 960-wide plane. It shows at
  // window pixel (100, 32), the picture's top-left corner, which keeps only its blue there.
  session.app.Planes().work.red[671 * 960] = 0;
  session.app.Planes().work.green[671 * 960] = 0;
  session.OpenPage(kPageTop);  // Top: shows the work, no capture
  EXPECT_EQ(session.Pixel(100, 32), Rgb(0, 0, BlueOf(GradientColor(0, 0))));
  // (30, 100) lies inside the reset mark, whose columns run 10 to 54 and rows 92 to 121.
  session.Click(30, 100);
  EXPECT_EQ(session.Pixel(100, 32), GradientColor(0, 0));
}

}  // namespace
}  // namespace korvel
