// What a file dialog lists: the entries of one folder, folders first, files
// narrowed by the selected filter's patterns.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

struct FolderEntry {
  std::string name;  // ".." for the parent folder
  bool isFolder = false;
  bool operator==(const FolderEntry&) const = default;
};

// True when the name matches one of the patterns, separated by ';'. '*' and
// '?' are wildcards and letters match either case; "*.*" matches every name,
// dotted or not, as users of such filters expect.
bool MatchesFilter(std::string_view name, std::string_view patterns);

// ".." first unless the folder is a root, then the sub-folders, then the
// files that match; each group in case-blind name order. Names starting
// with a dot are hidden (they can still be typed). Fails, with a message,
// when the folder cannot be read; never throws.
Result<std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder,
                                            std::string_view patterns);

}  // namespace korvel
