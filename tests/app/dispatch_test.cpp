// Clicks, keys and the close sequence, handled without painting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/korvel_application.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

struct DispatchFixture : ::testing::Test {
  TempFolder folder;
  MessageRecorder host;
  KorvelApplication app;
  SharedState& shared = app.State().shared;

  DispatchFixture() {
    // As after the first picture has loaded.
    shared.CanvasWidth = 960;
    shared.CanvasHeight = 672;
    shared.OpenRequest = 0;
  }
  void Send(MessageKind kind, int x = 0, int y = 0, int key = kKeyOther) {
    app.HandleMessage(host, WindowMessage{kind, x, y, key});
  }
  void Press(int x, int y) { Send(MessageKind::LeftButtonDown, x, y); }
  void Click(int x, int y) {
    Press(x, y);
    Send(MessageKind::LeftButtonUp, x, y);
  }
};

TEST_F(DispatchFixture, TopTabSwitchesFromAnyOtherPageOnly) {
  shared.PageId = kPageDyeing;
  Press(130, 16);
  EXPECT_EQ(shared.PageId, kPageTop);
  EXPECT_EQ(shared.FirstCapture, 0);
  shared.FirstCapture = 2;
  Press(130, 16);  // its own tab: nothing
  EXPECT_EQ(shared.FirstCapture, 2);
}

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
  for (auto [x, y] : {std::pair{130, 0}, {130, 32}, {100, 16}, {160, 16}}) {
    Press(x, y);
    EXPECT_EQ(shared.PageId, kPageKeye) << x << "," << y;
  }
  Press(1059, 16);  // right of the last tab: nothing
  EXPECT_EQ(shared.PageId, kPageKeye);
  Press(759, 16);  // the last tab, Gamon, ends at 760
  EXPECT_EQ(shared.PageId, kPageGamon);
}

TEST_F(DispatchFixture, NoTabAnswersBeforeAPictureHasLoaded) {
  shared.CanvasWidth = 0;
  shared.PageId = kPageKeye;
  Press(130, 16);
  EXPECT_EQ(shared.PageId, kPageKeye);
}

TEST_F(DispatchFixture, DevelopTabExistsOnlyOnTheMapPage) {
  shared.PageId = kPageTop;
  Press(370, 16);
  EXPECT_EQ(shared.PageId, kPageTop);
  shared.PageId = kPageMap;
  Press(370, 16);
  EXPECT_EQ(shared.PageId, kPageDevelop);
  EXPECT_EQ(shared.DevelopRequest, 1);
  EXPECT_TRUE(std::filesystem::exists("KEEP2.bmp"));
  Press(310, 16);  // back to Map: slot 2 is taken up again there
  EXPECT_EQ(shared.PageId, kPageMap);
  EXPECT_EQ(shared.MapReturnFlag, 1);
  EXPECT_EQ(shared.ViewScale, 4);
}

TEST_F(DispatchFixture, KeyeTabKeepsTheWorkingImageEveryTime) {
  app.Planes().work.red[0] = 10;
  Press(430, 16);
  EXPECT_EQ(shared.PageId, kPageKeye);
  EXPECT_EQ(shared.PageCommentRequest, kPageKeye);
  Press(130, 16);
  app.Planes().work.red[0] = 20;
  Press(430, 16);
  std::ifstream keep("KEEP4.bmp", std::ios::binary);
  keep.seekg(54 + 2);
  EXPECT_EQ(keep.get(), 20);
}

TEST_F(DispatchFixture, FruitFromGamonTakesNoSnapshotButFromMapDoes) {
  shared.PageId = kPageGamon;
  app.Planes().work.red[0] = 5;
  app.Planes().saved.red[0] = 1;
  Press(250, 16);
  EXPECT_EQ(shared.PageId, kPageFruit);
  EXPECT_EQ(app.Planes().saved.red[0], 1);
  shared.PageId = kPageMap;
  Press(250, 16);
  EXPECT_EQ(app.Planes().saved.red[0], 5);
}

TEST_F(DispatchFixture, PointerIsHeldOnTheLastImageRowBelowTheImage) {
  Send(MessageKind::LeftButtonUp, 500, 760);
  EXPECT_EQ(shared.PointerY, 704);
  Send(MessageKind::LeftButtonUp, 500, 810);
  EXPECT_EQ(shared.PointerY, 810);
  Send(MessageKind::PointerMove, 50, 760);  // left of the band
  EXPECT_EQ(shared.PointerY, 760);
}

