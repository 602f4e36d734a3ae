// A shot writes the client area as it is, takes no paint, and a failed write
// is reported without ending the session.
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/headless/replay_runner.h"
#include "tests/platform/headless_fakes.h"
#include "tests/support/fake_fonts.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using K = MessageKind;

// Reads the file's bytes unchanged; a missing file gives an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class ReplayShot : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    // Each paint marks pixel (3, 2) red, so a shot shows whether the window was painted before it
    // was taken.
    procedure.reactions[K::Paint] = [](WindowHost& h, const WindowMessage&) {
      h.BeginPaint().Target().Set(3, 2, Rgb(255, 0, 0));
      h.EndPaint();
    };
  }
  int Run(const std::string& text) {
    const Result<ReplayScript> script = ParseReplayScript(text, folder_);
    EXPECT_TRUE(script.ok()) << script.error();
    return RunReplayScript(script.value(), host, "Title", errors);
  }

  testing::RecordingProcedure procedure;
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blank};
  std::ostringstream log;
  std::ostringstream errors;
  // Declared after procedure, fonts and log, which it takes, so those are built before it and
  // destroyed after it.
  HeadlessHost host{procedure, fonts, log};
};

TEST_F(ReplayShot, WritesTheClientAreaAsPngOrPpmWithoutAPaint) {
  EXPECT_EQ(Run("start\nshot view.png\nshot raw.PPM"), kReplayOk) << errors.str();
  // Only the paint from start is received; the shots add no message.
  EXPECT_EQ(procedure.received.size(), 1u) << "a shot must not paint";

  const std::string png = ReadAll(folder_ / "view.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Offset 12 skips the signature and the first chunk's length; the big-endian width and height
  // follow the type.
  EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x04\x3c\0\0\x03\x21", 12))
      << "IHDR must give 1084 x 801";

  const std::string header = "P6\n1084 801\n255\n";
  const std::string ppm = ReadAll(folder_ / "raw.PPM");
  ASSERT_EQ(ppm.size(), header.size() + 1084u * 801u * 3u);
  EXPECT_EQ(ppm.substr(0, header.size()), header);
  // Row 2, column 3 of the PPM starts (2 * 1084 + 3) * 3 bytes after the header: the painted red
  // pixel, then a white one beside it.
  EXPECT_EQ(ppm.substr(header.size() + (2 * 1084 + 3) * 3, 6),
            std::string("\xff\0\0\xff\xff\xff", 6));
}

TEST_F(ReplayShot, AFailedWriteIsNamedAndTheSessionGoesOn) {
  const fs::path missing = folder_ / "no such folder" / "view.png";
  // The run as a whole reports failure, yet it goes on to the end of the script.
  EXPECT_EQ(Run("start\nshot no such folder/view.png\nexpose\nshot later.png"), kReplayFailed);
  EXPECT_NE(errors.str().find("line 2: cannot write the shot " + missing.string()),
            std::string::npos)
      << errors.str();
  // These are the start's paint and the expose.
  EXPECT_EQ(procedure.received.size(), 2u) << "the expose after the failure must run";
  EXPECT_TRUE(fs::exists(folder_ / "later.png"));
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace korvel
