// The Develop page through the application: the development at entry, the
// colour operations shown over the working image, "決定 KEEP4" and "決定保存"
// making the shown image the working one, the reset mark and the x1 copy
// back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "pages/develop/colour_operations.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr int kMiddleX = 500, kMiddleY = 300;  // window point well inside the result
constexpr int kMiddleIndex = (703 - kMiddleY) * kCanvasWidth + (kMiddleX - 100);

int OperationButtonY(int operation) {
  return operation < 6 ? 122 + 26 * operation : 298 + 26 * (operation - 6);
}

ColorRef Shown(int operation, int red, int green, int blue) {
  const ShownColour c = ShowThrough(operation, red, green, blue);
  return Rgb(c.red, c.green, c.blue);
}

// A whole-canvas picture of one colour, developed from the Map page.
struct DevelopPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  explicit DevelopPageFixture(ColorRef colour = Rgb(200, 100, 50)) {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 960, 672, [colour](int, int) { return colour; });
    session.Start(path);
    session.OpenPage(kPageMap);  // Map
    session.Click(400, 300);
    session.Click(50, 336);  // act
  }
  const PlaneSet& Work() { return session.app.Planes().work; }
  ColorRef WorkColour(int index) {
    return Rgb(Work().red[index], Work().green[index], Work().blue[index]);
  }
  const Surface& Window() { return session.host.Client(); }
};

TEST_F(DevelopPageFixture, EntryDevelopsOnceAndShowsOperationZeroPressed) {
  EXPECT_FALSE(session.State().develop.DevelopRequest);
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(200, 100, 50));
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(200, 100, 50));
  EXPECT_EQ(session.Pixel(101, 300), kWhite);  // the white frame
  EXPECT_EQ(session.Pixel(500, 690), kWhite);  // the 32 rows under the result
  EXPECT_EQ(session.Pixel(4, 112), Rgb(16, 16, 16));
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, kBlack,
                        "現像 [<>] デジタル現像(拡大クッキリン);"));
  auto developed = std::make_unique<PlaneSet>(Work());
  session.Expose();  // later paints show the result as it is
  EXPECT_TRUE(
      std::equal(Work().red.begin(), Work().red.begin() + kCanvasPixels, developed->red.begin()));
}

TEST_F(DevelopPageFixture, OperationsChangeOnlyWhatIsShown) {
  for (int operation = 0; operation < kColourOperationCount; ++operation) {
    session.Click(50, OperationButtonY(operation));
    EXPECT_EQ(session.State().develop.DevelopOperation, operation);
    EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Shown(operation, 200, 100, 50)) << operation;
    EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(200, 100, 50)) << operation;
  }
  // The table's own cases, with operation 2 moving the channels back.
  session.Click(50, OperationButtonY(2));
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(100, 50, 200));
  session.Click(50, OperationButtonY(3));
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(200, 50, 100));
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(150, 150, 40),
                        "[・]は無変換 [<>] 赤<>R, 緑<>G　青<>B [→] [R]<>R, [G]<>G, [B]<>B;"));
}

TEST_F(DevelopPageFixture, KeepFourMakesTheShownImageTheWorkingOne) {
  session.Click(50, OperationButtonY(1));
  session.Click(50, 506);  // 決定 KEEP4
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(50, 200, 100));
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(50, 200, 100));
  // The operation stays selected: the next paint rotates the new image again.
  session.Expose();
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(100, 50, 200));
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(50, 200, 100));
  std::ifstream in("KEEP4.bmp", std::ios::binary);
  std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  ASSERT_EQ(file.size(), 54 + kCanvasBytes);
  const std::uint8_t* pixel = file.data() + 54 + 3 * kMiddleIndex;
  EXPECT_EQ(Rgb(pixel[2], pixel[1], pixel[0]), Rgb(50, 200, 100));
}

TEST_F(DevelopPageFixture, AnExchangeKeptShowsTheColoursFromBeforeAtTheNextPaint) {
  session.Click(50, OperationButtonY(4));
  session.Click(50, 506);
  session.Expose();
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(50, 100, 200));
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(200, 100, 50));
}

TEST_F(DevelopPageFixture, SaveWritesTheShownImage) {
  session.Click(50, OperationButtonY(12));
  session.host.QueueSaveAnswer({folder / "developed.bmp"});
  session.Click(50, 532);  // 決定保存
  EXPECT_TRUE(std::filesystem::exists(folder / "developed.bmp"));
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(55, 155, 205));
  EXPECT_FALSE(session.Shared().SaveAsRequest);
}

TEST_F(DevelopPageFixture, ResetMarkReturnsToThePlainView) {
  session.Click(50, OperationButtonY(12));
  session.Click(50, 45);
  EXPECT_FALSE(session.State().develop.DevelopOperationOn);
  EXPECT_EQ(session.State().develop.DevelopOperation, 0);
  EXPECT_EQ(session.Pixel(kMiddleX, kMiddleY), Rgb(200, 100, 50));
  EXPECT_TRUE(ShowsText(Window(), 120, 708, kLabelFont12, Rgb(192, 16, 32),
                        "リセットマーク [<>] 濃い赤色のマークを左クリック [→] 初期状態に戻る;"));
}

TEST_F(DevelopPageFixture, HeadingsDoNothing) {
  session.Click(50, OperationButtonY(5));
  for (auto [x, y] : {std::pair{50, 79}, {50, 100}, {50, 278}, {6, OperationButtonY(1)}}) {
    session.Click(x, y);
    EXPECT_EQ(session.State().develop.DevelopOperation, 5) << x << "," << y;
  }
}

TEST_F(DevelopPageFixture, ReturningToMapAfterAKeepBringsBackThePictureFromBefore) {
  session.Click(50, OperationButtonY(1));
  session.Click(50, 506);
  session.OpenPage(kPageMap);
  EXPECT_EQ(WorkColour(kMiddleIndex), Rgb(200, 100, 50));
  EXPECT_EQ(WorkColour(0), Rgb(200, 100, 50));  // no white frame: not the development
}

struct GreyDevelopFixture : DevelopPageFixture {
  GreyDevelopFixture() : DevelopPageFixture(Rgb(100, 100, 100)) {}
};

// The white frame row under the picture reaches the first row above it
// through both grid passes.
TEST_F(GreyDevelopFixture, TheRowAboveTheFrameMixesWithIt) {
  EXPECT_EQ(Work().green[34 * kCanvasWidth + 500], 138);
  EXPECT_EQ(Work().green[35 * kCanvasWidth + 500], 100);
  EXPECT_EQ(Work().green[33 * kCanvasWidth + 500], 255);
  EXPECT_EQ(session.Pixel(600, 703 - 34), Rgb(138, 138, 138));
}

// At x1 a 640 x 480 picture stays where it was, white around it.
TEST(DevelopAtX1, PictureStaysInPlace) {
  TempFolder folder;
  AppSession session;
  const std::string path = (folder / "p.bmp").string();
  WriteBmp(path, 640, 480);
  session.Start(path);
  session.OpenPage(kPageMap);
  session.Click(50, 45);  // reset mark: x1
  auto before = std::make_unique<PlaneSet>(session.app.Planes().work);
  session.Click(50, 336);
  const PlaneSet& work = session.app.Planes().work;
  int differing = 0;
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kCanvasPixels; ++i)
      differing += work.Channel(c)[i] != before->Channel(c)[i];
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(work.red[100 * kCanvasWidth + 700], 255);
  EXPECT_EQ(work.red[300 * kCanvasWidth + 700], 255);
}

}  // namespace
}  // namespace korvel
