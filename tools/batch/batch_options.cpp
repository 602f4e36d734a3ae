// Reading korvel-batch's command line with the rules every Korvel program
// follows.
#include "tools/batch/batch_options.h"

#include <algorithm>
#include <charconv>

#include "platform/command_line.h"
#include "platform/worker_pool.h"

namespace korvel::batch {
namespace {

// More jobs than this would hold more pictures in memory than any machine has.
constexpr int kMostJobs = 1024;

// Takes the text only when all of it is one base-10 int: empty text, a leading plus or space,
// trailing characters ("3x" stops the parse at x) and values that overflow int all give nullopt,
// while a leading minus is accepted and left to the caller to refuse.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

// Splits at the first slash, so "1/4/2" leaves "4/2" as N and fails WholeNumber; every refusal
// goes through `refuse`, which quotes the whole text given.
Result<Shard> ParseShard(std::string_view text) {
  const std::size_t slash = text.find('/');
  const auto refuse = [&](const std::string& why) {
    return Result<Shard>::Fail("'" + std::string(text) + "': " + why);
  };
  if (slash == std::string_view::npos) return refuse("write it K/N, the K-th of N parts");
  const std::optional<int> index = WholeNumber(text.substr(0, slash));
  const std::optional<int> count = WholeNumber(text.substr(slash + 1));
  if (!index || !count) return refuse("K and N must be whole numbers (K/N)");
  if (*count < 1) return refuse("N, the number of parts, must be at least 1");
  if (*index < 0 || *index > *count) return refuse("K counts from 0 to N-1 (or from 1 to N)");
  // K equal to N wraps to 0: "4/4" gives {0, 4}, while "2/4" stays {2, 4}; "5/4" and "-1/4" were
  // refused above.
  return Result<Shard>::Ok({*index % *count, *count});
}

std::string_view ExtensionOf(ExportType type) {
  switch (type) {
    case ExportType::Jpeg:
      return ".jpg";
    case ExportType::Png:
      return ".png";
    case ExportType::Bmp:
      return ".bmp";
  }
  // Reached only for a value outside the three enumerators, which the switch does not name.
  return ".jpg";
}

// Binds each option straight to a field of `options`, so those fields hold the parsed values once
// Read returns; type, jobs and threads are then derived in that order, and only when Read does not
// end the program.
std::optional<int> ReadBatchOptions(const std::vector<std::string>& arguments,
                                    BatchOptions& options, std::ostream& out,
                                    std::ostream& errors) {
  CommandLine commandLine("korvel-batch",
                          "Applies a recipe to many pictures at full size, on every core.");
  CLI::App& parser = commandLine.Options();
  parser.add_option("-r,--recipe", options.recipe, "The recipe file (.korvel) to apply")
      ->required()
      ->type_name("RECIPE");
  parser
      .add_option("-o,--output", options.outputFolder,
                  "The folder the pictures are written to, under their relative paths")
      ->required()
      ->type_name("OUTDIR");
  parser.add_option("-j,--jobs", options.jobs, "Pictures worked on at once (default: the cores)")
      ->check(CLI::Range(1, kMostJobs))
      ->option_text("N");
  // Kept as text for the parser's membership check and mapped to ExportType only after a
  // successful Read.
  std::string type = "jpg";
  parser.add_option("--type", type, "The type of the pictures written (default: jpg)")
      ->check(CLI::IsMember({"jpg", "png", "bmp"}))
      ->option_text("jpg|png|bmp");
  CLI::Option* quality =
      parser
          .add_option(
              "--quality", options.settings.quality,
              "JPEG quality, 1 to 100 (default: " + std::to_string(kDefaultExportQuality) + ")")
          ->check(CLI::Range(1, 100))
          ->option_text("Q");
  parser.add_flag("--overwrite", options.overwrite,
                  "Write over pictures already in OUTDIR (they are skipped otherwise)");
  // The check below runs ParseShard and hands back its refusal as the parser's message (an empty
  // string meaning the text passed), so that `.value()` in the function above is only reached for
  // text that parses.
  parser
      .add_option_function<std::string>(
          "--shard",
          [&options](const std::string& text) { options.shard = ParseShard(text).value(); },
          "Only the K-th of N parts of the sorted pictures, K from 0")
      ->check(CLI::Validator(
          [](std::string& text) {
            const Result<Shard> shard = ParseShard(text);
            return shard ? std::string() : shard.error();
          },
          "K/N"))
      ->option_text("K/N");
  parser.add_option("INPUT", options.inputs, "Pictures, or folders searched for pictures")
      ->required()
      ->type_name("");
  // Runs after every option is read; count() tells whether --quality was given at all, so its
  // default never clashes with --type png or bmp.
  parser.final_callback([&] {
    if (quality->count() > 0 && type != "jpg") {
      throw CLI::ValidationError("--quality", "it applies to --type jpg only");
    }
  });
  // Help, version and mistakes end here, before any derived field is set.
  if (const std::optional<int> exitNow = commandLine.Read(arguments, out, errors)) return exitNow;
  options.settings.type = type == "png"   ? ExportType::Png
                          : type == "bmp" ? ExportType::Bmp
                                          : ExportType::Jpeg;
  // Zero is the field's default and can only remain when -j was not given, since the Range check
  // refuses 0.
  if (options.jobs == 0) options.jobs = HardwareCores();
  // A job is a core: each picture's export keeps to one, so that -j says how
  // many cores the batch takes, and the default takes them all.
  options.settings.threads = 1;
  return std::nullopt;
}

}  // namespace korvel::batch
