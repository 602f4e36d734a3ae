// korvel-tessa's command line.
#include "app/start_options.h"

#include "platform/command_line.h"

namespace korvel {

// Sets up the language option, --scale and a positional FILE, then leaves the reading to the
// CommandLine, whose result is the exit status when the program must end.
std::optional<int> ReadStartOptions(const std::vector<std::string>& arguments,
                                    StartOptions& options, std::ostream& out,
                                    std::ostream& errors) {
  CommandLine commandLine("korvel-tessa",
                          "Korvel Tessa: enhance a photograph page by page, in one window.");
  CLI::App& parser = commandLine.Options();
  AddLanguageOption(commandLine, options.language);
  // Values outside 1 to 3 are refused; given twice, the last wins, so --scale 2 --scale 3 gives 3.
  parser.add_option("--scale", options.scale, "Draw the window N times as large (1 to 3)")
      ->check(CLI::Range(kMinWindowScale, kMaxWindowScale))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
      ->type_name("N")
      ->option_text("N");
  parser
      .add_option("FILE", options.picture,
                  "The picture to open at start, as if chosen in the open dialog")
      ->type_name("");
  return commandLine.Read(arguments, out, errors);
}

}  // namespace korvel
