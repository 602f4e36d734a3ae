// Scripted sessions on the headless window: which messages the procedure
// gets, when paints happen, and how questions and the end of the loop go.
#include "platform/headless/headless_host.h"

#include <sstream>

#include "platform/headless/replay_runner.h"
#include "tests/platform/headless_fakes.h"
#include "tests/support/fake_fonts.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::RecordingProcedure;
using K = MessageKind;

// Run parses with folder_ as the base for relative paths, runs under the title "Title", and
// returns -1 when parsing fails.
class HeadlessSession : public testing::TempFolderTest {
 protected:
  // Runs a script whose relative paths start from the test folder.
  int Run(const std::string& text) {
    const Result<ReplayScript> script = ParseReplayScript(text, folder_);
    EXPECT_TRUE(script.ok()) << script.error();
    return script ? RunReplayScript(script.value(), host, "Title", errors) : -1;
  }
  // Counts log lines equal to line as a whole; a line that only contains it does not count.
  int Count(const std::string& line) const {
    std::istringstream lines(log.str());
    int count = 0;
    for (std::string l; std::getline(lines, l);) count += l == line;
    return count;
  }

  RecordingProcedure procedure;
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blank};
  std::ostringstream log;
  std::ostringstream errors;
  // The host holds procedure, fonts and log, which are declared above it, so they are built before
  // it and destroyed after it.
  HeadlessHost host{procedure, fonts, log};
};

TEST_F(HeadlessSession, StartShowsTheTitleAndRunsTheFirstPaint) {
  host.Deliver(WindowMessage{K::KeyDown});
  // A message delivered before "start" is dropped, not queued for later.
  EXPECT_TRUE(procedure.received.empty()) << "input before the window exists";
  // Start logs the title, sends exactly one paint, sizes the client area to kClientWidth by
  // kClientHeight, and leaves nothing invalid.
  EXPECT_EQ(Run("start"), kReplayOk);
  EXPECT_EQ(procedure.Kinds(), std::vector<K>{K::Paint});
  EXPECT_EQ(log.str(), "title: Title\n");
  EXPECT_EQ(host.Client().width, kClientWidth);
  EXPECT_EQ(host.Client().height, kClientHeight);
  EXPECT_FALSE(host.Invalid());
}

TEST_F(HeadlessSession, EachInputIsFollowedByThePaintItAskedFor) {
  // Like the application: a release, a right press and a key ask for a repaint.
  for (K kind : {K::LeftButtonUp, K::RightButtonDown, K::KeyDown}) {
    // Only these three kinds request a repaint; the others are merely recorded, so they cause no
    // paint.
    procedure.reactions[kind] = testing::RequestRepaint;
  }
  struct Case {
    std::string line;
    std::vector<K> kinds;
  };
  // "click" is a press then a release, and only the release paints; "expose" paints without input;
  // "shot" and "open" deliver nothing.
  const Case cases[] = {
      {"click 10 20", {K::LeftButtonDown, K::LeftButtonUp, K::Paint}},
      {"down 5 6", {K::LeftButtonDown}},
      {"up 5 6", {K::LeftButtonUp, K::Paint}},
      {"rclick 7 8", {K::RightButtonDown, K::Paint}},
      {"move 1 2", {K::PointerMove}},
      {"key enter", {K::KeyDown, K::Paint}},
      {"expose", {K::Paint}},
      {"shot view.ppm", {}},
      {"open a.bmp", {}},
  };
  Run("start");
  for (const Case& c : cases) {
    procedure.received.clear();
    // Since the first start already happened, only the line after it delivers messages.
    Run("start\n" + c.line);  // a second start is ignored by the host
    EXPECT_EQ(procedure.Kinds(), c.kinds) << c.line;
  }
  // Seven messages: click gives down, up and paint (0 to 2), "key other" gives keydown and paint
  // (3, 4), and "key enter" the same (5, 6).
  Run("start\nclick 10 20\nkey other\nkey enter");
  ASSERT_EQ(procedure.received.size(), 7u);
  // The click's coordinates are carried on both the press and the release.
  EXPECT_EQ(procedure.received[0].x, 10);
  EXPECT_EQ(procedure.received[1].y, 20);
  EXPECT_EQ(procedure.received[3].key, kKeyOther);
  EXPECT_EQ(procedure.received[5].key, kKeyEnter);
}

