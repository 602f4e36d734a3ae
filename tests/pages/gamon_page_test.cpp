// The Gamon page as a user drives it: entry, switches, the view area by
// click, arrows and marks, keeping the composed display and fetching a
// picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "image/keep_slots.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr ColorRef kLabelGrey = Rgb(64, 64, 64);
constexpr ColorRef kRed = Rgb(255, 0, 0);

struct GamonPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  GamonPageFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, kCanvasWidth, kCanvasHeight);
    session.Start(path);
    session.OpenPage(kPageGamon);
  }
  GamonPageState& Gamon() { return session.State().gamon; }
  const ViewArea& Area() { return session.Shared().viewArea; }
  const Surface& Window() { return session.host.Client(); }
  bool WindowBlockIs(int left, int top, int right, int bottom, ColorRef colour) {
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (session.Pixel(x, y) != colour) return false;
      }
    }
    return true;
  }
};

TEST_F(GamonPageFixture, EntryResetsTheFactorsAndScaleButNotTheAreasPlace) {
  session.Click(300, 200);
  session.Click(88, 370);  // rate up
  EXPECT_EQ(Gamon().factors.rate, 2.0);
  session.Shared().ViewScale = 1;  // as the right mark leaves it, without its paint
  session.OpenPage(kPageTop);      // Top
  session.OpenPage(kPageGamon);    // Gamon again
  EXPECT_EQ(Gamon().factors.rate, 1.0);
  EXPECT_EQ(session.Shared().ViewScale, 2);
  EXPECT_EQ(Area().x0, 80);
  EXPECT_EQ(Area().y0, 440);
}

