// The Contour page's kept lines and the Add page's colouring are steps of the
// picture's history, as often as the planes take them; the full-size export
// of a picture that needed no fitting is then the canvas-size save itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "image/bmp_files.h"
#include "tests/support/app_session.h"
#include "tests/support/exported_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel::testing {
namespace {

constexpr Point kLimitArea{50, 383};
constexpr Point kScan{50, 409};
constexpr Point kClear{50, 435};
constexpr Point kKeep6{50, 494};
constexpr Point kSoft{20, 418};
constexpr Point kHard{80, 418};
constexpr Point kAddAgain{50, 470};
constexpr Point kAddFullReset{25, 39};

// A smooth picture of many grays, so that every level has pixels.
ColorRef Shaded(int x, int y) {
  return Rgb((x + y) % 256, (2 * x + y / 2) % 256, (x / 2 + 3 * y) % 256);
}

struct HistoryFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::filesystem::path original = folder / "p.bmp";

  HistoryFixture() {
    WriteBmp(original.string(), 200, 120, Shaded);
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
  }
  void Click(Point p) { session.Click(p.x, p.y); }
  std::vector<std::string> Steps() {
    std::vector<std::string> names;
    for (const RecipeStep& step : session.app.Planes().histories.work->steps) {
      names.push_back(step.transform);
    }
    return names;
  }
  const RecipeStep& LastStep() { return session.app.Planes().histories.work->steps.back(); }

  // The full size, 200 x 120 as the canvas, against the canvas-size save:
  // the same bytes, but for the picture's last column and bottom row, which
  // the canvas shows as margin white.
  void ExpectFullSizeIsTheCanvasSave() {
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << offer.reason;
    const std::filesystem::path full = folder / "full.png";
    const Result<void> written = session.app.FullSize().Export(full, {.type = ExportType::Png}, {});
    ASSERT_TRUE(written.ok()) << written.error();
    const SharedState& s = session.Shared();
    const std::filesystem::path canvas = folder / "canvas.bmp";
    ASSERT_TRUE(WriteCanvasSave(canvas, session.app.Planes(),
                                SaveAsRegion(s.ViewScale, s.LastPictureWidth, s.LastPictureHeight),
                                {.type = ExportType::Bmp}, s.UiLanguage));
    const Dib got = DecodedExport(full);
    const Dib want = DecodedExport(canvas);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    for (int y = 0; y + 1 < got.height; ++y) {
      ASSERT_TRUE(
          std::equal(got.ScreenRow(y), got.ScreenRow(y) + (got.width - 1) * 3, want.ScreenRow(y)))
          << "row " << y;
    }
  }
};

TEST_F(HistoryFixture, ContourLinesAreAStepOnlyWhenKeptAndThenMadeAtFullSize) {
  session.OpenPage(kPageContour);
  Click(kLimitArea);
  EXPECT_TRUE(Steps().empty()) << "lines only shown are no step";
  Click(kKeep6);
  ASSERT_EQ(Steps(), std::vector<std::string>{"contour.limit_area"});
  ExpectParameters(LastStep(), {{"start", 0}, {"end", 255}, {"step", 8}, {"colours", 1}});
  Click(kScan);
  Click(kScan);
  Click(kKeep6);
  ASSERT_EQ(Steps(), (std::vector<std::string>{"contour.limit_area", "contour.scan"}));
  EXPECT_EQ(StepInt(LastStep(), "level"), 1);
  Click(kClear);
  Click(kKeep6);  // nothing drawn: the planes take the picture as it is
  EXPECT_EQ(Steps().size(), 2u);
  ExpectFullSizeIsTheCanvasSave();
}

// A level click starts again from the base image, " add" mixes once more,
// the reset mark brings the base back: the history follows each.
TEST_F(HistoryFixture, AddColourIsAStepEachTimeItMixesAndTheBaseBringsItsHistoryBack) {
  session.OpenPage(kPageAdd);
  Click(kSoft);
  Click(kSoft);
  ASSERT_EQ(Steps(), std::vector<std::string>{"add.colour"});
  ExpectParameters(LastStep(), {{"start", 0}, {"end", 255}, {"own", 7}, {"colour", 1}});
  Click(kHard);
  Click(kAddAgain);
  ASSERT_EQ(Steps(), (std::vector<std::string>{"add.colour", "add.colour"}));
  EXPECT_EQ(StepInt(LastStep(), "own"), 0);
  ExpectFullSizeIsTheCanvasSave();
  Click(kAddFullReset);
  EXPECT_TRUE(Steps().empty());
  EXPECT_FALSE(session.app.Planes().histories.work->end);
}

// The Contour page's keep is the Add page's base when the Add page is
// entered: the history goes on through both.
TEST_F(HistoryFixture, ContourThenAddMakeOneHistory) {
  session.OpenPage(kPageContour);
  Click(kLimitArea);
  Click(kKeep6);
  session.OpenPage(kPageAdd);
  Click(kSoft);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"contour.limit_area", "add.colour"}));
  ExpectFullSizeIsTheCanvasSave();
}

// On a picture twice the canvas picture's width, each 2 x 2 block stands
// for one canvas pixel: the block is on a level when its mean is, whatever
// its own pixels' grays.
TEST(ContourStepAtFullSize, ABlockIsOnALevelWhenTheCanvasPixelItStandsForIs) {
  TempFolder folder;
  const std::filesystem::path input = folder / "blocks.png";
  // Left block: grays 6 and 10, mean 8. Right block: 8 and 9, mean 8.5.
  WriteBytes(input.string(), EncodeRgbPng(4, 2, [](int x, int y) {
               const int v = x < 2 ? ((x + y) % 2 == 0 ? 6 : 10) : ((x + y) % 2 == 0 ? 8 : 9);
               return Rgb(v, v, v);
             }));
  const RecipeStep lines{
      "contour.limit_area",
      {{"start", 0}, {"end", 255}, {"step", 8}, {"colours", 1}, {"picture_width", 2}}};
  const std::filesystem::path output = folder / "lines.png";
  ASSERT_TRUE(ExportPhotoFile(input, {{lines}}, output, {.type = ExportType::Png}).ok());
  const Dib got = DecodedExport(output);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int v = x < 2 ? -1 : ((x + y) % 2 == 0 ? 8 : 9);  // -1: red
      EXPECT_EQ(ByteAt(got, x, y, 2), v < 0 ? 255 : v) << x << "," << y;
      EXPECT_EQ(ByteAt(got, x, y, 1), v < 0 ? 0 : v) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace korvel::testing
