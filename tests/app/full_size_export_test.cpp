// The full-size export: a recipe's steps over every band of a picture equal
// the pages' own transforms over the whole; the picture on show replayed at
// full size equals its canvas-size save where the canvas needed no fitting;
// refusals say why and write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "image/bmp_files.h"
#include "pages/dyeing/dyeing_tint.h"
#include "pages/filter/color_power.h"
#include "pages/filter/light_core.h"
#include "platform/picture_formats.h"
#include "tests/support/app_session.h"
#include "tests/support/exported_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel::testing {
namespace {

// The picture's pixels with the pages' own transforms run over it whole.
Dib TransformedWhole(const Dib& picture) {
  // The picture's blue, green and red bytes go into separate planes, the form the transforms take.
  OwnedPlanes planes(picture.width, picture.height);
  const PlaneSetView view = planes.View();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = picture.ScreenRow(y) + x * 3;
      view.blue.At(x, y) = p[0];
      view.green.At(x, y) = p[1];
      view.red.At(x, y) = p[2];
    }
  }
  // Same numbers as ThreeStepLook: light core 12 to 240, colour power 160, 150, 140, then the red
  // tint.
  LightCore(view, 12, 240);
  ColorPower(view, {160, 150, 140});
  DyeingState tint;
  tint.DyeColour = kDyeRed;
  DyeingTint(view, tint);
  Dib out = Dib::Create(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* p = out.ScreenRow(y) + x * 3;
      p[0] = static_cast<std::uint8_t>(view.blue.At(x, y));
      p[1] = static_cast<std::uint8_t>(view.green.At(x, y));
      p[2] = static_cast<std::uint8_t>(view.red.At(x, y));
    }
  }
  return out;
}

// Three steps by name and parameters, the recipe form of what TransformedWhole runs directly.
Recipe ThreeStepLook() {
  return {{
      {"filter.light_core", {{"start", 12}, {"end", 240}, {"blank", 0}}},
      {"filter.color_power", {{"red", 160}, {"green", 150}, {"blue", 140}}},
      {"dyeing.tint", {{"mode", 1}, {"power", 2}, {"base", 3}, {"area", 1}, {"colour", 51}}},
  }};
}

// Channels from the coordinates, wrapped by % 256; at (10, 0) that is 70, 20, 40.
ColorRef Varied(int x, int y) {
  return Rgb((x * 7 + y * 3) % 256, (x * 2 + y * 5) % 256, (x * y + 40) % 256);
}

// An odd width (BMP rows padded) and more rows than two bands, on every
// core and on one (as each job of a batch runs it).
TEST(FullSizeExport, BandsOfAnyPictureEqualTheTransformsOverTheWhole) {
  TempFolder folder;
  const std::filesystem::path input = folder / "photo.png";
  // 37 columns make 111 bytes a row, which a BMP pads to 112.
  WriteBytes(input.string(), EncodeRgbPng(37, 150, Varied));
  // Computed once from the decoded input; each of the four exports must match it row for row.
  const Dib expected = TransformedWhole(DecodedExport(input));
  // Two thread settings times two file types make four exports, each to its own name for the type.
  for (const int threads : {0, 1})
    for (const ExportType type : {ExportType::Png, ExportType::Bmp}) {
      const std::filesystem::path output =
          folder / (type == ExportType::Png ? "out.png" : "out.bmp");
      const Result<void> written =
          ExportPhotoFile(input, ThreeStepLook(), output, {.type = type, .threads = threads});
      ASSERT_TRUE(written.ok()) << written.error() << " on " << threads << " threads";
      const Dib got = DecodedExport(output);
      ASSERT_EQ(got.width, 37);
      ASSERT_EQ(got.height, 150);
      for (int y = 0; y < 150; ++y) {
        // Only the 37 * 3 = 111 picture bytes of each row are compared, never the padding.
        ASSERT_TRUE(std::equal(got.ScreenRow(y), got.ScreenRow(y) + 37 * 3, expected.ScreenRow(y)))
            << "row " << y << " of " << output;
      }
    }
}

