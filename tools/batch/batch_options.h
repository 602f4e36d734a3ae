// korvel-batch's command line: the recipe, the output folder, the pictures
// and how the work is shared out.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export_settings.h"
#include "platform/result.h"

namespace korvel::batch {

// The K-th of N parts of the sorted list of pictures. K counts from 0, as a
// Kubernetes completion index does; N/N is read as 0/N, so that a job array
// numbered 1..N covers every part too.
struct Shard {
  int index = 0;
  int count = 1;
};

// "K/N", each a whole number, 1 <= N and 0 <= K <= N. A refusal quotes the
// text and says why.
Result<Shard> ParseShard(std::string_view text);

struct BatchOptions {
  std::filesystem::path recipe;
  std::filesystem::path outputFolder;
  std::vector<std::filesystem::path> inputs;
  int jobs = 0;  // set to the machine's cores when not given
  ExportSettings settings;
  bool overwrite = false;
  Shard shard;
};

// The file name extension of the pictures written, with its dot.
std::string_view ExtensionOf(ExportType type);

// Reads the arguments that follow the program's name into `options`. When
// the program is to end at once (help, version or a mistake, already
// printed in one line), returns its exit status.
std::optional<int> ReadBatchOptions(const std::vector<std::string>& arguments,
                                    BatchOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace korvel::batch
