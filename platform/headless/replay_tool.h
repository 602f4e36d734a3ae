// The korvel-replay command: arguments, script, fonts and application.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window_host.h"

namespace korvel {

// The program the tool runs: a factory for a window procedure in its start
// state with the interface in the given language, and the title the window
// has before the first paint.
struct ReplayProgram {
  std::function<std::unique_ptr<WindowProcedure>(Language)> create;
  std::string initialTitle;
};

// korvel-replay [--lang ja|en] SCRIPT, with "-" for standard input. The
// session's log (and --help, --version) goes to 'log', problems to 'errors';
// returns the exit status (see replay_runner.h).
int RunReplayTool(const ReplayProgram& program, const std::vector<std::string>& arguments,
                  std::istream& standardInput, std::ostream& log, std::ostream& errors);

}  // namespace korvel
