// The Develop page's history: the development and each colour operation made
// part of the picture are steps, exactly as the planes take them; the way
// back to the Map page brings back the history from before; the full-size
// export of an unfitted picture is the chosen area of the original itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "image/bmp_files.h"
#include "pages/develop/colour_operations.h"
#include "pages/develop/develop_steps.h"
#include "tests/support/app_session.h"
#include "tests/support/exported_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel::testing {
namespace {

constexpr int kMiddleIndex = 300 * kCanvasWidth + 400;  // well inside the developed picture

int OperationButtonY(int operation) {
  return operation < 6 ? 122 + 26 * operation : 298 + 26 * (operation - 6);
}
constexpr Point kKeep4{50, 506};
constexpr Point kSetSave{50, 532};
constexpr Point kResetMark{50, 45};

std::vector<std::string> StepNames(const History& history) {
  std::vector<std::string> names;
  for (const RecipeStep& step : history->steps) names.push_back(step.transform);
  return names;
}

// A 640 x 480 picture, which the canvas shows as it is; the Map page's area
// centred at window (400, 300), then developed.
struct DevelopHistoryFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::filesystem::path original = folder / "p.bmp";

  DevelopHistoryFixture() {
    WriteBmp(original.string(), 640, 480);
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    session.OpenPage(kPageMap);
    session.Click(400, 300);  // x0 180, y0 324
    session.Click(50, 336);   // act
  }
  void Click(Point p) { session.Click(p.x, p.y); }
  const History& Work() { return session.app.Planes().histories.work; }
  ShownColour MiddlePixel() {
    const PlaneSet& work = session.app.Planes().work;
    return {static_cast<std::uint8_t>(work.red[kMiddleIndex]),
            static_cast<std::uint8_t>(work.green[kMiddleIndex]),
            static_cast<std::uint8_t>(work.blue[kMiddleIndex])};
  }
};

TEST_F(DevelopHistoryFixture, TheDevelopmentIsAStepOfTheAreaOnThePictureItWasChosenOn) {
  ASSERT_TRUE(Work());
  EXPECT_FALSE(Work()->end);
  ASSERT_EQ(StepNames(Work()), std::vector<std::string>{"develop.area"});
  const RecipeStep& step = Work()->steps[0];
  ExpectParameters(step, {{"left", 180},
                          {"top", 188},
                          {"width", 240},
                          {"height", 160},
                          {"picture_width", 640},
                          {"zoom", 4}});
  const FullSizeOffer offer = session.app.FullSize().Offer();
  ASSERT_TRUE(offer.available) << offer.reason;
  EXPECT_EQ(offer.width, 240);
  EXPECT_EQ(offer.height, 160);
}

// Shown operations are steps only when a keep or a save makes them part of
// the planes; one step for each time, and the planes hold just what the
// steps say.
TEST_F(DevelopHistoryFixture, TheHistoryFollowsWhatThePlanesHoldThroughThePagesChoices) {
  const ShownColour developed = MiddlePixel();
  Click({50, OperationButtonY(1)});
  EXPECT_EQ(Work()->steps.size(), 1u) << "an operation only shown is no step";
  Click(kKeep4);
  Click(kKeep4);
  Click({50, OperationButtonY(4)});
  Click(kSetSave);  // the dialog is cancelled; the planes took the shown image all the same
  Click({50, OperationButtonY(0)});
  Click(kKeep4);  // operation 0 shows the image as it is
  Click(kResetMark);
  Click(kKeep4);  // the plain view
  ASSERT_EQ(StepNames(Work()), (std::vector<std::string>{"develop.area", "develop.colour",
                                                         "develop.colour", "develop.colour"}));
  ShownColour expected = developed;
  for (std::size_t i = 1; i < Work()->steps.size(); ++i) {
    expected = ShowThrough(StepInt(Work()->steps[i], "operation"), expected.red, expected.green,
                           expected.blue);
  }
  EXPECT_EQ(StepInt(Work()->steps[3], "operation"), 4);
  const ShownColour now = MiddlePixel();
  EXPECT_EQ(std::tuple(now.red, now.green, now.blue),
            std::tuple(expected.red, expected.green, expected.blue));
}

TEST_F(DevelopHistoryFixture, TheMapTabBringsBackTheHistoryFromBeforeAndActDevelopsAgain) {
  Click({50, OperationButtonY(2)});
  Click(kKeep4);
  session.OpenPage(kPageMap);
  ASSERT_TRUE(Work());
  EXPECT_FALSE(Work()->end) << Work()->end->english;
  EXPECT_TRUE(Work()->steps.empty());
  const FullSizeOffer offer = session.app.FullSize().Offer();
  ASSERT_TRUE(offer.available) << offer.reason;
  EXPECT_EQ(offer.width, 640);
  session.Click(50, 336);  // act
  EXPECT_EQ(StepNames(Work()), std::vector<std::string>{"develop.area"});
}

