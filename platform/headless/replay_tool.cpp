// The korvel-replay command, kept out of its one-line main so tests can reach it.
#include "platform/headless/replay_tool.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/command_line.h"
#include "platform/font_store.h"
#include "platform/headless/replay_runner.h"

namespace korvel {
namespace {

// A mistake on the command line ends the tool as any other wrong usage does.
static_assert(kReplayBadUsage == kCommandLineMistake);

// Gives nothing back only when the named file cannot be opened or its read breaks off; "-" reads
// standard input to its end and always yields text. Binary mode hands the parser the bytes exactly
// as stored.
std::optional<std::string> ReadScript(const std::string& name, std::istream& standardInput) {
  if (name == "-") {
    return std::string(std::istreambuf_iterator<char>(standardInput), {});
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(file), {});
  // Reading to the end sets eofbit as a matter of course, so only badbit marks a read that failed
  // part way.
  if (file.bad()) return std::nullopt;
  return text;
}

}  // namespace

int RunReplayTool(const ReplayProgram& program, const std::vector<std::string>& arguments,
                  std::istream& standardInput, std::ostream& log, std::ostream& errors) {
  CommandLine commandLine("korvel-replay",
                          "Runs the application without a window, driven by a script, and logs "
                          "what it shows and asks on standard output.");
  Language language = Language::Japanese;
  std::string name;
  AddLanguageOption(commandLine, language);
  commandLine.Options()
      .add_option("SCRIPT", name, "The script to run; - reads standard input")
      ->required()
      ->type_name("");
  // Read yields a status when the tool must stop before running, as for --help, --version or a
  // usage mistake.
  if (const std::optional<int> exitNow = commandLine.Read(arguments, log, errors)) {
    return *exitNow;
  }
  // The required option can still be given as an empty argument, which would name no file.
  if (name.empty()) {
    errors << "korvel-replay: the script's name is empty\n";
    return kReplayBadUsage;
  }
  std::error_code error;
  // The error_code overload does not throw; a missing file is not a folder and is left for
  // ReadScript to report.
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
  // The whole script is checked before fonts are opened or the application is made, so a bad line
  // ends the tool with kReplayBadUsage and nothing run.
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
  const std::unique_ptr<WindowProcedure> application = program.create(language);
  // The host holds the application and fonts by reference. Both are locals declared earlier, so
  // they outlive it.
  HeadlessHost host(*application, *fonts.value(), log);
  const int status = RunReplayScript(script.value(), host, program.initialTitle, errors);
  // The log is flushed so it is complete before the status is returned.
  log.flush();
  return status;
}

}  // namespace korvel
