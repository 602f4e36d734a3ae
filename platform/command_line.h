// The command line of every Korvel program, read by one set of rules:
// --help and --version print on standard output and end the program with
// status 0; a mistake is one line on standard error and ends it with status 2.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/language.h"

namespace korvel {

constexpr int kCommandLineMistake = 2;

// "korvel-tessa 4.04": the program's name and the version of this build.
std::string VersionLine(const std::string& program);

class CommandLine {
 public:
  // 'summary' is the first line of --help: what the program does.
  CommandLine(std::string program, const std::string& summary);

  // The program declares its own options and positionals here.
  CLI::App& Options() { return parser_; }

  // Reads the arguments that follow the program's name. When the program is
  // to end at once (help, version or a mistake, already printed), returns
  // its exit status.
  std::optional<int> Read(const std::vector<std::string>& arguments, std::ostream& out,
                          std::ostream& errors);

 private:
  std::string program_;
  CLI::App parser_;
};

// --lang ja|en: the language the interface starts in. As with every option
// that takes one value, the last one given counts, so that a command kept
// with options can be given another.
void AddLanguageOption(CommandLine& commandLine, Language& language);

}  // namespace korvel
