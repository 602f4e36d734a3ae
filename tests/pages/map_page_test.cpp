// The Map page through the application: the frame on entry, clicks on the
// picture, fine moves, the reset mark and x4, the frame colour list, the
// keep, "get image", and the way to the Develop page and back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/app_session.h"
#include "tests/support/shared_fonts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"
#include "ui/help_comments.h"
#include "ui/layout.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kListGrey = Rgb(200, 200, 200);

// Compares only the first kCanvasPixels values of each of the three channels, so anything a
// PlaneSet holds past the canvas never decides the result.
bool SameCanvas(const PlaneSet& a, const PlaneSet& b) {
  for (int c = 0; c < 3; ++c) {
    if (!std::equal(a.Channel(c).begin(), a.Channel(c).begin() + kCanvasPixels,
                    b.Channel(c).begin())) {
      return false;
    }
  }
  return true;
}

// One expectation per field, so a failure names which of x0, y0, W or H is off rather than only
// that two areas differ.
void ExpectArea(const ViewArea& a, int x0, int y0, int W, int H) {
  EXPECT_EQ(a.x0, x0);
  EXPECT_EQ(a.y0, y0);
  EXPECT_EQ(a.W, W);
  EXPECT_EQ(a.H, H);
}

// A 640 x 480 picture, the Map page entered from the Top page.
struct MapPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  // The picture is written into the temporary folder before Start so the session opens on it; the
  // English click lands on the Top page, before OpenPage leaves it.
  explicit MapPageFixture(Language language = Language::Japanese) {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 640, 480);
    session.Start(path);
    if (language == Language::English) session.Click(50, 552);
    session.OpenPage(kPageMap);
  }
  const ViewArea& Area() { return session.Shared().viewArea; }
  const Surface& Window() { return session.host.Client(); }
};

// The frame's corners sit at x 100 and 340, y 704 and 544: 240 by 160 from the picture's
// bottom-left corner, since y0 counts up from the bottom edge at 704.
TEST_F(MapPageFixture, EntryFramesTheFourfoldAreaAtTheBottomLeft) {
  EXPECT_EQ(session.Shared().PageId, kPageMap);
  EXPECT_EQ(session.Shared().ViewScale, 4);
  ExpectArea(Area(), 0, 0, 240, 160);
  for (auto [x, y] : {std::pair{100, 704}, {340, 704}, {340, 544}, {100, 544}}) {
    EXPECT_EQ(session.Pixel(x, y), kRed) << x << "," << y;
  }
  EXPECT_NE(session.Pixel(220, 600), kRed);
  EXPECT_EQ(session.Pixel(51, 144), Rgb(16, 16, 16));  // "× 4" pressed
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, kBlack,
                        "マップ [<>] (A)解析のための画像を呼び出す;"));
}

TEST_F(MapPageFixture, ClickOnThePictureCentresTheFrame) {
  // x0 = 400 − 100 − 240/2 = 180 and y0 = (704 − 300) − 160/2 = 324, so the frame spans x 280..520
  // and y 220..380.
  session.Click(400, 300);
  ExpectArea(Area(), 180, 324, 240, 160);
  for (auto [x, y] : {std::pair{280, 380}, {520, 380}, {520, 220}, {280, 220}}) {
    EXPECT_EQ(session.Pixel(x, y), kRed) << x << "," << y;
  }
  // Centring gives 1055 − 100 − 120 = 835, but the paint that follows the click holds the frame
  // inside 960 columns: 960 − 240 = 720.
  session.Click(1055, 300);
  EXPECT_EQ(Area().x0, 720);
}

TEST_F(MapPageFixture, FineMovesTakeTheAreaDownToTheBottom) {
  // Centring would give y0 = 704 − 700 − 80 = −76; the area comes out held at row 32, and each "
  // ↓" then takes 8 rows off until it reaches 0.
  session.Click(400, 700);
  EXPECT_EQ(Area().y0, 32);
  for (int expected : {24, 16, 8, 0}) {
    session.Click(70, 258);  // " ↓"
    EXPECT_EQ(Area().y0, expected);
  }
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(10, 100, 40),
                        "微動 [<>] 窓枠が矢印の方向に少しだけ動く;"));
  // At ×4 a sideways step is 8 columns as well: 180 + 8 = 188.
  session.Click(70, 284);  // " →"
  EXPECT_EQ(Area().x0, 188);
}

TEST_F(MapPageFixture, ResetMarkShowsTheWholePictureAndFourfoldCentresOnIt) {
  // The mark shows the whole 640 × 480 picture at ×1, and y0 = 192 = 672 − 480 puts it against the
  // top edge, as the corners at (740, 512) and (100, 32) bear out.
  session.Click(50, 45);
  EXPECT_EQ(session.Shared().ViewScale, 1);
  ExpectArea(Area(), 0, 192, 640, 480);
  EXPECT_EQ(session.Pixel(740, 512), kRed);
  EXPECT_EQ(session.Pixel(100, 32), kRed);
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(16, 128, 32),
                        "リセットマーク [<>] 緑色のマークを左クリック [→] 初期状態に戻る;"));
  // A fine move at x1 lasts one paint only.
  session.Click(70, 284);
  // One step at ×1 moves 32 columns, four times the 8 seen at ×4.
  EXPECT_EQ(Area().x0, 32);
  session.Expose();
  EXPECT_EQ(Area().x0, 0);
  // Back at ×4 the area centres on the picture: 200 + 240/2 = 320 = 640/2 and 352 + 160/2 = 432 =
  // 192 + 480/2.
  session.Click(70, 154);  // "× 4"
  EXPECT_EQ(session.Shared().ViewScale, 4);
  ExpectArea(Area(), 200, 352, 240, 160);
}