TEST_F(HeadlessSession, APaintAfterARepaintRequestStartsFromWhite) {
  int paints = 0;
  procedure.reactions[K::Paint] = [&](WindowHost& h, const WindowMessage&) {
    // Each paint blackens one more pixel along row 0, so pixel (n, 0) marks the n-th paint.
    h.BeginPaint().Target().Set(paints++, 0, kBlack);
    h.EndPaint();
  };
  procedure.reactions[K::KeyDown] = testing::RequestRepaint;
  Run("start");
  EXPECT_EQ(host.Client().At(0, 0), kBlack);
  // A pointer move has no reaction here, so no paint follows and the count stays 1.
  Run("start\nmove 3 3");
  EXPECT_EQ(paints, 1) << "a pointer move alone does not paint";
  Run("start\nkey other");
  // The paint after a repaint request starts from white, so (0, 0) is cleared before (1, 0) is
  // drawn.
  EXPECT_EQ(host.Client().At(0, 0), kWhite);
  EXPECT_EQ(host.Client().At(1, 0), kBlack);
  Run("start\nexpose");
  // An expose paint starts from white too: (1, 0) is cleared and (2, 0) drawn.
  EXPECT_EQ(host.Client().At(1, 0), kWhite);
  EXPECT_EQ(host.Client().At(2, 0), kBlack);
}

TEST_F(HeadlessSession, TitleChangesAreLoggedOnce) {
  procedure.reactions[K::Paint] = [](WindowHost& h, const WindowMessage&) {
    h.SetTitle("photo.bmp");
    h.BeginPaint();
    h.EndPaint();
  };
  Run("start\nexpose\nexpose");
  // The title is set three times (the start paint and two exposes) yet logged once, so only
  // changes are logged.
  EXPECT_EQ(log.str(), "title: Title\ntitle: photo.bmp\n");
  EXPECT_EQ(host.Title(), "photo.bmp");
}

TEST_F(HeadlessSession, PaintsThatNeverSettleAreCutShort) {
  procedure.reactions[K::Paint] = [](WindowHost& h, const WindowMessage&) {
    h.BeginPaint();
    h.RequestRepaint();
    h.EndPaint();
  };
  Run("start");
  // Every paint re-invalidates the window; the host stops after 8 in a row and logs that once.
  EXPECT_EQ(procedure.received.size(), 8u);
  EXPECT_EQ(Count("paint: still invalid after 8 paints in a row"), 1);
  // A paint that does not draw is done with, as the default handling does.
  procedure.reactions[K::Paint] = [](WindowHost&, const WindowMessage&) {};
  procedure.received.clear();
  Run("start\nexpose\nexpose");
  EXPECT_EQ(procedure.Kinds(), std::vector<K>(2, K::Paint));
}

TEST_F(HeadlessSession, CloseAsksThenDestroysAndTheLoopEndsOnce) {
  procedure.reactions[K::Close] = [](WindowHost& h, const WindowMessage&) {
    // Only a Yes answer destroys the window; No leaves it open for the next close.
    if (h.ShowMessageBox("確認", "終了してもよろしいですか", MessageBoxStyle::YesNoQuestion,
                         true) == MessageBoxAnswer::Yes) {
      h.DestroyWindow();
    }
  };
  procedure.reactions[K::Destroy] = [](WindowHost& h, const WindowMessage&) {
    h.PostQuit(0);
    // Only the first quit counts: "exit: 0" is logged, "exit: 3" is not, and ExitCode is 0.
    h.PostQuit(3);
  };
  const int status = Run("start\nanswer no\nclose\nclose\nanswer yes\nclose\nclick 1 2\nexpose");
  EXPECT_EQ(status, kReplayOk);
  EXPECT_EQ(procedure.Kinds(),
            (std::vector<K>{K::Paint, K::Close, K::Close, K::Close, K::Destroy}));
  EXPECT_EQ(Count("message: 確認 | 終了してもよろしいですか -> no"), 1);
  EXPECT_EQ(Count("message: 確認 | 終了してもよろしいですか -> no (no answer queued)"), 1);
  EXPECT_EQ(Count("message: 確認 | 終了してもよろしいですか -> yes"), 1);
  EXPECT_EQ(Count("exit: 0"), 1);
  EXPECT_EQ(Count("exit: 3"), 0);
  EXPECT_EQ(host.ExitCode(), 0);
  // The unrun lines are reported through errors, not through the status.
  EXPECT_NE(errors.str().find("ended before line 7"), std::string::npos) << errors.str();
}

