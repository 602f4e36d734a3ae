// The Contour page through the application: contours on screen only until
// kept, scan steps, appointing from the picture, the belt, the step and type
// switches, the reset marks and the comments.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/app_session.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using namespace korvel::testing;

constexpr int kBeltRow = 164;

// Column x of the picture is the neutral gray x; every row is alike.
ColorRef GrayColumns(int x, int) {
  return Rgb(x, x, x);
}

struct ContourPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  ContourPageFixture() {
    const std::string path = (folder / "grays.bmp").string();
    WriteBmp(path, 256, 8, GrayColumns);
    session.Start(path);
    session.OpenPage(kPageContour);
  }
  ContourState& Contour() { return session.State().contour.contour; }
  AppointReadout& Appointment() { return session.Shared().Appointment; }
  // The screen pixel of picture column x, display row 2.
  ColorRef Screen(int x) { return session.Pixel(100 + x, 34); }
  // The same pixel in the working planes (plane rows count up from the bottom).
  int WorkRed(int x) {
    return session.app.Planes().work.red[static_cast<std::size_t>((kCanvasHeight - 3) * 960 + x)];
  }
  bool CommentLineInked() {
    for (int x = 120; x < 700; ++x) {
      for (int y = 708; y < 722; ++y) {
        if (session.Pixel(x, y) != kWhite) return true;
      }
    }
    return false;
  }
};

TEST_F(ContourPageFixture, EntryStartsFromTheDefaultsAndShowsTheIntroduction) {
  EXPECT_EQ(Contour().range.f, 0);
  EXPECT_EQ(Contour().range.t, 255);
  EXPECT_EQ(Contour().drawStep, 8);
  EXPECT_EQ(Contour().operation, kContourOff);
  EXPECT_EQ(Contour().colourType, 1);
  EXPECT_EQ(session.Shared().PageCommentRequest, CommentRequest::None);
  EXPECT_TRUE(CommentLineInked());
  session.Expose();
  EXPECT_FALSE(CommentLineInked());  // shown once
}

TEST_F(ContourPageFixture, LimitAreaDrawsEveryLevelOnScreenOnly) {
  session.Click(50, 383);
  EXPECT_EQ(Contour().operation, kContourLimitArea);
  for (int x : {0, 8, 120, 248}) EXPECT_EQ(Screen(x), Rgb(255, 0, 0)) << x;
  for (int x : {1, 7, 121, 255}) EXPECT_EQ(Screen(x), Rgb(x, x, x)) << x;
  EXPECT_EQ(session.Pixel(100 + 300, 34), kWhite);  // the margin is no level
  EXPECT_EQ(WorkRed(8), 8);                         // the image itself is untouched
  EXPECT_TRUE(CommentLineInked());                  // the operation topic
  session.Click(50, 435);                           // clear
  EXPECT_EQ(Screen(8), Rgb(8, 8, 8));
}

TEST_F(ContourPageFixture, KeepMakesTheContoursPartOfTheImage) {
  session.Click(50, 383);
  session.Click(50, 494);
  EXPECT_TRUE(std::filesystem::exists(folder / "KEEP6.bmp"));
  EXPECT_FALSE(session.Shared().KeepRequest);
  EXPECT_EQ(WorkRed(8), 255);
  EXPECT_EQ(Contour().operation, kContourLimitArea);
  session.Click(50, 435);  // clear removes only the overlay
  EXPECT_EQ(Screen(8), Rgb(255, 0, 0));
}

TEST_F(ContourPageFixture, ScanStepsThroughTheLevelsAndWraps) {
  session.Click(30, kBeltRow);  // f = 29
  session.Click(65, kBeltRow);  // t = 201
  ASSERT_EQ(Contour().range.f, 29);
  ASSERT_EQ(Contour().range.t, 201);
  for (int i = 0; i < 6; ++i) session.Click(88, 254);
  ASSERT_EQ(Contour().drawStep, 20);  // levels 29, 49, ..., 189: nine of them

  session.Click(50, 409);
  EXPECT_EQ(Screen(29), Rgb(255, 0, 0));
  EXPECT_EQ(Screen(49), Rgb(49, 49, 49));
  session.Click(50, 409);
  EXPECT_EQ(Screen(29), Rgb(29, 29, 29));
  EXPECT_EQ(Screen(49), Rgb(255, 0, 0));
  for (int i = 0; i < 7; ++i) session.Click(50, 409);
  EXPECT_EQ(Screen(189), Rgb(255, 0, 0));
  session.Click(50, 409);
  EXPECT_EQ(Contour().scanCounter, 1);  // after level 189 the scan starts again at 29
  EXPECT_EQ(Screen(29), Rgb(255, 0, 0));
}