TEST_F(MapPageFixture, GreyFactorsAndTheZoomHeadingDoNothing) {
  session.Click(50, 45);
  // From ×1, the other factor buttons and the zoom heading at (50, 316) must each leave both the
  // scale and the page as they were.
  for (auto [x, y] :
       {std::pair{20, 128}, {20, 154}, {20, 180}, {70, 180}, {20, 206}, {70, 206}, {50, 316}}) {
    session.Click(x, y);
    EXPECT_EQ(session.Shared().ViewScale, 1) << x << "," << y;
    EXPECT_EQ(session.Shared().PageId, kPageMap) << x << "," << y;
  }
}

TEST_F(MapPageFixture, FrameColourListOpensAndItsRowsAnswerEvenWhenClosed) {
  session.Click(50, 508);  // "窓枠の色"
  EXPECT_TRUE(session.Shared().ColourListShown);
  EXPECT_EQ(session.Pixel(8, 538), kListGrey);
  // Rows lie 25 pixels apart, so y 600 picks row 3 and y 650 row 5; the frame corner at (100, 704)
  // takes the chosen row's colour.
  session.Click(50, 600);  // row 3
  EXPECT_EQ(session.State().map.FrameColour, 3);
  EXPECT_EQ(session.Pixel(100, 704), Rgb(0, 255, 128));
  // A second click on the heading closes the list, and (8, 538) loses the list's grey.
  session.Click(50, 508);
  EXPECT_FALSE(session.Shared().ColourListShown);
  EXPECT_NE(session.Pixel(8, 538), kListGrey);
  session.Click(50, 650);  // row 5, the list closed
  EXPECT_EQ(session.Pixel(100, 704), Rgb(64, 0, 255));
}

TEST_F(MapPageFixture, KeepThreeWritesTheImageOnDisplay) {
  // The keep button writes KEEP3.bmp under the working directory, a 54-byte header followed by the
  // canvas bytes, and KeepRequest is cleared once that is done.
  session.Click(50, 482);
  ASSERT_TRUE(std::filesystem::exists("KEEP3.bmp"));
  EXPECT_EQ(std::filesystem::file_size("KEEP3.bmp"), 54 + kCanvasBytes);
  EXPECT_FALSE(session.Shared().KeepRequest);
}

TEST_F(MapPageFixture, GetImageLoadsTheChosenPictureOrTheCurrentOneAgain) {
  const std::string other = (folder / "q.bmp").string();
  // Blue is 7 in every pixel of this picture, so blue[500] tells which picture became the working
  // image whatever its size.
  WriteBmp(other, 960, 672, [](int x, int y) { return Rgb(x % 256, y % 256, 7); });
  session.host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(other)});
  session.Click(50, 76);
  EXPECT_EQ(session.app.Planes().work.blue[500], 7);
  EXPECT_EQ(session.Shared().KeepSelector, kNoKeepSelector);
  EXPECT_TRUE(std::filesystem::exists(folder / "KEEP2.bmp"));
  // Cancelling the dialog makes the current picture the working image again.
  auto before = std::make_unique<PlaneSet>(session.app.Planes().work);
  // Changing one value makes the second load visible: the canvas matches the copy again only if
  // the picture is read back in.
  session.app.Planes().work.blue[500] = 99;
  session.Click(50, 76);
  EXPECT_TRUE(SameCanvas(session.app.Planes().work, *before));
}

TEST_F(MapPageFixture, ActDevelopsAndTheMapTabBringsBackTheImageFromBefore) {
  session.Click(400, 300);
  // The working image before developing; the Map tab must bring exactly this back.
  auto before = std::make_unique<PlaneSet>(session.app.Planes().work);
  session.Click(50, 336);  // act
  EXPECT_EQ(session.Shared().PageId, kPageDevelop);
  // Act lands on the Develop page with its request already served, the picture kept as KEEP2.bmp
  // and a working image unlike the copy.
  EXPECT_FALSE(session.State().develop.DevelopRequest);
  EXPECT_TRUE(std::filesystem::exists("KEEP2.bmp"));
  EXPECT_FALSE(SameCanvas(session.app.Planes().work, *before));
  session.OpenPage(kPageMap);  // Map tab
  EXPECT_EQ(session.Shared().PageId, kPageMap);
  // A cleared MapReturnFlag shows the return was dealt with on entry.
  EXPECT_FALSE(session.State().map.MapReturnFlag);
  EXPECT_TRUE(SameCanvas(session.app.Planes().work, *before));
  ExpectArea(Area(), 180, 324, 240, 160);  // the area survives the round trip
  // The Develop page's entry asked for the view-area comment.
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(10, 50, 100),
                        "視野(窓) [<>] 拡大クッキリン処理のための視野(窓)サイズ;"));
}

