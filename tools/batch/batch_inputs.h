// The pictures of a batch: found from the inputs given, each with the place
// its result takes under the output folder, sorted, and shared out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/export_settings.h"
#include "tools/batch/batch_options.h"

namespace korvel::batch {

struct BatchPicture {
  std::filesystem::path source;
  // Where the result goes, relative to the output folder: the picture's path
  // under the folder given (or its name, for a file given), with the
  // extension of the type written.
  std::filesystem::path output;
  // Why the picture is refused before any work, or empty.
  std::string refusal;
};

// Every picture the inputs name, sorted by output path, then by source. A
// file given is taken whatever its name says (its contents tell its type);
// a folder is searched through its subfolders for files with the names of
// the pictures that open, leaving out hidden names, links to folders and the
// output folder, should it lie inside. Refused from the start, each with its
// reason: an input that is missing or cannot be read, an input inside the
// output folder, and a picture whose output another one before it has.
std::vector<BatchPicture> GatherPictures(const std::vector<std::filesystem::path>& inputs,
                                         const std::filesystem::path& outputFolder,
                                         ExportType type);

// The shard's part of the sorted pictures: every N-th, from the K-th on, so
// that each part gets pictures from every folder.
std::vector<BatchPicture> ShardOf(const std::vector<BatchPicture>& pictures, Shard shard);

}  // namespace korvel::batch
