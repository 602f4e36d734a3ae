// Scripts of a headless session: one command a line, checked as a whole
// before anything runs, so a mistake never leaves half a session behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/window_host.h"

namespace korvel {

enum class ReplayCommandKind {
  Start,       // start
  OpenAnswer,  // open PATH | open cancel
  SaveAnswer,  // save PATH [full] [quality=N] [recipe] | save cancel
  BoxAnswer,   // answer yes|no|ok
  Click,       // click X Y
  Down,        // down X Y
  Up,          // up X Y
  RightClick,  // rclick X Y
  Move,        // move X Y
  Key,         // key enter | key other
  Expose,      // expose
  Close,       // close
  Shot,        // shot FILE (.png or .ppm)
};

struct ReplayCommand {
  ReplayCommandKind kind = ReplayCommandKind::Start;
  int lineNumber = 0;
  std::string line;  // as written, for messages about it
  int x = 0;
  int y = 0;
  int key = kKeyOther;
  MessageBoxAnswer answer = MessageBoxAnswer::Ok;
  // Dialog answers (none for cancel) and shot files, already made absolute.
  std::optional<std::filesystem::path> path;
  // A save answer's choices: the type its extension names (BMP without
  // one), the size, the JPEG quality and the recipe.
  SaveChoices choices;
};

struct ReplayScript {
  std::vector<ReplayCommand> commands;
};

// Mouse positions outside the range of a signed 16-bit position word are
// refused as typing mistakes.
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;

// Parses a whole script. Relative paths are taken from startFolder, the
// folder the session was started in: the application's dialogs change the
// current directory while it runs. The failure message names the line
// number and the line.
Result<ReplayScript> ParseReplayScript(std::string_view text,
                                       const std::filesystem::path& startFolder);

}  // namespace korvel
