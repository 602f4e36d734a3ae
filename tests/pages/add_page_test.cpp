// The Add page through the application: the base image kept at entry, level
// clicks starting from it, the accumulating add, the level belt, the reset
// marks, the appoint switch's two hit edges, keep 7 and the idle labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "pages/add/add_colour.h"
#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr int kBeltRow = 326;

bool SamePlanes(const PlaneSet& a, const PlaneSet& b) {
  for (int c = 0; c < 3; ++c) {
    if (a.Channel(c) != b.Channel(c)) return false;
  }
  return true;
}

struct AddColourPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;
  std::unique_ptr<PlaneSet> entry;

  AddColourPageFixture() {
    const std::string path = (folder / "p.bmp").string();
    WriteBmp(path, 320, 240);
    session.Start(path);
    session.OpenPage(kPageAdd);
    entry = std::make_unique<PlaneSet>(Work());
  }
  const PlaneSet& Work() { return session.app.Planes().work; }
  AddColourState& Add() { return session.State().add.add; }
  AppointReadout& Appointment() { return session.Shared().Appointment; }
  // Whether anything but white lies in the open rectangle.
  bool Inked(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (session.Pixel(x, y) != kWhite) return true;
      }
    }
    return false;
  }
  // The entry image with the mix applied `times` times.
  std::unique_ptr<PlaneSet> Expected(int f, int t, int wo, int wc, int times) {
    auto expected = std::make_unique<PlaneSet>(*entry);
    for (int i = 0; i < times; ++i) {
      AddColour(ViewOf(*expected), {f, t, wo, wc, BuiltInNodColourSets()[0]});
    }
    return expected;
  }
};

TEST_F(AddColourPageFixture, EntryKeepsTheBaseImageAndStartsFromTheDefaults) {
  EXPECT_TRUE(std::filesystem::exists(folder / "KEEP6.bmp"));
  EXPECT_EQ(Add().baseSaveRequest, 0);
  EXPECT_EQ(Add().range.f, 0);
  EXPECT_EQ(Add().range.t, 255);
  EXPECT_EQ(Add().setClass, 2);
  EXPECT_EQ(Add().nodColours, BuiltInNodColourSets()[0]);
  EXPECT_EQ(session.Shared().PageCommentRequest, CommentRequest::None);
}

TEST_F(AddColourPageFixture, LevelClicksStartFromTheBaseAndAddAccumulates) {
  session.Click(20, 418);  // soft
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 7, 1, 1)));
  session.Click(20, 418);
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 7, 1, 1)));
  session.Click(50, 470);  // add once more
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 7, 1, 2)));
  session.Click(80, 418);  // hard, from the base again
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 0, 1, 1)));
  EXPECT_EQ(Add().level, kAddLevelNone);  // levels last one paint
  EXPECT_EQ(Add().addRequest, 0);
  session.Expose();  // a repaint alone adds nothing
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 0, 1, 1)));
}

TEST_F(AddColourPageFixture, LevelBeltSplitsTheWeightsAtTheClick) {
  session.Click(50, 444);
  EXPECT_EQ(Add().ownWeight, 42);
  EXPECT_EQ(Add().colourWeight, 42);
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 42, 42, 1)));
  // The indicator stands at x 50 inside the belt's outline.
  EXPECT_EQ(session.Pixel(50, 444), Rgb(220, 240, 40));
  EXPECT_EQ(session.Pixel(30, 444), kWhite);
}

TEST_F(AddColourPageFixture, ResetMarksBringBackTheBase) {
  session.Click(30, kBeltRow);  // f = 29
  session.Click(80, 418);
  ASSERT_FALSE(SamePlanes(Work(), *entry));
  session.Click(70, 40);  // mode reset: the range stays
  EXPECT_TRUE(SamePlanes(Work(), *entry));
  EXPECT_EQ(Add().range.f, 29);
  session.Click(50, 470);
  session.Click(20, 40);  // full reset
  EXPECT_TRUE(SamePlanes(Work(), *entry));
  EXPECT_EQ(Add().range.f, 0);
  EXPECT_EQ(Add().ownWeight, 0);  // the weights stay as hard left them
}

