// The korvel-replay binary itself: exit statuses, messages and files.
#include <sys/wait.h>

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
    std::ofstream(folder_ / "stdin.txt") << input;
    const std::string command = "cd " + Quote(folder_.string()) + " && " +
                                Quote(KORVEL_REPLAY_PATH) + " " + arguments +
                                " < stdin.txt > stdout.txt 2> stderr.txt";
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(folder_ / "stdout.txt");
    run.err = ReadAll(folder_ / "stderr.txt");
    return run;
  }
};

TEST_F(ReplayTool, RunsAScriptFromStandardInputAndWritesTheShot) {
  fs::create_directories(folder_ / "views");
  const ToolRun run = Run("-", "# first view\nstart\nshot views/写真 1.png\n");
  EXPECT_EQ(run.status, 0) << run.err;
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
  const Case cases[] = {
      {"", 2, "usage: korvel-replay SCRIPT"},
      {"a b", 2, "usage: korvel-replay SCRIPT"},
      {"''", 2, "usage: korvel-replay SCRIPT"},
      {Quote("no such script.txt"), 1, "cannot read the script no such script.txt"},
      {".", 1, "the script . is a folder"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
  }
}

TEST_F(ReplayTool, ReadsAScriptFileWithSpacesInItsName) {
  std::ofstream(folder_ / "my script 台本.txt") << "start\nkey other\n";
  const ToolRun run = Run(Quote("my script 台本.txt"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("title: "), std::string::npos);
}

}  // namespace
}  // namespace korvel