TEST(FullSizeExport, RefusalsNameTheStepAndWriteNothing) {
  TempFolder folder;
  const std::filesystem::path input = folder / "photo.png";
  WriteBytes(input.string(), EncodeRgbPng(8, 8, Varied));
  struct Case {
    RecipeStep step;
    std::string said;
  };
  // Each case is a one-step recipe; the expected text only has to appear within the error, not be
  // all of it.
  const Case cases[] = {
      {{"filter.glow", {}}, "step 1: unknown transform 'filter.glow'"},
      {{"filter.color_power", {{"red", 1}, {"green", 1}}}, "missing parameter 'blue'"},
      {{"dark.change", {{"type", 22}, {"level", 4}}}, "parameter 'level' out of range"},
      {{"dark.change", {{"type", 22}, {"level", 1.5}}}, "must be a whole number"},
      {{"dark.change", {{"type", 22}, {"level", 1}, {"glow", 1}}}, "unknown parameter 'glow'"},
      {{"filter.light_core", {{"start", 90}, {"end", 90}, {"blank", 0}}}, "end must be above"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path output = folder / "out.jpg";
    // Default options; out.jpg is the same name each time, so a file left by one case would fail
    // the next.
    const Result<void> written = ExportPhotoFile(input, {{c.step}}, output, {});
    EXPECT_FALSE(written.ok()) << c.said;
    EXPECT_NE(written.error().find(c.said), std::string::npos) << written.error();
    EXPECT_FALSE(std::filesystem::exists(output)) << c.said;
  }
  // An input that does not exist: the error names it.
  const Result<void> missing = ExportPhotoFile(folder / "gone.png", {}, folder / "out.jpg", {});
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("gone.png"), std::string::npos) << missing.error();
}

// Dyeing's red, with the Filter's light core and colour power before it.
struct ShownPictureFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::filesystem::path original = folder / "photo.bmp";

  // Filter page with the light core 20 to 230 and colour power 180, shown once by Expose, then
  // Dyeing's red: three steps in the working history, as the first test checks.
  ShownPictureFixture() {
    WriteBmp(original.string(), 200, 120, Varied);
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    session.OpenPage(kPageFilter);
    session.Shared().LightCoreMode = CoreMode::On;
    session.State().filter.CoreStart = 20;
    session.State().filter.CoreEnd = 230;
    session.State().filter.ColorPowerOn = true;
    session.State().filter.Power = 180;
    session.Expose();
    session.OpenPage(kPageDyeing);
    session.Click(40, 403);  // red
  }

  // The bytes a canvas-size save writes: the save-as region for the current scale and the last
  // picture's size, encoded from the planes.
  std::vector<std::uint8_t> CanvasSave() {
    const SharedState& s = session.Shared();
    return EncodeSaveAs(session.app.Planes(),
                        SaveAsRegion(s.ViewScale, s.LastPictureWidth, s.LastPictureHeight));
  }
};

TEST_F(ShownPictureFixture,
       FullSizeOfAnUnfittedPictureIsTheCanvasSaveToTheByteInsideTheCanvasEdge) {
  // 200 x 120 needs no fitting, so the offer is at the picture's own size.
  const FullSizeOffer offer = session.app.FullSize().Offer();
  ASSERT_TRUE(offer.available) << offer.reason;
  EXPECT_EQ(offer.width, 200);
  EXPECT_EQ(offer.height, 120);
  ASSERT_EQ(session.app.Planes().histories.work->steps.size(), 3u);
  int lastDone = 0, total = 0;
  const std::filesystem::path output = folder / "full.bmp";
  // Only the latest progress pair is kept; the last report must have done equal to total.
  const Result<void> written =
      session.app.FullSize().Export(output, {.type = ExportType::Bmp}, [&](int done, int all) {
        lastDone = done;
        total = all;
      });
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(lastDone, total);
  const std::vector<std::uint8_t> full = WholeFile(output);
  const std::vector<std::uint8_t> canvas = CanvasSave();
  // Same size: both are 200 x 120 BMPs, and 600-byte rows need no padding.
  ASSERT_EQ(full.size(), canvas.size());
  // The canvas shows the picture's last column and bottom row as margin
  // white; the full size has the picture's own pixels there.
  constexpr int kRowBytes = 200 * 3;
  // Row 0 in the file is the picture's bottom row, stored first, so the loop starts at 1; each row
  // stops 3 bytes short, leaving out the last pixel.
  for (int row = 1; row < 120; ++row) {
    const auto start = static_cast<std::ptrdiff_t>(kBmpHeadersSize + row * kRowBytes);
    EXPECT_TRUE(std::equal(full.begin() + start, full.begin() + start + kRowBytes - 3,
                           canvas.begin() + start))
        << "row " << row << " from the bottom";
  }
}