// The area of the original, at its own pixels, through the operation kept.
TEST_F(DevelopHistoryFixture, AnUnfittedPicturesExportIsTheOriginalsAreaThroughTheOperation) {
  Click({50, OperationButtonY(9)});
  Click(kKeep4);
  const std::filesystem::path output = folder / "area.png";
  const Result<void> written = session.app.FullSize().Export(output, {.type = ExportType::Png}, {});
  ASSERT_TRUE(written.ok()) << written.error();
  const Dib got = DecodedExport(output);
  const Dib was = DecodedExport(original);
  ASSERT_EQ(got.width, 240);
  ASSERT_EQ(got.height, 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 240; ++x) {
      const ShownColour want =
          ShowThrough(9, ByteAt(was, 180 + x, 188 + y, 2), ByteAt(was, 180 + x, 188 + y, 1),
                      ByteAt(was, 180 + x, 188 + y, 0));
      ASSERT_EQ(ByteAt(got, x, y, 2), want.red) << x << "," << y;
      ASSERT_EQ(ByteAt(got, x, y, 1), want.green) << x << "," << y;
      ASSERT_EQ(ByteAt(got, x, y, 0), want.blue) << x << "," << y;
    }
  }
}

// The Map page's frame is drawn on the window only: its keep holds the
// picture, so the history goes on through the page and on to Develop.
TEST(MapHistory, TheFrameNeverReachesThePictureAndTheHistoryGoesOn) {
  TempFolder folder;
  AppSession session;
  const std::filesystem::path original = folder / "p.bmp";
  WriteBmp(original.string(), 640, 480);
  session.Start(original.string());
  session.OpenPage(kPageDyeing);
  session.Click(40, 403);  // red
  session.OpenPage(kPageMap);
  session.Click(400, 300);
  session.Click(50, 482);  // KEEP3
  const History& work = session.app.Planes().histories.work;
  EXPECT_EQ(StepNames(work), std::vector<std::string>{"dyeing.tint"});
  EXPECT_FALSE(work->end);
  std::vector<std::uint8_t> shown(kCanvasBytes);
  StoreWorkToBitmap(session.app.Planes(), shown, kCanvasWidth, kCanvasHeight);
  const std::vector<std::uint8_t> kept = WholeFile(folder / "KEEP3.bmp");
  ASSERT_EQ(kept.size(), kBmpHeadersSize + kCanvasBytes);
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), kept.begin() + kBmpHeadersSize));
  EXPECT_TRUE(session.app.FullSize().Offer().available);
  session.Click(50, 336);  // act
  EXPECT_EQ(StepNames(work), (std::vector<std::string>{"dyeing.tint", "develop.area"}));
}

// "get image" on the Map page: the picture fetched is the working image, and
// its history starts from that file; a cancelled dialog fetches the current
// picture again, with a fresh history.
TEST(MapHistory, GetImageStartsTheHistoryOfThePictureFetched) {
  TempFolder folder;
  AppSession session;
  const std::filesystem::path first = folder / "p.bmp";
  const std::filesystem::path other = folder / "q.bmp";
  WriteBmp(first.string(), 640, 480);
  WriteBmp(other.string(), 320, 200);
  session.Start(first.string());
  session.OpenPage(kPageDyeing);
  session.Click(40, 403);  // red
  session.OpenPage(kPageMap);
  session.host.QueueOpenAnswer(DialogAnswer{other});
  session.Click(50, 76);  // get image
  const History& work = session.app.Planes().histories.work;
  ASSERT_TRUE(work);
  EXPECT_EQ(std::filesystem::path(work->origin.path).filename(), "q.bmp");
  EXPECT_TRUE(work->steps.empty());
  EXPECT_FALSE(work->end);
  const FullSizeOffer offer = session.app.FullSize().Offer();
  ASSERT_TRUE(offer.available) << offer.reason;
  EXPECT_EQ(offer.width, 320);
  session.Click(50, 336);  // act: the development of the picture fetched
  EXPECT_EQ(StepNames(work), std::vector<std::string>{"develop.area"});
  EXPECT_EQ(StepInt(work->steps[0], "picture_width"), 320);
}

