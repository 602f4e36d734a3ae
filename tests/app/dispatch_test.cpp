// Clicks, keys and the close sequence, handled without painting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/korvel_application.h"
#include "pages/keye/korvel_eye.h"
#include "tests/support/app_session.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

// Each test gets a fresh folder, message recorder and application. Members start in the order
// declared, so app exists before shared binds to the state inside it, and every write through
// shared is what HandleMessage then reads.
struct DispatchFixture : ::testing::Test {
  TempFolder folder;
  MessageRecorder host;
  KorvelApplication app;
  SharedState& shared = app.State().shared;

  DispatchFixture() {
    // As after the first picture has loaded.
    shared.CanvasWidth = 960;
    shared.CanvasHeight = 672;
    // Cleared so that the Enter and get-image tests can see the request appear.
    shared.OpenRequest = false;
  }
  // Every message goes through HandleMessage with the recorder as host, which counts repaints,
  // keeps each message box shown and answers boxes from its answers list; position and key default
  // to 0, 0 and kKeyOther.
  void Send(MessageKind kind, int x = 0, int y = 0, int key = kKeyOther) {
    app.HandleMessage(host, WindowMessage{kind, x, y, key});
  }
  void Press(int x, int y) { Send(MessageKind::LeftButtonDown, x, y); }
  // A press alone, with no release: the tab tests show that the page changes as the button goes
  // down.
  void PressTab(int pageId) {
    const testing::Point tab = testing::TabSpot(pageId);
    Press(tab.x, tab.y);
  }
  // Press and release at one spot; the release is what brings the repaint, as the next tests show.
  void Click(int x, int y) {
    Press(x, y);
    Send(MessageKind::LeftButtonUp, x, y);
  }
};

// Leaving Dyeing for Top resets FirstCapture to NotWanted; a press on the tab of the page already
// shown leaves the Done set just before it untouched, so it is not handled as a switch.
TEST_F(DispatchFixture, TopTabSwitchesFromAnyOtherPageOnly) {
  shared.PageId = kPageDyeing;
  PressTab(kPageTop);
  EXPECT_EQ(shared.PageId, kPageTop);
  EXPECT_EQ(shared.FirstCapture, CaptureStep::NotWanted);
  shared.FirstCapture = CaptureStep::Done;
  PressTab(kPageTop);  // its own tab: nothing
  EXPECT_EQ(shared.FirstCapture, CaptureStep::Done);
}

// Counts after each message: press 0, release 1, move still 1, right press 2; only the left press
// and the move are handled without a repaint.
TEST_F(DispatchFixture, PressNeverRepaintsReleaseDoes) {
  Press(500, 300);
  EXPECT_EQ(host.repaints, 0);
  Send(MessageKind::LeftButtonUp, 500, 300);
  EXPECT_EQ(host.repaints, 1);
  Send(MessageKind::PointerMove, 10, 10);
  EXPECT_EQ(host.repaints, 1);
  Send(MessageKind::RightButtonDown, 10, 10);
  EXPECT_EQ(host.repaints, 2);
}

TEST_F(DispatchFixture, TabBoundsAreStrict) {
  shared.PageId = kPageKeye;
  // The four points lie on the edges of a tab's box, at x 100 and 160 and y 0 and 32; none changes
  // the page, so a point must be strictly inside.
  for (auto [x, y] : {std::pair{130, 0}, {130, 32}, {100, 16}, {160, 16}}) {
    Press(x, y);
    EXPECT_EQ(shared.PageId, kPageKeye) << x << "," << y;
  }
  Press(1059, 16);  // right of the last tab: nothing
  EXPECT_EQ(shared.PageId, kPageKeye);
  // 759 is the last column before 760, so it falls inside the Gamon tab.
  Press(759, 16);  // the last tab, Gamon, ends at 760
  EXPECT_EQ(shared.PageId, kPageGamon);
}

TEST_F(DispatchFixture, NoTabAnswersBeforeAPictureHasLoaded) {
  // A zero canvas width is how the application stands before any picture has loaded.
  shared.CanvasWidth = 0;
  shared.PageId = kPageKeye;
  PressTab(kPageTop);
  EXPECT_EQ(shared.PageId, kPageKeye);
}