// The recipe written beside the picture is the look itself: applied by the
// batch path to the original, it makes the very same file.
TEST_F(ShownPictureFixture, TheRecipeBesideThePictureMakesTheSameFileThroughTheBatchPath) {
  // recipeBeside writes look.korvel next to look.png, the same name with the recipe's extension.
  const std::filesystem::path output = folder / "look.png";
  const Result<void> written =
      session.app.FullSize().Export(output, {.type = ExportType::Png, .recipeBeside = true}, {});
  ASSERT_TRUE(written.ok()) << written.error();
  std::ifstream in(folder / "look.korvel", std::ios::binary);
  ASSERT_TRUE(in) << "no recipe beside the picture";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Parsed against the known transforms, so any step name they do not know fails here.
  const Result<Recipe> recipe = ParseRecipe(text, KnownTransforms());
  ASSERT_TRUE(recipe.ok()) << recipe.error() << "\n" << text;
  ASSERT_EQ(recipe->steps.size(), 3u) << text;
  EXPECT_EQ(recipe->steps[0].transform, "filter.light_core");
  EXPECT_EQ(recipe->steps[2].transform, "dyeing.tint");

  const std::filesystem::path again = folder / "again.png";
  // The batch path from the original file with the parsed recipe must give the same PNG to the
  // byte.
  const Result<void> batch =
      ExportPhotoFile(original, recipe.value(), again, {.type = ExportType::Png});
  ASSERT_TRUE(batch.ok()) << batch.error();
  EXPECT_EQ(WholeFile(again), WholeFile(output));
}

TEST_F(ShownPictureFixture, AnOriginalChangedSinceItWasOpenedIsNamedAndNothingIsWritten) {
  // An hour earlier than the time the file had when the session opened it, which is what the check
  // compares.
  std::filesystem::last_write_time(
      original, std::filesystem::last_write_time(original) - std::chrono::hours(1));
  const FullSizeOffer offer = session.app.FullSize().Offer();
  EXPECT_FALSE(offer.available);
  // The dialog's one line names the file by its name, so that the reason
  // itself is never cut off; the message after a save gives the whole path.
  EXPECT_EQ(offer.reason.rfind("photo.bmp: ", 0), 0u) << offer.reason;
  const std::filesystem::path output = folder / "full.jpg";
  // Default options, with no progress callback.
  const Result<void> written = session.app.FullSize().Export(output, {}, {});
  EXPECT_FALSE(written.ok());
  EXPECT_NE(written.error().find("changed since it was opened"), std::string::npos)
      << written.error();
  EXPECT_NE(written.error().find(std::filesystem::absolute(original).string()), std::string::npos)
      << written.error();
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ShownPictureFixture, APageWhoseChangesAreNotRecordedEndsTheHistory) {
  // While on Gamon there is no offer, and going back to Dyeing does not bring it back: the history
  // ended there.
  session.OpenPage(kPageGamon);
  EXPECT_FALSE(session.app.FullSize().Offer().available);
  session.OpenPage(kPageDyeing);
  const FullSizeOffer offer = session.app.FullSize().Offer();
  EXPECT_FALSE(offer.available);
  // The reason names the page that ended the history.
  EXPECT_NE(offer.reason.find("Gamon"), std::string::npos) << offer.reason;
}

