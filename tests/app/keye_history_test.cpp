// The K.eye page in a picture's history: each pass recorded as it runs, the
// reset taking the history back with the pixels, and the picture on show
// saved at full size as the canvas shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/photo_export.h"
#include "app/recipe_steps.h"
#include "image/bmp_files.h"
#include "pages/keye/korvel_eye.h"
#include "platform/picture_formats.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel::testing {
namespace {

constexpr Point kLight{50, 170};
constexpr Point kBoth{50, 300};
constexpr Point kDark{50, 430};
constexpr Point kReset{50, 70};

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Dib Decoded(const std::vector<std::uint8_t>& bytes) {
  Result<FullSizePicture> picture = DecodeFullSizePicture(bytes);
  EXPECT_TRUE(picture.ok()) << picture.error();
  return picture ? std::move(picture.value().upright) : Dib{};
}

ColorRef Varied(int x, int y) {
  return Rgb((x * 7 + y * 3) % 256, (x * 2 + y * 5) % 256, (x * y + 40) % 256);
}

// A picture that needed no fitting, its size not a multiple of 4, opened and
// taken to the K.eye page.
struct KeyeHistoryFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::filesystem::path original = folder / "photo.bmp";

  KeyeHistoryFixture() {
    WriteBmp(original.string(), 203, 122, Varied);
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
  }
  const History& WorkHistory() { return session.app.Planes().histories.work; }
  std::vector<std::uint8_t> CanvasSave() {
    const SharedState& s = session.Shared();
    return EncodeSaveAs(session.app.Planes(),
                        SaveAsRegion(s.ViewScale, s.LastPictureWidth, s.LastPictureHeight));
  }
};

TEST_F(KeyeHistoryFixture, EachPassIsRecordedAndTheResetTakesThemBack) {
  session.OpenPage(kPageKeye);
  const History entry = WorkHistory();
  ASSERT_TRUE(entry);
  session.Click(kLight.x, kLight.y);
  session.Click(kDark.x, kDark.y);
  ASSERT_EQ(WorkHistory()->steps.size(), entry->steps.size() + 2);
  const RecipeStep& last = WorkHistory()->steps.back();
  EXPECT_EQ(last.transform, "keye.pass");
  ASSERT_TRUE(BindRecipe(Recipe{WorkHistory()->steps}).ok());
  EXPECT_EQ(StepInt(last, "variant"), kKorvelEyeDark);
  EXPECT_EQ(StepInt(last, "width"), 203);
  EXPECT_EQ(StepInt(last, "height"), 122);
  session.Expose();  // a repaint runs and records nothing
  EXPECT_EQ(WorkHistory()->steps.size(), entry->steps.size() + 2);
  session.Click(kReset.x, kReset.y);
  EXPECT_EQ(WorkHistory()->steps.size(), entry->steps.size());
  EXPECT_FALSE(WorkHistory()->end);
  EXPECT_TRUE(session.app.FullSize().Offer().available);
}

// A pass first takes the picture as it was into the snapshot that other pages
// start again from, and the snapshot's history must come with it: the Dyeing
// page reached through Gamon starts from the snapshot, and a full-size save
// there must be made from the picture it shows.
TEST_F(KeyeHistoryFixture, ThePassSnapshotCarriesThePicturesHistory) {
  session.OpenPage(kPageKeye);
  session.Click(kLight.x, kLight.y);
  const History beforeSecondPass = WorkHistory();
  session.Click(kDark.x, kDark.y);
  EXPECT_EQ(session.app.Planes().histories.saved, beforeSecondPass);
  EXPECT_NE(WorkHistory(), beforeSecondPass);
}

// The Fruit page's lowest contrast greys the white canvas around the
// picture, which the pass reads at the picture's edges; Both reads the
// medians the Fruit page left. At the picture's own size the full-size save
// of one pass is the canvas save, byte for byte. A pass after a pass reads,
// on the canvas, the first one's glow in the ground next to the picture,
// which the full size does not hold: there, within a window's reach of the
// ground, it may differ by a level for each pass before it.
TEST_F(KeyeHistoryFixture, AnUnfittedPictureSavedAtFullSizeIsTheCanvasSave) {
  session.OpenPage(kPageFruit);
  session.Click(40, 455);  // apricot
  session.Click(20, 348);  // the lowest contrast, which greys white
  session.OpenPage(kPageKeye);
  const Point buttons[] = {kBoth, kLight, kDark};
  for (int pass = 0; pass < 3; ++pass) {
    session.Click(buttons[pass].x, buttons[pass].y);
    const RecipeStep& step = WorkHistory()->steps.back();
    EXPECT_NE(StepInt(step, "median_green"), 0);
    if (pass == 0) {
      EXPECT_LT(StepInt(step, "ground_green"), 255) << "the greyed ground";
    }
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << offer.reason;
    const std::filesystem::path output = folder / "full.bmp";
    const Result<void> written =
        session.app.FullSize().Export(output, {.type = ExportType::Bmp}, {});
    ASSERT_TRUE(written.ok()) << written.error();
    // The canvas keeps a size that is a multiple of 4 (200 x 120, its last
    // column and row ground); the full size is the picture's own.
    const Dib full = Decoded(FileBytes(output));
    const Dib canvas = Decoded(CanvasSave());
    ASSERT_EQ(canvas.width, 200);
    int differing = 0, largest = 0;
    for (int y = 0; y < 120; ++y) {
      for (int x = 0; x < 200; ++x) {
        for (int c = 0; c < 3; ++c) {
          const int difference =
              std::abs(full.ScreenRow(y)[x * 3 + c] - canvas.ScreenRow(y)[x * 3 + c]);
          if (difference == 0) continue;
          ++differing;
          largest = std::max(largest, difference);
          const bool nearGround = x >= 199 - 7 || y >= 119 - 7;
          EXPECT_TRUE(pass > 0 && nearGround) << x << ", " << y << " after pass " << pass + 1;
        }
      }
    }
    EXPECT_LE(largest, pass) << differing << " values differ after pass " << pass + 1;
  }
}

}  // namespace
}  // namespace korvel::testing
