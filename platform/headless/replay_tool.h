// The korvel-replay command: arguments, script, fonts and application.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace korvel {

// korvel-replay SCRIPT, with "-" for standard input. The session's log goes
// to 'log', problems to 'errors'; returns the exit status (see replay_runner.h).
int RunReplayTool(const std::vector<std::string>& arguments, std::istream& standardInput,
                  std::ostream& log, std::ostream& errors);

}  // namespace korvel