TEST_F(AddColourPageFixture, AppointSwitchTurnsOffOnlyRightOfItsEdge) {
  session.Click(6, 236);
  ASSERT_TRUE(Appointment().appointing);
  EXPECT_EQ(Add().range.f, 255);  // nothing appointed yet
  EXPECT_EQ(Add().range.t, 0);
  session.Click(6, 236);
  EXPECT_TRUE(Appointment().appointing);
  session.Click(20, 236);
  EXPECT_FALSE(Appointment().appointing);
}

// The read-out shows only while appointing; the range line only once a
// non-black gray has been appointed before this paint's read.
TEST_F(AddColourPageFixture, ReadOutAndRangeLine) {
  EXPECT_FALSE(Inked(4, 250, 98, 312));
  session.Click(30, 236);
  EXPECT_TRUE(Inked(4, 250, 98, 290));
  EXPECT_FALSE(Inked(8, 292, 98, 312));   // nothing appointed: no range line
  EXPECT_FALSE(Inked(25, 317, 75, 335));  // and the belt shows only its outline
  session.Click(100 + 60, 40);
  session.Click(100 + 90, 40);
  EXPECT_TRUE(Inked(8, 292, 98, 312));
  EXPECT_TRUE(Inked(25, 317, 75, 335));
  session.Click(20, 236);
  EXPECT_FALSE(Inked(4, 250, 98, 312));
}

TEST_F(AddColourPageFixture, BeltClicksKeepTheirGapAndDeselect) {
  session.Click(80, 359);
  ASSERT_EQ(Add().range.selectedValue, kSelectedT);
  for (int i = 0; i < 40; ++i) session.Click(17, kBeltRow);  // f up against t - 7
  EXPECT_EQ(Add().range.f, 248);
  EXPECT_EQ(Add().range.selectedValue, kSelectedNone);
}

TEST_F(AddColourPageFixture, CalculatorEntriesAndTheirTidying) {
  session.Click(80, 359);  // t
  EXPECT_TRUE(session.Shared().calculator.CalculatorLit);
  session.Click(70, 581);  // ＡＣ: t = 0, so the range becomes 0..7
  EXPECT_EQ(Add().range.f, 0);
  EXPECT_EQ(Add().range.t, 7);
  session.Click(20, 359);  // f
  session.Click(20, 647);  // １
  session.Click(20, 667);  // ０
  session.Click(20, 667);  // ０
  session.Click(20, 687);  // ＋: f = 100 passes t, which becomes 107
  EXPECT_EQ(Add().range.f, 100);
  EXPECT_EQ(Add().range.t, 107);
  session.Click(30, kBeltRow);  // a belt click deselects and puts the calculator out
  EXPECT_FALSE(session.Shared().calculator.CalculatorLit);
}

TEST_F(AddColourPageFixture, KeepWritesSlotSevenAndIdleLabelsDoNothing) {
  for (auto [x, y] : {std::pair{50, 96}, {80, 96}, {75, 70}}) {  // B, C and "2→"
    session.Click(x, y);
    EXPECT_EQ(Add().selectedSet, 1) << x << "," << y;
    EXPECT_EQ(Add().setClass, 2) << x << "," << y;
    EXPECT_EQ(Add().range.selectedValue, kSelectedNone) << x << "," << y;
    EXPECT_TRUE(SamePlanes(Work(), *entry)) << x << "," << y;
  }
  session.Click(50, 529);
  EXPECT_TRUE(std::filesystem::exists(folder / "KEEP7.bmp"));
  EXPECT_FALSE(session.Shared().KeepRequest);
}

// The base is the image as the page is entered, here with contours kept on
// the Contour page: it replaces the Contour page's keep.
TEST_F(AddColourPageFixture, EntryOverwritesTheContourKeep) {
  session.OpenPage(kPageContour);
  session.Click(50, 383);
  session.Click(50, 494);
  session.OpenPage(kPageAdd);
  entry = std::make_unique<PlaneSet>(Work());
  session.Click(20, 418);
  EXPECT_TRUE(SamePlanes(Work(), *Expected(0, 255, 7, 1, 1)));
  session.Click(70, 40);
  EXPECT_TRUE(SamePlanes(Work(), *entry));
}

}  // namespace
}  // namespace korvel