TEST_F(DispatchFixture, EnterAsksForTheOpenDialogOtherKeysOnlyRepaint) {
  Send(MessageKind::KeyDown, 0, 0, kKeyOther);
  EXPECT_EQ(shared.OpenRequest, 0);
  EXPECT_EQ(host.repaints, 1);
  Send(MessageKind::KeyDown, 0, 0, kKeyEnter);
  EXPECT_EQ(shared.OpenRequest, 1);
  EXPECT_EQ(host.repaints, 2);
}

TEST_F(DispatchFixture, YesToDeletionNoToClosingKeepsTheWindowWithoutKeepFiles) {
  for (const char* name : {"KEEP4.bmp", "KEEP100.bmp", "0000tar.bmp"}) std::ofstream(name) << "x";
  host.answers = {MessageBoxAnswer::Yes, MessageBoxAnswer::No};
  Send(MessageKind::Close);
  EXPECT_FALSE(host.destroyed);
  EXPECT_FALSE(std::filesystem::exists("KEEP4.bmp"));
  EXPECT_TRUE(std::filesystem::exists("KEEP100.bmp"));
  EXPECT_TRUE(std::filesystem::exists("0000tar.bmp"));
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_EQ(host.shown[1].caption, "確認");
  EXPECT_EQ(host.shown[1].text, "終了してもよろしいですか");
}

TEST_F(DispatchFixture, ConfirmedCloseDeletesTemporaryFilesAndDestroys) {
  std::ofstream("0000tar.bmp") << "x";
  std::ofstream("KEEP4.bmp") << "x";
  shared.UiLanguage = Language::English;
  host.answers = {MessageBoxAnswer::No, MessageBoxAnswer::Yes};
  Send(MessageKind::Close);
  EXPECT_TRUE(host.destroyed);
  EXPECT_FALSE(std::filesystem::exists("0000tar.bmp"));
  EXPECT_TRUE(std::filesystem::exists("KEEP4.bmp"));
  EXPECT_EQ(host.shown[0].caption, "Plese make sure");
  EXPECT_EQ(host.shown[1].text, "Close?");
}

TEST_F(DispatchFixture, TopControlsSwitchLanguageCommentsAndReset) {
  Click(50, 550);
  EXPECT_EQ(shared.UiLanguage, Language::English);
  EXPECT_EQ(app.State().top.TopCommentSelector, 8);
  Click(50, 60);
  EXPECT_EQ(shared.HelpSwitch, 0);
  Click(50, 60);
  EXPECT_EQ(shared.HelpSwitch, 1);
  EXPECT_EQ(app.State().top.TopCommentSelector, 1);
  shared.FirstCapture = 0;
  app.State().filter.Power = 300;
  Click(30, 100);  // the reset mark
  EXPECT_EQ(shared.FirstCapture, 1);
  EXPECT_EQ(app.State().filter.Power, 100);
  EXPECT_EQ(app.State().top.TopCommentSelector, 2);
  Click(50, 30);  // get image
  EXPECT_EQ(shared.OpenRequest, 1);
}

TEST_F(DispatchFixture, KeyeButtonsOnlySetRequests) {
  Press(430, 16);
  Press(50, 170);  // B
  EXPECT_EQ(shared.KeVariant, 5);
  EXPECT_EQ(shared.KeSizeSelector, 6);
  EXPECT_EQ(app.State().keye.KeApplyRequest, 1);
  Press(50, 530);  // on cover: never starts a pass
  EXPECT_EQ(app.State().keye.BlindMode, 1);
  EXPECT_EQ(app.State().keye.KeApplyRequest, 0);
  Press(50, 140);  // a grey letter
  Press(50, 95);   // a heading
  EXPECT_EQ(app.State().keye.KeApplyRequest, 0);
  EXPECT_EQ(shared.KeVariant, 5);
}

TEST_F(DispatchFixture, KeyeResetLoadsTheEntryImageAtOnce) {
  app.Planes().work.green[0] = 33;
  Press(430, 16);
  app.Planes().work.green[0] = 99;
  Press(50, 70);  // Reset
  EXPECT_EQ(app.Planes().work.green[0], 33);
  EXPECT_EQ(shared.RecallRequest, 4);
  EXPECT_EQ(app.State().keye.KeCommentSelector, 1);
  EXPECT_EQ(shared.KeVariant, 1);  // the variant stays as it was
}

// A missing entry image is reported once for the click, not again by the
// paint that follows it.
TEST_F(DispatchFixture, KeyeResetWithoutTheEntryImageSaysSoOnce) {
  Press(430, 16);
  std::filesystem::remove("KEEP4.bmp");
  Press(50, 70);  // Reset
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].caption, "pool Get Bmp 関数");
  EXPECT_EQ(shared.RecallRequest, 0);  // so the next paint does not read it again
}

}  // namespace
}  // namespace korvel
