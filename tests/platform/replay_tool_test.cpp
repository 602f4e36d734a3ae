// The korvel-replay binary itself: exit statuses, messages and files.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/application.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Wraps s in single quotes for the shell and writes each quote inside it as '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string quoted = "'";
  for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class ReplayTool : public testing::TempFolderTest {
 protected:
  // Runs korvel-replay in the test folder with these arguments (already
  // quoted as needed) and this standard input.
  ToolRun Run(const std::string& arguments, const std::string& input = "") {
    // The temporary stream is flushed and closed at the end of this statement, before the shell
    // reads the file.
    std::ofstream(folder_ / "stdin.txt") << input;
    // Running from the test folder makes relative script and shot paths land there; the binary's
    // path is quoted, but the arguments are passed as given.
    const std::string command = "cd " + Quote(folder_.string()) + " && " +
                                Quote(KORVEL_REPLAY_PATH) + " " + arguments +
                                " < stdin.txt > stdout.txt 2> stderr.txt";
    const int raw = std::system(command.c_str());
    ToolRun run;
    // A run ended by a signal has no exit status and reports -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(folder_ / "stdout.txt");
    run.err = ReadAll(folder_ / "stderr.txt");
    return run;
  }
};

TEST_F(ReplayTool, RunsAScriptFromStandardInputAndWritesTheShot) {
  fs::create_directories(folder_ / "views");
  // The argument - reads the script from standard input; the shot's folder is made first, and its
  // name has a space and non-ASCII characters.
  const ToolRun run = Run("-", "# first view\nstart\nshot views/写真 1.png\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // Standard output starts with the window's title line.
  EXPECT_EQ(run.out.rfind("title: " + std::string(kInitialWindowTitle) + "\n", 0), 0u) << run.out;
  EXPECT_EQ(ReadAll(folder_ / "views/写真 1.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(ReplayTool, AMalformedScriptRunsNothingAndNamesTheLine) {
  const ToolRun run = Run("-", "start\nshot a.png\n\nclick 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 4 \"click 1\""), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "") << "the window was started";
  EXPECT_FALSE(fs::exists(folder_ / "a.png"));
}

TEST_F(ReplayTool, WrongArgumentsAndUnreadableScriptsAreReported) {
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  // Usage errors exit with 2 and a script that cannot be read exits with 1; '' passes one empty
  // argument.
  const Case cases[] = {
      {"", 2, "korvel-replay: SCRIPT is required (see korvel-replay --help)\n"},
      {"a b", 2, "korvel-replay: The following argument was not expected: b"},
      {"--speed 2 a", 2, "not expected: a --speed (see korvel-replay --help)\n"},
      {"--lang de -", 2, "korvel-replay: --lang: de not in {ja,en}"},
      {"''", 2, "the script's name is empty"},
      {Quote("no such script.txt"), 1, "cannot read the script no such script.txt"},
      {".", 1, "the script . is a folder"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST_F(ReplayTool, HelpAndVersionPrintAndRunNothing) {
  const ToolRun help = Run("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: korvel-replay [OPTIONS] SCRIPT"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--lang ja|en"), std::string::npos) << help.out;
  // --version prints one line and exits with 0 even when a script is given.
  const ToolRun version = Run("--version -");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("korvel-replay 4.", 0), 0u) << version.out;
  EXPECT_EQ(std::count(version.out.begin(), version.out.end(), '\n'), 1) << version.out;
  EXPECT_EQ(help.err + version.err, "");
}

TEST_F(ReplayTool, TheSessionStartsInTheLanguageAsked) {
  const ToolRun english = Run("--lang en -", "start\n");
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_NE(english.out.find("title:  / KORVEL TESSA 4 SAMPLE veziraraz\n"), std::string::npos)
      << english.out;
  const ToolRun japanese = Run("--lang=ja -", "start\n");
  // --lang takes its value either as the next argument or after =.
  EXPECT_NE(japanese.out.find("title:  / コルベルテッサ 4 サンプル veziraraz\n"), std::string::npos)
      << japanese.out;
}

TEST_F(ReplayTool, ReadsAScriptFileWithSpacesInItsName) {
  // The script is written to the folder before the run, and its name is quoted so the shell passes
  // it as one argument.
  std::ofstream(folder_ / "my script 台本.txt") << "start\nkey other\n";
  const ToolRun run = Run(Quote("my script 台本.txt"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("title: "), std::string::npos);
}

}  // namespace
}  // namespace korvel