TEST(KeepHistory, AKeepFileChangedOnDiskEndsTheHistoryReadFromIt) {
  TempFolder folder;
  // A fresh set of planes with an opened 8 x 8 history and one dark.change step on top of it.
  auto planes = std::make_unique<ImagePlanes>();
  planes->histories.opened = OpenedHistory({}, 8, 8);
  planes->histories.work = WithStep(planes->histories.opened, {"dark.change", {}});
  const std::filesystem::path keep = folder / "KEEP9.bmp";
  // Written as keep slot 9; the history is then dropped, so only the file can bring it back.
  ASSERT_TRUE(WriteKeepFile(keep, KeepSource::WorkPlanes, {}, *planes, 1, Language::English));
  planes->histories.work.reset();
  // Read back unchanged: one step and no end mark.
  ASSERT_TRUE(ReadKeepFileIntoWork(keep, *planes, Language::English));
  ASSERT_TRUE(planes->histories.work);
  EXPECT_FALSE(planes->histories.work->end);
  EXPECT_EQ(planes->histories.work->steps.size(), 1u);

  // An hour later than when written: the same file is now taken as changed, and its history comes
  // back ended.
  std::filesystem::last_write_time(keep,
                                   std::filesystem::last_write_time(keep) + std::chrono::hours(1));
  ASSERT_TRUE(ReadKeepFileIntoWork(keep, *planes, Language::English));
  ASSERT_TRUE(planes->histories.work);
  EXPECT_TRUE(planes->histories.work->end);
}

// A picture fitted to half its size: the full size averaged over each 2 x 2
// block stays close to the canvas-size save of the same look, page by page.
struct FittedCase {
  // pageId is the page opened, control the one click made there, and look the label used in
  // messages and the printed figures.
  int pageId;
  Point control;
  const char* look;
};

// The full size averaged down to the canvas's 960 x 640, the canvas's
// whitened last column and bottom row left out.
Fidelity AveragedDownAgainstCanvas(const Dib& full, const PlaneSet& work) {
  // The canvas as the saved picture shows it, at 960 x 640, half the original each way.
  const Dib save = CanvasPicture(work, 960, 640);
  // The full size is brought to the save's size before the comparison over the rectangle.
  return ResampledAgainst(BroughtTo(full, save), save, {0, 0, 959, 639});
}

TEST(FittedFullSize, AveragedDownItIsCloseToTheCanvasSave) {
  TempFolder folder;
  const std::filesystem::path original = folder / "photo.png";
  // A 1920 x 1280 picture, twice the canvas each way, so the session has to fit it.
  WriteBytes(original.string(), EncodeRgbPng(1920, 1280, [](int x, int y) {
               return Rgb((x / 3 + y / 5) % 256, (x / 4 * 3 + y / 2) % 256,
                          (x * y / 4000 + 40) % 256);
             }));
  const FittedCase cases[] = {
      {kPageFruit, {40, 455}, "Fruit apricot"},
      {kPageDyeing, {40, 403}, "Dyeing red"},
      {kPageDark, {40, 221}, "Dark darken quarter 1"},
  };
  // Each look gets a session of its own, so no page's state carries into the next case.
  for (const FittedCase& c : cases) {
    AppSession session;
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    session.OpenPage(c.pageId);
    session.Click(c.control.x, c.control.y);
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << c.look << ": " << offer.reason;
    // The offer has the original's width, not the canvas's 960.
    ASSERT_EQ(offer.width, 1920);
    const std::filesystem::path output = folder / "full.png";
    ASSERT_TRUE(session.app.FullSize().Export(output, {.type = ExportType::Png}, {}).ok());
    const Fidelity f = AveragedDownAgainstCanvas(DecodedExport(output), session.app.Planes().work);
    // The printed figures include the 99th percentile, which is shown but not checked.
    std::printf("%s, 1920 x 1280 fitted to 960 x 640: mean %.3f %.3f %.3f (b g r), 99th %.2f\n",
                c.look, f.mean[0], f.mean[1], f.mean[2], f.p99);
    // Only the mean difference of each channel is held to at most 1.5.
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_LE(f.mean[channel], 1.5) << c.look << ", channel " << channel;
    }
  }
}

}  // namespace
}  // namespace korvel::testing