TEST_F(DispatchFixture, DevelopTabExistsOnlyOnTheMapPage) {
  // From Top the Develop tab does nothing; from Map it switches, asks for the develop pass and
  // writes KEEP2.bmp into the current folder.
  shared.PageId = kPageTop;
  PressTab(kPageDevelop);
  EXPECT_EQ(shared.PageId, kPageTop);
  shared.PageId = kPageMap;
  PressTab(kPageDevelop);
  EXPECT_EQ(shared.PageId, kPageDevelop);
  EXPECT_TRUE(app.State().develop.DevelopRequest);
  EXPECT_TRUE(std::filesystem::exists("KEEP2.bmp"));
  PressTab(kPageMap);  // back to Map: slot 2 is taken up again there
  EXPECT_EQ(shared.PageId, kPageMap);
  EXPECT_TRUE(app.State().map.MapReturnFlag);
  EXPECT_EQ(shared.ViewScale, 4);
}

TEST_F(DispatchFixture, KeyeTabKeepsTheWorkingImageEveryTime) {
  app.Planes().work.red[0] = 10;
  PressTab(kPageKeye);
  EXPECT_EQ(shared.PageId, kPageKeye);
  EXPECT_EQ(shared.PageCommentRequest, CommentRequest::KeyeIntroduction);
  PressTab(kPageTop);
  app.Planes().work.red[0] = 20;
  PressTab(kPageKeye);
  std::ifstream keep("KEEP4.bmp", std::ios::binary);
  // 54 bytes of BMP headers come first, then the first stored pixel in blue, green, red order, so
  // byte 56 is its red; reading 20 and not 10 shows the second entry wrote the file again.
  keep.seekg(54 + 2);
  EXPECT_EQ(keep.get(), 20);
}

TEST_F(DispatchFixture, FruitFromGamonTakesNoSnapshotButFromMapDoes) {
  // From Gamon the saved plane keeps its 1; from Map the entry copies the working 5 into it.
  shared.PageId = kPageGamon;
  app.Planes().work.red[0] = 5;
  app.Planes().saved.red[0] = 1;
  PressTab(kPageFruit);
  EXPECT_EQ(shared.PageId, kPageFruit);
  EXPECT_EQ(app.Planes().saved.red[0], 1);
  shared.PageId = kPageMap;
  PressTab(kPageFruit);
  EXPECT_EQ(app.Planes().saved.red[0], 5);
}

TEST_F(DispatchFixture, PointerIsHeldOnTheLastImageRowBelowTheImage) {
  // With x 500, y 760 is brought back to 704 while 810 stays as it is; at x 50 the same 760 is
  // kept, so the hold applies only in a band of columns below the image.
  Send(MessageKind::LeftButtonUp, 500, 760);
  EXPECT_EQ(shared.PointerY, 704);
  Send(MessageKind::LeftButtonUp, 500, 810);
  EXPECT_EQ(shared.PointerY, 810);
  Send(MessageKind::PointerMove, 50, 760);  // left of the band
  EXPECT_EQ(shared.PointerY, 760);
}

TEST_F(DispatchFixture, EnterAsksForTheOpenDialogOtherKeysOnlyRepaint) {
  // Any key repaints once; only Enter also asks for the open dialog.
  Send(MessageKind::KeyDown, 0, 0, kKeyOther);
  EXPECT_FALSE(shared.OpenRequest);
  EXPECT_EQ(host.repaints, 1);
  Send(MessageKind::KeyDown, 0, 0, kKeyEnter);
  EXPECT_TRUE(shared.OpenRequest);
  EXPECT_EQ(host.repaints, 2);
}

TEST_F(DispatchFixture, YesToDeletionNoToClosingKeepsTheWindowWithoutKeepFiles) {
  for (const char* name : {"KEEP4.bmp", "KEEP100.bmp", "0000tar.bmp"}) std::ofstream(name) << "x";
  host.answers = {MessageBoxAnswer::Yes, MessageBoxAnswer::No};
  // The first box asks about deleting files and gets Yes, the second asks about closing and gets
  // No: KEEP4.bmp goes, KEEP100.bmp and 0000tar.bmp stay and the window is kept.
  Send(MessageKind::Close);
  EXPECT_FALSE(host.destroyed);
  EXPECT_FALSE(std::filesystem::exists("KEEP4.bmp"));
  EXPECT_TRUE(std::filesystem::exists("KEEP100.bmp"));
  EXPECT_TRUE(std::filesystem::exists("0000tar.bmp"));
  ASSERT_EQ(host.shown.size(), 2u);
  // Texts come in Japanese, the language this fixture leaves the application in.
  EXPECT_EQ(host.shown[1].caption, "確認");
  EXPECT_EQ(host.shown[1].text, "終了してもよろしいですか");
}

