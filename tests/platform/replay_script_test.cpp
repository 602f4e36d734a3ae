// Script lines become the right commands; each malformed line is named with its number.
#include "platform/headless/replay_script.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

namespace fs = std::filesystem;
// Relative paths in the parsed scripts are joined to this folder.
const fs::path kStart = "/home/someone/session";

ReplayCommand ParseOne(const std::string& line) {
  const Result<ReplayScript> script = ParseReplayScript("start\n" + line + "\n", kStart);
  EXPECT_TRUE(script.ok()) << line << ": " << script.error();
  EXPECT_EQ(script->commands.size(), 2u) << line;
  return script->commands.back();
}

struct PointCase {
  std::string line;
  ReplayCommandKind kind;
  int x;
  int y;
};

TEST(ReplayScriptParse, MouseCommandsCarryTheirPosition) {
  // The coordinates reach both ends of the signed 16-bit range; tabs and runs of spaces separate
  // words, and a trailing comment or carriage return is dropped.
  const PointCase cases[] = {
      {"click 10 20", ReplayCommandKind::Click, 10, 20},
      {"down 0 0", ReplayCommandKind::Down, 0, 0},
      {"up 1083 800", ReplayCommandKind::Up, 1083, 800},
      {"rclick -32768 32767", ReplayCommandKind::RightClick, -32768, 32767},
      {"move\t5   6  ", ReplayCommandKind::Move, 5, 6},
      {"click 7 8 # the OK button", ReplayCommandKind::Click, 7, 8},
      {"click 7 8\r", ReplayCommandKind::Click, 7, 8},
  };
  for (const PointCase& c : cases) {
    const ReplayCommand command = ParseOne(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.x, c.x) << c.line;
    EXPECT_EQ(command.y, c.y) << c.line;
    EXPECT_EQ(command.lineNumber, 2) << c.line;
  }
}

TEST(ReplayScriptParse, KeysAnswersAndBareCommands) {
  EXPECT_EQ(ParseOne("key enter").key, kKeyEnter);
  EXPECT_EQ(ParseOne("key other").key, kKeyOther);
  EXPECT_EQ(ParseOne("answer yes").answer, MessageBoxAnswer::Yes);
  EXPECT_EQ(ParseOne("answer no").answer, MessageBoxAnswer::No);
  EXPECT_EQ(ParseOne("answer ok").answer, MessageBoxAnswer::Ok);
  EXPECT_EQ(ParseOne("expose").kind, ReplayCommandKind::Expose);
  EXPECT_EQ(ParseOne("close").kind, ReplayCommandKind::Close);
}

struct PathCase {
  std::string line;
  ReplayCommandKind kind;
  std::optional<fs::path> path;
};

TEST(ReplayScriptParse, PathsTakeTheRestOfTheLineFromTheStartFolder) {
  // The bare word cancel means no file was chosen, so path is empty, while ./cancel names a file.
  // Relative paths are joined to kStart with .. resolved, spaces and non-ASCII names are kept and
  // trailing spaces dropped, and a # inside a word belongs to the name while one after a space
  // starts a comment.
  const PathCase cases[] = {
      {"open cancel", ReplayCommandKind::OpenAnswer, std::nullopt},
      {"save cancel", ReplayCommandKind::SaveAnswer, std::nullopt},
      {"open ./cancel", ReplayCommandKind::OpenAnswer, kStart / "cancel"},
      {"open pics/a.bmp", ReplayCommandKind::OpenAnswer, kStart / "pics/a.bmp"},
      {"open ../other/b.bmp", ReplayCommandKind::OpenAnswer, "/home/someone/other/b.bmp"},
      {"open /data/my photos/写真 1.bmp  ", ReplayCommandKind::OpenAnswer,
       "/data/my photos/写真 1.bmp"},
      {"save out#2.bmp", ReplayCommandKind::SaveAnswer, kStart / "out#2.bmp"},
      {"save out.bmp # the result", ReplayCommandKind::SaveAnswer, kStart / "out.bmp"},
      {"shot shots/first view.png", ReplayCommandKind::Shot, kStart / "shots/first view.png"},
      {"shot /tmp/raw.PPM", ReplayCommandKind::Shot, "/tmp/raw.PPM"},
  };
  for (const PathCase& c : cases) {
    const ReplayCommand command = ParseOne(c.line);
    EXPECT_EQ(command.kind, c.kind) << c.line;
    EXPECT_EQ(command.path, c.path) << c.line;
  }
}