// At x1 the development keeps the picture in place, except that a height
// that is no multiple of 4 loses its top rows: the step says which rows
// stay, and a picture kept whole needs no step.
TEST(DevelopAtOne, TheStepKeepsTheRowsTheCanvasKeeps) {
  struct Case {
    int width, height;
    int steps, top, kept;
  };
  for (const Case c : {Case{640, 483, 1, 3, 480}, Case{640, 480, 0, 0, 480}}) {
    TempFolder folder;
    AppSession session;
    const std::filesystem::path original = folder / "p.bmp";
    WriteBmp(original.string(), c.width, c.height);
    session.Start(original.string());
    session.OpenPage(kPageMap);
    session.Click(50, 45);   // reset mark: x1
    session.Click(50, 336);  // act
    const History& work = session.app.Planes().histories.work;
    ASSERT_EQ(work->steps.size(), static_cast<std::size_t>(c.steps)) << c.height;
    const std::filesystem::path output = folder / "whole.png";
    ASSERT_TRUE(session.app.FullSize().Export(output, {.type = ExportType::Png}, {}).ok());
    const Dib got = DecodedExport(output);
    const Dib was = DecodedExport(original);
    ASSERT_EQ(got.width, c.width);
    ASSERT_EQ(got.height, c.kept);
    for (int y = 0; y < c.kept; ++y) {
      ASSERT_TRUE(
          std::equal(got.ScreenRow(y), got.ScreenRow(y) + c.width * 3, was.ScreenRow(c.top + y)))
          << "row " << y;
    }
  }
}

// A recipe on a picture of another size: the area scales with the width,
// keeps its shape, and what falls beyond the picture is white.
TEST(DevelopAreaStep, ScalesWithTheWidthAndWhitensWhatLiesBeyondThePicture) {
  TempFolder folder;
  const std::filesystem::path input = folder / "wide.png";
  WriteBytes(input.string(), EncodeRgbPng(1920, 700, [](int x, int y) {
               return Rgb(x % 256, y % 256, (x + y) % 256);
             }));
  const RecipeStep step{"develop.area",
                        {{"left", 300},
                         {"top", 300},
                         {"width", 240},
                         {"height", 160},
                         {"picture_width", 960},
                         {"zoom", 4}}};
  const PictureArea area = AreaAtWidth(step, 1920);
  EXPECT_EQ(area, (PictureArea{600, 600, 480, 320}));
  const std::filesystem::path output = folder / "cut.png";
  const Result<void> written = ExportPhotoFile(input, {{step}}, output, {.type = ExportType::Png});
  ASSERT_TRUE(written.ok()) << written.error();
  const Dib got = DecodedExport(output);
  ASSERT_EQ(got.width, 480);
  ASSERT_EQ(got.height, 320);
  EXPECT_EQ(ByteAt(got, 10, 99, 0), (610 + 699) % 256);  // blue of the picture's last row
  for (int c = 0; c < 3; ++c) EXPECT_EQ(ByteAt(got, 10, 100, c), 255) << c;  // beyond it
}

TEST(DevelopSteps, RefusalsNameTheStepAndWriteNothing) {
  TempFolder folder;
  const std::filesystem::path input = folder / "narrow.png";
  WriteBytes(input.string(), EncodeRgbPng(64, 4, [](int x, int) { return Rgb(x, x, x); }));
  const auto area = [](double left, double width, double pictureWidth) {
    return RecipeStep{"develop.area",
                      {{"left", left},
                       {"top", 0},
                       {"width", width},
                       {"height", 160},
                       {"picture_width", pictureWidth},
                       {"zoom", 4}}};
  };
  struct Case {
    RecipeStep step;
    std::string said;
  };
  const Case cases[] = {
      {area(800, 240, 960), "step 1: the area runs past the 960 x 672 canvas"},
      {area(0, 960, 1), "develop.area: the area would be 61440 x 10240 pixels"},
      {{"develop.colour", {{"operation", 13}}}, "step 1: parameter 'operation' out of range"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path output = folder / "out.png";
    const Result<void> written = ExportPhotoFile(input, {{c.step}}, output, {});
    ASSERT_FALSE(written.ok()) << c.said;
    EXPECT_NE(written.error().find(c.said), std::string::npos) << written.error();
    EXPECT_FALSE(std::filesystem::exists(output)) << c.said;
  }
}

// A pass on the developed picture reaches as far on the original as it
// reached on the enlarged area the canvas showed.
TEST_F(DevelopHistoryFixture, AKeyePassAfterADevelopmentRecordsTheEnlargedPicture) {
  Click(kKeep4);
  session.OpenPage(kPageKeye);
  session.Click(50, 170);  // Light
  ASSERT_TRUE(Work());
  ASSERT_FALSE(Work()->end);
  ASSERT_EQ(Work()->steps.back().transform, "keye.pass");
  EXPECT_EQ(StepInt(Work()->steps.back(), "width"), 960);
  EXPECT_EQ(StepInt(Work()->steps.back(), "height"), 640);
  EXPECT_TRUE(session.app.FullSize().Offer().available);
}

}  // namespace
}  // namespace korvel::testing
