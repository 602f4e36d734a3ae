// A picture named at start opens as if it had been chosen in the first open
// dialog; a file that does not open is refused as a chosen one would be.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/korvel_application.h"
#include "platform/headless/headless_host.h"
#include "platform/start_file.h"
#include "tests/support/shared_fonts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::GradientColor;
using testing::TempFolder;

// One application on the headless window, started with 'start'; the first
// open dialog, if it shows, gets 'answer'.
struct StartedSession {
  explicit StartedSession(const ApplicationStart& start,
                          std::optional<fs::path> answer = std::nullopt)
      : app(start) {
    if (answer) host.QueueOpenAnswer(DialogAnswer{*answer});
    host.Start("start");
  }
  std::ostringstream log;
  KorvelApplication app;
  HeadlessHost host{app, testing::SharedFonts(), log};
};

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct StartPictureTest : ::testing::Test {
  TempFolder folder;
  fs::path Picture(const std::string& name) {
    const fs::path path = folder / name;
    testing::WriteBmp(path.string(), 64, 48);
    return path;
  }
};

TEST_F(StartPictureTest, ThePictureShowsAsIfChosenInTheFirstDialog) {
  const fs::path path = Picture("start 写真.bmp");
  StartedSession named({Language::Japanese, ChosenFile{path.string(), path.filename().string()}});
  EXPECT_EQ(Count(named.log.str(), "dialog:"), 0u) << named.log.str();

  // The same picture chosen in the dialog leaves the same window and state.
  StartedSession chosen({}, path);
  EXPECT_EQ(named.host.Title(), "start 写真.bmp / コルベルテッサ 4 サンプル veziraraz");
  EXPECT_EQ(named.host.Title(), chosen.host.Title());
  EXPECT_EQ(named.host.Client().pixels, chosen.host.Client().pixels);
  EXPECT_EQ(named.host.Client().At(100, 32), GradientColor(0, 0));
  const SharedState& a = named.app.State().shared;
  const SharedState& b = chosen.app.State().shared;
  EXPECT_EQ(a.CurrentImageFile, b.CurrentImageFile);
  EXPECT_EQ(a.OpenRequest, 0);
  EXPECT_EQ(a.FirstCapture, b.FirstCapture);

  // Only the first open request is answered so: Enter shows the dialog.
  named.host.Deliver({MessageKind::KeyDown, 0, 0, kKeyEnter});
  EXPECT_EQ(Count(named.log.str(), "dialog: BMP File Open -> cancel"), 1u) << named.log.str();
}

TEST_F(StartPictureTest, AFileThatDoesNotOpenIsRefusedWithItsNameAndReason) {
  struct Case {
    std::string name;
    std::string contents;  // none: the file does not exist
    std::string reason;
  };
  const Case cases[] = {
      {"missing.jpg", "", "No such file"},
      {"notes.png", "plain text, not a picture", "not a BMP file"},
  };
  for (const Case& c : cases) {
    const fs::path path = folder / c.name;
    if (!c.contents.empty()) std::ofstream(path) << c.contents;
    StartedSession session({Language::English, ChosenFile{path.string(), c.name}});
    const std::string log = session.log.str();
    EXPECT_EQ(Count(log,
                    "message: Cannot open the picture | The picture file could not be "
                    "opened.\\nFile: " +
                        path.string() + "\\nReason: "),
              1u)
        << log;
    EXPECT_EQ(Count(log, c.reason), 1u) << log;
    EXPECT_EQ(Count(log, "dialog:"), 0u) << log;
    // Nothing is shown but the way on: press Enter to open a picture.
    EXPECT_EQ(session.host.Client().At(100, 32), kWhite);
  }
}

TEST_F(StartPictureTest, TheStartLanguageIsTheInterfaceLanguageFromTheFirstPaint) {
  StartedSession english({Language::English, std::nullopt});
  EXPECT_EQ(english.app.State().shared.UiLanguage, Language::English);
  EXPECT_EQ(english.host.Title(), " / KORVEL TESSA 4 SAMPLE veziraraz");
  StartedSession japanese({});
  EXPECT_EQ(japanese.app.State().shared.UiLanguage, Language::Japanese);
  // The open prompt under the dialog follows the language too.
  EXPECT_NE(english.host.Client().pixels, japanese.host.Client().pixels);
}

// A name typed on the command line is taken as the dialog takes a file: made
// absolute, and its folder becomes the current one for the keep files.
TEST_F(StartPictureTest, ANamedFileIsMadeAbsoluteAndItsFolderCurrent) {
  const fs::path pictures = folder / "pics";
  fs::create_directory(pictures);
  std::ostringstream warnings;
  const ChosenFile chosen = ChooseStartFile("pics/../pics/p 1.bmp", warnings);
  EXPECT_EQ(chosen.path, (pictures / "p 1.bmp").string());
  EXPECT_EQ(chosen.fileTitle, "p 1.bmp");
  EXPECT_EQ(fs::current_path(), pictures);

  // A folder that does not exist is left alone: the picture will be refused.
  const ChosenFile lost = ChooseStartFile("nowhere/p.bmp", warnings);
  EXPECT_EQ(lost.path, (pictures / "nowhere/p.bmp").string());
  EXPECT_EQ(fs::current_path(), pictures);
  EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace korvel