TEST(ReplayScriptParse, CommentsAndBlankLinesAreSkippedButCounted) {
  const auto script = ParseReplayScript(
      "\xEF\xBB\xBF# a session\nopen a.bmp\n\n   \n  # indented comment\nstart\r\nclick 1 2\n",
      kStart);
  ASSERT_TRUE(script.ok()) << script.error();
  ASSERT_EQ(script->commands.size(), 3u);
  EXPECT_EQ(script->commands[0].lineNumber, 2);
  EXPECT_EQ(script->commands[1].lineNumber, 6);
  EXPECT_EQ(script->commands[2].lineNumber, 7);
  // line holds the command's text with the line ending removed.
  EXPECT_EQ(script->commands[2].line, "click 1 2");
  // An empty script is accepted even though it never starts the window.
  EXPECT_TRUE(ParseReplayScript("", kStart).ok());
}

struct BadCase {
  std::string script;
  std::string expected;  // the whole message must contain this
};

// Parses the whole script, which must be refused with a message containing expected.
void ExpectRefused(const BadCase& c) {
  const Result<ReplayScript> script = ParseReplayScript(c.script, kStart);
  ASSERT_FALSE(script.ok()) << c.script;
  EXPECT_NE(script.error().find(c.expected), std::string::npos)
      << "script: " << c.script << "\nmessage: " << script.error();
}

TEST(ReplayScriptParse, MalformedLinesAreNamedWithTheirNumber) {
  // Messages give line N, the line in quotes with trailing whitespace dropped, then the reason.
  // Command names are case-sensitive; coordinates must be plain integers with no plus sign, within
  // -32768..32767; commands that take nothing refuse extra words; click, expose, shot and close
  // are refused before start, and a second start is refused.
  const BadCase cases[] = {
      {"start\njump 1 2", "line 2 \"jump 1 2\": unknown command \"jump\""},
      {"start\nClick 1 2", "line 2 \"Click 1 2\": unknown command"},
      {"start\n\nclick 1", "line 3 \"click 1\": expected click X Y"},
      {"start\nclick 1 2 3", "line 2 \"click 1 2 3\": expected click X Y"},
      {"start\nclick a b", "line 2 \"click a b\": expected click X Y"},
      {"start\nmove 1.5 2", "line 2 \"move 1.5 2\": expected move X Y"},
      {"start\ndown +1 2", "line 2 \"down +1 2\": expected down X Y"},
      {"start\nup 40000 0", "line 2 \"up 40000 0\": expected up X Y"},
      {"start\nrclick 0 -40000", "line 2 \"rclick 0 -40000\": expected rclick X Y"},
      {"start\nkey escape", "line 2 \"key escape\": expected key enter | key other"},
      {"start\nkey", "line 2 \"key\": expected key"},
      {"start\nanswer maybe", "line 2 \"answer maybe\": expected answer yes|no|ok"},
      {"start\nanswer yes no", "line 2 \"answer yes no\": expected answer"},
      {"start now", "line 1 \"start now\": expected start"},
      {"start\nexpose 1", "line 2 \"expose 1\": expected expose"},
      {"open   ", "line 1 \"open\": expected open PATH | open cancel"},
      {"start\nsave # nothing", "line 2 \"save # nothing\": expected save PATH"},
      {"start\nshot view.bmp", "line 2 \"shot view.bmp\": expected shot FILE (.png or .ppm)"},
      {"start\nshot", "line 2 \"shot\": expected shot FILE"},
      {"# comment\nclick 1 2\nstart", "line 2 \"click 1 2\": comes before start"},
      {"expose\nstart", "line 1 \"expose\": comes before start"},
      {"shot a.png\nstart", "line 1 \"shot a.png\": comes before start"},
      {"close", "line 1 \"close\": comes before start"},
      {"start\nclick 1 2\nstart", "line 3 \"start\": the window is already started"},
  };
  for (const BadCase& c : cases) ExpectRefused(c);
}

