// korvel-batch as a whole: arguments in, pictures written, exit status out.
#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace korvel::batch {

// Exit statuses: every picture done (written or already there); some refused
// or the batch stopped, each said on the error stream; a bad recipe or bad
// arguments, nothing written.
constexpr int kBatchDone = 0;
constexpr int kBatchSomeNotDone = 1;
constexpr int kBatchBadUse = 2;

struct ProgramStreams {
  std::ostream& out;
  std::ostream& errors;
  // Whether `out` is a terminal, which gets a progress bar as wide as it is.
  bool terminal = false;
  int columns = 80;
};

int RunBatchProgram(const std::vector<std::string>& arguments, ProgramStreams streams,
                    const std::atomic<int>& interrupted);

}  // namespace korvel::batch