TEST(MapPageTabs, DevelopTabDevelopsAsActDoes) {
  // Index 0 presses act and index 1 clicks the Develop tab; each starts a fresh session on the
  // same 640 × 480 picture with the same area click, so equal canvases mean the tab develops as
  // act does.
  std::unique_ptr<PlaneSet> results[2];
  for (int way = 0; way < 2; ++way) {
    TempFolder folder;
    AppSession session;
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 640, 480);
    session.Start(path);
    session.OpenPage(kPageMap);
    session.Click(300, 200);
    if (way == 0) session.Click(50, 336);
    if (way == 1) session.OpenPage(kPageDevelop);
    EXPECT_EQ(session.Shared().PageId, kPageDevelop);
    results[way] = std::make_unique<PlaneSet>(session.app.Planes().work);
  }
  EXPECT_TRUE(SameCanvas(*results[0], *results[1]));
}

struct EnglishMapPage : MapPageFixture {
  // Same picture and page, but the fixture's language click switches to English before the Map
  // page opens.
  EnglishMapPage() : MapPageFixture(Language::English) {}
};

TEST_F(EnglishMapPage, CommentsAndListInEnglish) {
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, kBlack, "MAP [<>]  (A)call a image;"));
  session.Click(50, 108);  // "view area"
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(10, 50, 100),
                        "view area [<>] view area syze for digital development;"));
  session.Click(50, 508);
  EXPECT_EQ(session.Pixel(8, 538), kListGrey);
}

// The pixels under the image, from the first comment line to below the
// fourth, that differ from comment `number` drawn alone on a white window
// (number 0: from no comment at all).
int DifferencesFromCommentAlone(const Surface& window, int number, Language language) {
  // A fresh surface of the window's size, so it holds only what DrawHelpComment writes for this
  // number.
  Surface expected(window.width, window.height);
  Painter painter(expected, SharedFonts());
  DrawHelpComment(painter, number, language);
  int differences = 0;
  int inked = 0;
  // Five line heights from kCommentTop reach below the fourth comment line; columns run from
  // kCanvasLeft to the window's right edge.
  for (int y = kCommentTop; y < kCommentTop + 5 * kCommentLineHeight; ++y) {
    for (int x = kCanvasLeft; x < window.width; ++x) {
      differences += window.At(x, y) != expected.At(x, y);
      inked += expected.At(x, y) != kWhite;
    }
  }
  // A comment that drew nothing would match any blank window, so every number but 0 must leave
  // ink.
  if (number != 0) {
    EXPECT_GT(inked, 0) << "comment " << number;
  }
  return differences;
}

// A help topic asked for on another page takes the place of the
// introduction that entering the Map page asks for: one comment, never two
// written over each other.
struct CommentRoute {
  // name labels failures; walk brings a started session to the Map page; japanese and english are
  // the comment numbers expected to show in each language.
  const char* name;
  void (*walk)(AppSession&);
  int japanese;
  int english;
};
const CommentRoute kCommentRoutes[] = {
    {"entry", [](AppSession& s) { s.OpenPage(kPageMap); }, 8, 8},
    {"back from Develop",
     [](AppSession& s) {
       s.OpenPage(kPageMap);
       s.Click(50, 336);  // act
       s.OpenPage(kPageMap);
     },
     38, 39},
    {"Gamon's fine-move heading",
     [](AppSession& s) {
       s.OpenPage(kPageGamon);
       s.Click(50, 200);
       s.OpenPage(kPageMap);
     },
     40, 41},
};

TEST(MapPageComments, OneCommentAtATimeInEitherLanguage) {
  for (Language language : {Language::Japanese, Language::English}) {
    for (const CommentRoute& route : kCommentRoutes) {
      // A fresh folder and session for each case, so no comment or state carries over from one
      // route or language to the next.
      TempFolder folder;
      AppSession session;
      const std::string path = (folder / "p.bmp").string();
      WriteBmp(path, 640, 480);
      session.Start(path);
      if (language == Language::English) session.Click(50, 552);
      route.walk(session);
      // A walk that ends on another page would make the comparisons below meaningless, so the case
      // stops here.
      ASSERT_EQ(session.Shared().PageId, kPageMap) << route.name;
      const int comment = language == Language::English ? route.english : route.japanese;
      EXPECT_EQ(DifferencesFromCommentAlone(session.host.Client(), comment, language), 0)
          << route.name << ", comment " << comment;
      session.Expose();  // each was shown once
      // After one repaint the comment lines match a window with no comment, number 0.
      EXPECT_EQ(DifferencesFromCommentAlone(session.host.Client(), 0, language), 0) << route.name;
    }
  }
}

}  // namespace
}  // namespace korvel
