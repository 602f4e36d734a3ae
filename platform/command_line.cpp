// One reading of the command line for every program, over CLI11.
#include "platform/command_line.h"

#include <algorithm>

namespace korvel {
namespace {

// CLI11 may say a mistake over several lines; a mistake is said in one.
std::string OneLine(std::string text) {
  // CLI11 can break a message over several lines, and the newlines become spaces here.
  std::replace(text.begin(), text.end(), '\n', ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::string VersionLine(const std::string& program) {
  return program + " " + KORVEL_VERSION;
}

CommandLine::CommandLine(std::string program, const std::string& summary)
    : program_(std::move(program)), parser_(summary, program_) {
  // CLI11 reports this flag by throwing CallForVersion with this line as its text, and Read prints
  // that text.
  parser_.set_version_flag("--version", VersionLine(program_), "Print the version and exit");
  parser_.set_help_flag("-h,--help", "Print this help and exit");
}

std::optional<int> CommandLine::Read(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors) {
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    parser_.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << parser_.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << '\n';
    return 0;
  } catch (const CLI::ParseError& mistake) {
    errors << program_ << ": " << OneLine(mistake.what()) << " (see " << program_ << " --help)\n";
    return kCommandLineMistake;
  }
  // No exit status means the arguments were read and the program carries on.
  return std::nullopt;
}

void AddLanguageOption(CommandLine& commandLine, Language& language) {
  commandLine.Options()
      .add_option_function<std::string>(
          "--lang",
          [&language](const std::string& name) {
            // The IsMember check lets only "ja" or "en" reach here, so anything but "en" is
            // Japanese.
            language = name == "en" ? Language::English : Language::Japanese;
          },
          "The language the window starts in: ja (the default) or en")
      ->check(CLI::IsMember({"ja", "en"}))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->type_name("ja|en")
      ->option_text("ja|en");
}

}  // namespace korvel