TEST_F(ContourPageFixture, AppointingReadsThePictureAndFoldsTheRange) {
  session.Click(30, 92);
  ASSERT_TRUE(Appointment().appointing);
  EXPECT_EQ(Contour().range.f, 255);  // nothing appointed yet
  EXPECT_EQ(Contour().range.t, 0);
  session.Click(100 + 80, 36);
  session.Click(100 + 140, 36);
  session.Click(100 + 100, 36);
  EXPECT_EQ(Appointment().readGray, 100);
  EXPECT_EQ(Appointment().readRed, 100);
  EXPECT_EQ(Contour().range.f, 80);
  EXPECT_EQ(Contour().range.t, 140);
  session.Click(30, 92);  // off: the range stays
  session.Click(30, 92);  // on again: the last read gray enters at once
  EXPECT_EQ(Contour().range.f, 100);
  EXPECT_EQ(Contour().range.t, 100);
  session.Click(50, 383);  // f = t: the one level f is drawn
  EXPECT_EQ(Screen(100), Rgb(255, 0, 0));
  EXPECT_EQ(Screen(108), Rgb(108, 108, 108));
  session.Click(5, kBeltRow);  // a diamond click ends appointing
  EXPECT_FALSE(Appointment().appointing);
  EXPECT_EQ(Contour().range.f, 92);
}

TEST_F(ContourPageFixture, ValueBoxesSelectAndSwitchTheContoursOff) {
  session.Click(50, 383);
  session.Click(20, 200);
  EXPECT_EQ(Contour().range.selectedValue, kSelectedF);
  EXPECT_EQ(Contour().operation, kContourOff);
  EXPECT_EQ(Screen(8), Rgb(8, 8, 8));
  session.Click(80, 200);
  EXPECT_EQ(Contour().range.selectedValue, kSelectedT);
  session.Click(40, 259);
  EXPECT_EQ(Contour().range.selectedValue, kSelectedDrawStep);
  session.Click(88, 264);  // the step switch deselects
  EXPECT_EQ(Contour().range.selectedValue, kSelectedNone);
  EXPECT_EQ(Contour().drawStep, 6);
}

// The keypad at this page's height: entries go to the selected value, then
// the range and step are tidied; the label is never drawn lit.
TEST_F(ContourPageFixture, CalculatorEntriesAndTheirTidying) {
  session.Click(80, 200);  // t
  EXPECT_TRUE(session.Shared().calculator.CalculatorLit);
  session.Click(70, 533);  // ＡＣ: t = 0, then t = f + 2 and the step 2
  EXPECT_EQ(Contour().range.t, 2);
  EXPECT_EQ(Contour().drawStep, 2);
  EXPECT_EQ(session.Shared().PageCommentRequest, CommentRequest::None);
  session.Click(20, 200);  // f
  session.Click(50, 579);  // ５
  session.Click(20, 639);  // ＋: f = 5, so t = 7
  EXPECT_EQ(Contour().range.f, 5);
  EXPECT_EQ(Contour().range.t, 7);
  session.Click(40, 259);  // the step
  session.Click(80, 559);  // ９
  session.Click(20, 639);  // step 11 is more than t - f: 2
  EXPECT_EQ(Contour().drawStep, 2);
  EXPECT_NE(session.Pixel(9, 524), Rgb(16, 16, 16));  // no pressed frame on the label
}

TEST_F(ContourPageFixture, ColourTypeAndResetMarks) {
  for (int i = 0; i < 7; ++i) session.Click(88, 324);
  EXPECT_EQ(Contour().colourType, 1);  // 7 goes back to 1
  session.Click(88, 324);
  session.Click(30, kBeltRow);
  session.Click(88, 254);
  session.Click(50, 409);
  for (int x : {20, 70}) {
    session.Click(x, 40);
    EXPECT_EQ(Contour().range.f, 0) << x;
    EXPECT_EQ(Contour().drawStep, 8) << x;
    EXPECT_EQ(Contour().operation, kContourOff) << x;
    EXPECT_EQ(Contour().scanCounter, 0) << x;
    EXPECT_EQ(Contour().colourType, 2) << x;
    EXPECT_TRUE(CommentLineInked()) << x;
  }
}

TEST_F(ContourPageFixture, AppointingStartedOnTheAddPageGoesOn) {
  session.OpenPage(kPageAdd);
  session.Click(30, 236);
  ASSERT_TRUE(Appointment().appointing);
  session.Click(100 + 60, 36);
  session.OpenPage(kPageContour);
  EXPECT_TRUE(Appointment().appointing);
  EXPECT_EQ(Contour().range.f, 255);  // the page's reset forgot the appointment
  session.Click(100 + 90, 36);
  EXPECT_EQ(Contour().range.f, 90);
  EXPECT_EQ(Contour().range.t, 90);
}

// The K.eye page's reset ends appointing on the way.
TEST_F(ContourPageFixture, AppointingStartedOnTheAddPageEndsAtTheKeyeTab) {
  constexpr ColorRef kAppointFrame = Rgb(200, 200, 40);
  constexpr Point kSwitchTopEdge{40, 82};
  session.OpenPage(kPageAdd);
  session.Click(30, 236);
  ASSERT_TRUE(Appointment().appointing);
  session.OpenPage(kPageKeye);
  session.OpenPage(kPageContour);
  EXPECT_FALSE(Appointment().appointing);
  EXPECT_EQ(session.Pixel(kSwitchTopEdge.x, kSwitchTopEdge.y), kAppointFrame);  // raised
  session.Click(30, 92);  // and the switch turns it on again
  EXPECT_TRUE(Appointment().appointing);
  EXPECT_EQ(session.Pixel(kSwitchTopEdge.x, kSwitchTopEdge.y), Rgb(16, 16, 16));  // pressed
}

}  // namespace
}  // namespace korvel