TEST(ReplayScriptParse, AnswersMayBeQueuedBeforeStart) {
  // File answers and message box answers may be queued ahead of the window, so they are accepted
  // before start and all four lines become commands.
  const auto script = ParseReplayScript("open a.bmp\nsave cancel\nanswer yes\nstart\n", kStart);
  ASSERT_TRUE(script.ok()) << script.error();
  EXPECT_EQ(script->commands.size(), 4u);
}

struct SaveCase {
  std::string line;
  fs::path path;
  ExportType type;
  SaveSize size;
  int quality;
  bool recipe;
};

// The type follows the name's extension; the choice words come after the
// name, in any order; a name without an extension is today's BMP.
TEST(ReplayScriptParse, SaveAnswersCarryTheirChoices) {
  constexpr auto Bmp = ExportType::Bmp, Png = ExportType::Png, Jpeg = ExportType::Jpeg;
  constexpr auto Canvas = SaveSize::Canvas, Full = SaveSize::Full;
  // Without choice words a save is at canvas size, quality 92 and no recipe. The extension is
  // matched case-insensitively, the name may hold spaces with the choice words after it, and
  // full.bmp is a file name, not the word full.
  const SaveCase cases[] = {
      {"save out.bmp", kStart / "out.bmp", Bmp, Canvas, 92, false},
      {"save out", kStart / "out", Bmp, Canvas, 92, false},
      {"save out.png", kStart / "out.png", Png, Canvas, 92, false},
      {"save out.JPG", kStart / "out.JPG", Jpeg, Canvas, 92, false},
      {"save out.jpeg quality=1", kStart / "out.jpeg", Jpeg, Canvas, 1, false},
      {"save out.jpg full quality=100 recipe", kStart / "out.jpg", Jpeg, Full, 100, true},
      {"save out.png recipe full", kStart / "out.png", Png, Full, 92, true},
      {"save my photos/out 2.jpg   full  # at full size", kStart / "my photos/out 2.jpg", Jpeg,
       Full, 92, false},
      {"save full.bmp", kStart / "full.bmp", Bmp, Canvas, 92, false},
  };
  for (const SaveCase& c : cases) {
    const ReplayCommand command = ParseOne(c.line);
    EXPECT_EQ(command.kind, ReplayCommandKind::SaveAnswer) << c.line;
    EXPECT_EQ(command.path, c.path) << c.line;
    EXPECT_EQ(command.choices.settings.type, c.type) << c.line;
    EXPECT_EQ(command.choices.size, c.size) << c.line;
    EXPECT_EQ(command.choices.settings.quality, c.quality) << c.line;
    EXPECT_EQ(command.choices.settings.recipeBeside, c.recipe) << c.line;
  }
}

TEST(ReplayScriptParse, BadSaveAnswersAreNamedWithTheirReason) {
  // Unknown words and extensions are named along with the choices allowed; quality must be a whole
  // number from 1 to 100 and is only for JPEG; recipe needs full; no choice may be given twice;
  // and a bare save shows the whole form.
  const BadCase cases[] = {
      {"save out.jpg fulll", "line 1 \"save out.jpg fulll\": unknown word \"fulll\""},
      {"save out.jpg full big", "unknown word \"big\"; expected full, quality=N or recipe"},
      {"save out.txt", "line 1 \"save out.txt\": unknown extension \".txt\""},
      {"save out.gif full", "unknown extension \".gif\"; expected .bmp, .png, .jpg or .jpeg"},
      {"save out.jpg quality=0", "quality out of 1..100 in \"quality=0\""},
      {"save out.jpg quality=101", "quality out of 1..100"},
      {"save out.jpg quality=", "quality out of 1..100"},
      {"save out.jpg quality=9x", "quality out of 1..100"},
      {"save out.png quality=80", "quality=N is for JPEG files"},
      {"save out.bmp quality=80", "quality=N is for JPEG files"},
      {"save out.jpg recipe", "the recipe is saved with the full size only"},
      {"save out.jpg full full", "\"full\" is given twice"},
      {"save out.jpg quality=80 quality=90", "\"quality=\" is given twice"},
      {"save", "expected save PATH [full] [quality=N] [recipe] | save cancel"},
  };
  for (const BadCase& c : cases) ExpectRefused(c);
}

}  // namespace
}  // namespace korvel
