// Running a checked script against the headless window.
#pragma once

#include <ostream>
#include <string_view>

#include "platform/headless/headless_host.h"
#include "platform/headless/replay_script.h"

namespace korvel {

// Exit statuses of a scripted session.
constexpr int kReplayOk = 0;
constexpr int kReplayFailed = 1;    // a shot could not be written, the fonts are missing...
constexpr int kReplayBadUsage = 2;  // wrong arguments or a malformed script

// Runs every command in order; 'start' shows the window with initialTitle.
// Commands after the session has ended are not run, and a note on errors
// says from which line on. A shot that cannot be written is reported on
// errors and the session goes on; the status is then kReplayFailed.
int RunReplayScript(const ReplayScript& script, HeadlessHost& host, std::string_view initialTitle,
                    std::ostream& errors);

}  // namespace korvel
