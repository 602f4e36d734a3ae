// The korvel-replay command, kept out of its one-line main so tests can reach it.
#include "platform/headless/replay_tool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/font_store.h"
#include "platform/headless/replay_runner.h"

namespace korvel {
namespace {

constexpr const char* kUsage =
    "usage: korvel-replay SCRIPT\n"
    "Runs the application without a window, driven by SCRIPT (\"-\" reads standard input),\n"
    "and logs what it shows and asks on standard output.\n";

std::optional<std::string> ReadScript(const std::string& name, std::istream& standardInput) {
  if (name == "-") {
    return std::string(std::istreambuf_iterator<char>(standardInput), {});
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(file), {});
  if (file.bad()) return std::nullopt;
  return text;
}

}  // namespace

int RunReplayTool(const ReplayProgram& program, const std::vector<std::string>& arguments,
                  std::istream& standardInput, std::ostream& log, std::ostream& errors) {
  if (arguments.size() != 1 || arguments[0].empty()) {
    errors << kUsage;
    return kReplayBadUsage;
  }
  const std::string& name = arguments[0];
  std::error_code error;
  if (name != "-" && std::filesystem::is_directory(name, error)) {
    errors << "korvel-replay: the script " << name << " is a folder\n";
    return kReplayFailed;
  }
  const std::optional<std::string> text = ReadScript(name, standardInput);
  if (!text) {
    errors << "korvel-replay: cannot read the script " << name << '\n';
    return kReplayFailed;
  }
  // Paths in the script mean what they meant where the command was typed.
  const std::filesystem::path startFolder = std::filesystem::current_path(error);
  if (error) {
    errors << "korvel-replay: cannot tell the current folder: " << error.message() << '\n';
    return kReplayFailed;
  }
  const Result<ReplayScript> script = ParseReplayScript(*text, startFolder);
  if (!script) {
    const std::string shownName = name == "-" ? "standard input" : name;
    errors << "korvel-replay: " << shownName << ": " << script.error() << "; nothing was run\n";
    return kReplayBadUsage;
  }
  Result<std::unique_ptr<FontStore>> fonts = FontStore::Open();
  if (!fonts) {
    errors << "korvel-replay: cannot open the fonts: " << fonts.error() << '\n';
    return kReplayFailed;
  }
  const std::unique_ptr<WindowProcedure> application = program.create();
  HeadlessHost host(*application, *fonts.value(), log);
  const int status = RunReplayScript(script.value(), host, program.initialTitle, errors);
  log.flush();
  return status;
}

}  // namespace korvel