TEST_F(DispatchFixture, ConfirmedCloseDeletesTemporaryFilesAndDestroys) {
  std::ofstream("0000tar.bmp") << "x";
  std::ofstream("KEEP4.bmp") << "x";
  shared.UiLanguage = Language::English;
  // No to deletion, Yes to closing: 0000tar.bmp is removed anyway while KEEP4.bmp stays, and the
  // window is destroyed.
  host.answers = {MessageBoxAnswer::No, MessageBoxAnswer::Yes};
  Send(MessageKind::Close);
  EXPECT_TRUE(host.destroyed);
  EXPECT_FALSE(std::filesystem::exists("0000tar.bmp"));
  EXPECT_TRUE(std::filesystem::exists("KEEP4.bmp"));
  EXPECT_EQ(host.shown[0].caption, "Plese make sure");
  EXPECT_EQ(host.shown[1].text, "Close?");
}

TEST_F(DispatchFixture, TopControlsSwitchLanguageCommentsAndReset) {
  // (50, 550) switches the interface to English; two clicks at (50, 60) turn HelpSwitch off and
  // then on again, so it starts on.
  Click(50, 550);
  EXPECT_EQ(shared.UiLanguage, Language::English);
  EXPECT_EQ(app.State().top.TopCommentSelector, TopTopic::Language);
  Click(50, 60);
  EXPECT_FALSE(shared.HelpSwitch);
  Click(50, 60);
  EXPECT_TRUE(shared.HelpSwitch);
  EXPECT_EQ(app.State().top.TopCommentSelector, TopTopic::CommentSwitch);
  shared.FirstCapture = CaptureStep::NotWanted;
  // Power moved away from 100 so that the reset can be seen putting it back.
  app.State().filter.Power = 300;
  Click(30, 100);  // the reset mark
  EXPECT_EQ(shared.FirstCapture, CaptureStep::Wanted);
  EXPECT_EQ(app.State().filter.Power, 100);
  EXPECT_EQ(app.State().top.TopCommentSelector, TopTopic::ResetMark);
  Click(50, 30);  // get image
  EXPECT_TRUE(shared.OpenRequest);
}

TEST_F(DispatchFixture, KeyeButtonsOnlySetRequests) {
  // Read through this reference after each press; PressTab below enters the page first.
  const KeyePageState& keye = app.State().keye;
  PressTab(kPageKeye);
  Press(50, 170);  // B
  EXPECT_EQ(keye.KeVariant, kKorvelEyeLight);
  EXPECT_EQ(shared.KeSizeSelector, KeyeSizeSelector::Window16);
  EXPECT_TRUE(keye.KeApplyRequest);
  // A press on cover sets BlindMode and clears the request B had just set.
  Press(50, 530);  // on cover: never starts a pass
  EXPECT_TRUE(keye.BlindMode);
  EXPECT_FALSE(keye.KeApplyRequest);
  // Neither a grey letter nor a heading sets a request or changes the variant.
  Press(50, 140);  // a grey letter
  Press(50, 95);   // a heading
  EXPECT_FALSE(keye.KeApplyRequest);
  EXPECT_EQ(keye.KeVariant, kKorvelEyeLight);
}

TEST_F(DispatchFixture, KeyeResetLoadsTheEntryImageAtOnce) {
  // 33 is in the working image at entry, so it goes into the entry keep file; the 99 set
  // afterwards is what Reset must undo.
  app.Planes().work.green[0] = 33;
  PressTab(kPageKeye);
  app.Planes().work.green[0] = 99;
  // Reset reads the entry picture back during the press itself, before any paint, and asks for a
  // recall.
  Press(50, 70);  // Reset
  EXPECT_EQ(app.Planes().work.green[0], 33);
  EXPECT_TRUE(shared.RecallRequest);
  EXPECT_EQ(app.State().keye.KeCommentSelector, KeyeTopic::Reset);
  EXPECT_EQ(app.State().keye.KeVariant, kKeyeNoVariant);  // the variant stays as it was
}

// A missing entry image is reported once for the click, not again by the
// paint that follows it.
TEST_F(DispatchFixture, KeyeResetWithoutTheEntryImageSaysSoOnce) {
  // Entering keeps the entry picture; removing KEEP4.bmp afterwards leaves Reset no file to read.
  PressTab(kPageKeye);
  std::filesystem::remove("KEEP4.bmp");
  Press(50, 70);  // Reset
  // Exactly one box, with the caption of the picture reader's error.
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].caption, "pool Get Bmp 関数");
  EXPECT_FALSE(shared.RecallRequest);  // so the next paint does not read it again
}

}  // namespace
}  // namespace korvel
