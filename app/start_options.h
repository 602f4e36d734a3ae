// How korvel-tessa is started: its command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/language.h"

namespace korvel {

constexpr int kMinWindowScale = 1;
constexpr int kMaxWindowScale = 3;

struct StartOptions {
  Language language = Language::Japanese;
  // FILE: opened at start as if chosen in the first open dialog.
  std::optional<std::string> picture;
  // --scale N: the window's scale; without it the window chooses.
  std::optional<int> scale;
};

// korvel-tessa [--lang ja|en] [--scale N] [FILE]. When the program is to end
// at once (--help, --version or a mistake, already printed), returns its exit
// status; otherwise fills 'options'.
std::optional<int> ReadStartOptions(const std::vector<std::string>& arguments,
                                    StartOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace korvel