// The application asks for a file at every paint; the chosen ones are kept.
class DialogSession : public HeadlessSession {
 protected:
  // Every paint first shows an open dialog and keeps its result; each key requests a repaint, so
  // each key gives exactly one dialog.
  void SetUp() override {
    HeadlessSession::SetUp();
    procedure.reactions[K::Paint] = [this](WindowHost& h, const WindowMessage&) {
      chosen.push_back(h.ShowOpenDialog({"BMP File Open", {}, "bmp", true, false}));
      h.BeginPaint();
      h.EndPaint();
    };
    procedure.reactions[K::KeyDown] = testing::RequestRepaint;
  }
  // Gives nullopt for an index past the dialogs shown as well as for a cancelled dialog.
  std::optional<std::string> ChosenPath(std::size_t i) const {
    if (i >= chosen.size() || !chosen[i]) return std::nullopt;
    return chosen[i]->path;
  }
  std::vector<std::optional<ChosenFile>> chosen;
};

TEST_F(DialogSession, QueuedAnswersAreUsedInOrderThenDialogsCancel) {
  const fs::path first = Touch("a.bmp");
  const fs::path second = Touch("sub folder/b.bmp");
  // Four answers are queued before start; the start paint and four keys show five dialogs, so the
  // fifth finds the queue empty. "sub folder/b" is one answer despite its space, and the default
  // extension finds b.bmp.
  Run("open a.bmp\nopen cancel\nopen missing.bmp\nopen sub folder/b\n"
      "start\nkey other\nkey other\nkey other\nkey other");
  ASSERT_EQ(chosen.size(), 5u);
  EXPECT_EQ(ChosenPath(0), first.string());
  EXPECT_EQ(ChosenPath(1), std::nullopt);
  EXPECT_EQ(ChosenPath(2), std::nullopt);
  EXPECT_EQ(ChosenPath(3), second.string());
  EXPECT_EQ(chosen[3]->fileTitle, "b.bmp");
  EXPECT_EQ(ChosenPath(4), std::nullopt);
  EXPECT_EQ(Count("dialog: BMP File Open -> cancel"), 1);
  EXPECT_EQ(Count("dialog: BMP File Open -> cancel (" + (folder_ / "missing.bmp").string() +
                  " does not exist)"),
            1);
  EXPECT_EQ(Count("dialog: BMP File Open -> cancel (no answer queued)"), 1);
  // The last accepted file was b.bmp, so the current directory ends in its folder.
  EXPECT_EQ(fs::current_path(), folder_ / "sub folder");
}

TEST_F(DialogSession, RelativePathsKeepMeaningTheStartFolder) {
  const fs::path first = Touch("one/first.bmp");
  const fs::path second = Touch("second.bmp");
  Touch("one/other.bmp");
  fs::current_path(folder_);
  // Relative script paths resolve against the folder given here when the script is parsed, not
  // against the current directory when each dialog runs.
  const auto script = ParseReplayScript(
      "open one/first.bmp\nopen second.bmp\nstart\nkey enter\nopen other.bmp\nkey enter",
      fs::current_path());
  ASSERT_TRUE(script.ok()) << script.error();
  RunReplayScript(script.value(), host, "Title", errors);
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(ChosenPath(0), first.string());
  // The first dialog moved into one/, yet "second.bmp" still means the start folder's.
  EXPECT_EQ(ChosenPath(1), second.string());
  // other.bmp resolves to folder_/other.bmp, which does not exist, so the third dialog cancels.
  EXPECT_EQ(ChosenPath(2), std::nullopt) << "other.bmp is in one/, not in the start folder";
}

}  // namespace
}  // namespace korvel
