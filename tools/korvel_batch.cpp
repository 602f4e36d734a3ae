// Applies a recipe to many pictures; see tools/batch/batch_program.h.
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "tools/batch/batch_program.h"

namespace {

std::atomic<int> gInterrupted = 0;
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

// The first signal lets the pictures under way finish, so that none is left
// half-written; a second one ends the program at once.
extern "C" void OnInterrupt(int signal) {
  gInterrupted = signal;
  std::signal(signal, SIG_DFL);
}

bool OutputIsTerminal() {
  const char* term = std::getenv("TERM");
  return ::isatty(STDOUT_FILENO) == 1 && !(term != nullptr && std::string_view(term) == "dumb");
}

int TerminalColumns() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace

int main(int argc, char** argv) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, OnInterrupt);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool terminal = OutputIsTerminal();
  const int status = korvel::batch::RunBatchProgram(
      arguments, {std::cout, std::cerr, terminal, terminal ? TerminalColumns() : 80}, gInterrupted);
  // Ended by a signal, the program says so to whoever started it.
  if (const int signal = gInterrupted.load(); signal != 0) std::raise(signal);
  return status;
}