TEST_F(GamonPageFixture, DiamondSwitchesStopAtTheirLimits) {
  struct Case {
    const char* name;
    int y;  // a point in the switch's upper or lower half
    double GamonState::*factor;
    double from, to;
  };
  const Case cases[] = {
      {"rate up to the top", 370, &GamonState::rate, 32, 64},
      {"rate up at the top", 370, &GamonState::rate, 64, 64},
      {"rate down at the bottom", 380, &GamonState::rate, 1, 1},
      {"red up at the top", 422, &GamonState::red, 8, 8},
      {"green down at the bottom", 458, &GamonState::green, 0.25, 0.25},
      {"blue up", 474, &GamonState::blue, 4, 8},
      {"gray down", 510, &GamonState::gray, 0.5, 0.25},
      {"tall up at the top", 552, &GamonState::tall, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gamon().factors.*c.factor = c.from;
    session.Click(88, c.y);
    EXPECT_EQ(Gamon().factors.*c.factor, c.to);
  }
  // The switch's edges and its middle line are outside both halves.
  Gamon().factors.rate = 4;
  for (auto [x, y] : {std::pair{78, 370}, {98, 370}, {88, 376}}) session.Click(x, y);
  EXPECT_EQ(Gamon().factors.rate, 4);
  // The left reset mark brings every factor back to 1 and leaves the scale.
  session.Click(20, 45);
  EXPECT_EQ(Gamon().factors.rate, 1.0);
  EXPECT_EQ(Gamon().factors.tall, 1.0);
  EXPECT_EQ(session.Shared().ViewScale, 2);
}

TEST_F(GamonPageFixture, FactorsPrintInEachLanguagesFormat) {
  Gamon().factors.red = 0.5;
  session.Click(88, 432);  // red 0.25
  session.Click(88, 370);  // rate 2
  EXPECT_TRUE(ShowsText(Window(), 6, 366, kSystemFont, kLabelGrey, "色比 2", 78));
  EXPECT_TRUE(ShowsText(Window(), 6, 422, kSystemFont, kLabelGrey, "赤　 0.25", 78));
  EXPECT_TRUE(ShowsText(Window(), 222, 390, kSystemFont, kLabelGrey, "画紋グラフ"));
  session.Shared().UiLanguage = Language::English;
  session.Expose();
  EXPECT_TRUE(ShowsText(Window(), 6, 366, kSystemFont, kLabelGrey, "rate    2", 78));
  EXPECT_TRUE(ShowsText(Window(), 6, 422, kSystemFont, kLabelGrey, "red  0.25", 78));
  EXPECT_TRUE(ShowsText(Window(), 6, 444, kSystemFont, kLabelGrey, "green   1", 78));
  EXPECT_TRUE(ShowsText(Window(), 492, 390, kSystemFont, kLabelGrey, "each color & shades"));
}

TEST_F(GamonPageFixture, ClickOnTheHalfSizeViewShowsThatAreaEnlarged) {
  session.Click(300, 200);
  EXPECT_EQ(Area().x0, 80);
  EXPECT_EQ(Area().y0, 440);
  // The canvas area X 160, Y 144 fills the quadrant at window (580, 48).
  for (auto [i, j] : {std::pair{0, 0}, {479, 0}, {0, 319}, {200, 100}}) {
    EXPECT_EQ(session.Pixel(580 + i, 48 + j), GradientColor(160 + i, 144 + j)) << i << "," << j;
  }
  // Its red frame on the half-size view: bottom line on canvas row 424.
  EXPECT_EQ(session.Pixel(180, 703 - 424), kRed);
  EXPECT_EQ(session.Pixel(419, 703 - 424), kRed);
  EXPECT_EQ(session.Pixel(420, 703 - 500), kRed);
  // The graphs lie between y 415 and 671, each in its frame colour.
  // (Their corners lie under the axis labels.)
  EXPECT_EQ(session.Pixel(200, 671), Rgb(255, 255, 0));
  EXPECT_EQ(session.Pixel(388, 500), Rgb(255, 255, 0));
  EXPECT_EQ(session.Pixel(600, 671), Rgb(220, 220, 220));
  EXPECT_EQ(session.Pixel(708, 500), Rgb(220, 220, 220));
  EXPECT_EQ(session.Pixel(900, 671), Rgb(0, 255, 255));
  EXPECT_EQ(session.Pixel(1028, 500), Rgb(0, 255, 255));
  EXPECT_EQ(session.Pixel(200, 415), Rgb(255, 255, 0));
}

TEST_F(GamonPageFixture, ArrowsMoveSixteenHalfSizePixelsAtTwo) {
  session.Click(20, 246);  // left at the left edge
  EXPECT_EQ(Area().x0, 0);
  session.Click(70, 246);  // right
  EXPECT_EQ(Area().x0, 16);
  EXPECT_EQ(session.Pixel(580, 48), GradientColor(32, 352));
  session.Click(70, 220);  // down
  EXPECT_EQ(Area().y0, 336);
  session.Click(20, 220);  // up
  EXPECT_EQ(Area().y0, 352);
  EXPECT_EQ(session.Shared().FineMoveRequest, FineMove::None);
}

TEST_F(GamonPageFixture, WholePictureMarkLeavesTheUpperRightQuadrantWhite) {
  session.Click(70, 45);
  EXPECT_EQ(session.Shared().ViewScale, 1);
  EXPECT_TRUE(WindowBlockIs(580, 48, 1059, 367, kWhite));
  // The frame surrounds the whole view but for the column beside it.
  EXPECT_EQ(session.Pixel(100, 703 - 656), kRed);
  EXPECT_EQ(session.Pixel(579, 703 - 320), kRed);
  // x2 shows the quadrant again.
  session.Click(20, 148);
  EXPECT_FALSE(WindowBlockIs(580, 48, 1059, 367, kWhite));
}

TEST_F(GamonPageFixture, KeepWritesTheComposedDisplayWithoutItsLabels) {
  session.Click(50, 298);
  const std::string file(KeepSlotFileName(kGamonKeepSlot));
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(bytes.size(), 54 + kCanvasBytes);
  const auto& canvas = session.app.CanvasBitmap().bytes;
  EXPECT_TRUE(std::equal(canvas.begin(), canvas.end(), bytes.begin() + 54));
  EXPECT_FALSE(session.Shared().KeepRequest);
  // The title "each color & shades" shows on the window (x 490..890, y 390..410)
  // but the kept canvas is white there (rows 293..313, columns 390..790).
  EXPECT_FALSE(WindowBlockIs(492, 393, 700, 405, kWhite));
  for (int row = 295; row <= 311; ++row) {
    for (int column = 392; column <= 600; ++column) {
      const std::size_t at = 54 + (static_cast<std::size_t>(row) * kCanvasWidth + column) * 3;
      ASSERT_EQ(bytes[at] & bytes[at + 1] & bytes[at + 2], 255) << column << "," << row;
    }
  }
  // The display is now the working image: the Gamon graph's yellow frame.
  const PlaneSet& work = session.app.Planes().work;
  const std::size_t corner = static_cast<std::size_t>(32) * kCanvasWidth + 32;
  EXPECT_EQ(work.red[corner], 255);
  EXPECT_EQ(work.green[corner], 255);
  EXPECT_EQ(work.blue[corner], 0);
}

TEST_F(GamonPageFixture, GetImageLoadsTheNewPictureThroughSlotThirteen) {
  const std::string other = (folder / "flat.bmp").string();
  WriteBmp(other, 320, 240, [](int, int) { return Rgb(10, 20, 30); });
  session.Click(88, 370);  // rate 2
  session.Click(70, 45);   // x1
  session.host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(other)});
  session.Click(50, 76);
  EXPECT_TRUE(std::filesystem::exists(KeepSlotFileName(kGamonSourceSlot)));
  EXPECT_EQ(session.Shared().KeepSelector, kNoKeepSelector);
  EXPECT_EQ(Gamon().factors.rate, 1.0);
  EXPECT_EQ(session.Shared().ViewScale, 2);
  const PlaneSet& work = session.app.Planes().work;
  const std::size_t topLeft = static_cast<std::size_t>(kCanvasHeight - 1) * kCanvasWidth;
  EXPECT_EQ(work.red[topLeft], 10);
  EXPECT_EQ(work.green[topLeft], 20);
  EXPECT_EQ(work.blue[topLeft], 30);
}

TEST_F(GamonPageFixture, SharesTheMapPagesColourListAndFineMoveComment) {
  // A frame colour list left open on the Map page is drawn here too.
  session.Shared().ColourListShown = true;
  session.Expose();
  EXPECT_EQ(session.Pixel(8, 600), Rgb(200, 200, 200));
  // The fine-move heading shows nothing here but readies the Map page's
  // fine-move comment.
  session.Click(50, 200);
  EXPECT_EQ(session.State().map.MapCommentSelector, MapTopic::FineMove);
}

}  // namespace
}  // namespace korvel
