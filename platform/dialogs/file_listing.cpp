// Folder listing and filter matching behind std::filesystem error codes.
#include "platform/dialogs/file_listing.h"

#include <algorithm>
#include <system_error>

namespace korvel {
namespace {

// Lowercases ASCII letters only; every other byte, including those of UTF-8 sequences, is compared
// as it is.
char Fold(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Iterative wildcard match: '*' remembers where it stood so a failed
// continuation retries one character further, with no recursion.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // With "Photo.JPG" and "*.jpg", the star is recorded and '.' fails against 'P', so n steps on
  // from the star to 1, 2 and so on until '.' meets '.' at 5, and "jpg" then folds to match "JPG".
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starName = n;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// Only spaces are trimmed, so "*.png; *.jpg" splits into clean patterns.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool NameBefore(const FolderEntry& a, const FolderEntry& b) {
  const auto folded = [](const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), Fold);
    return out;
  };
  const std::string fa = folded(a.name);
  const std::string fb = folded(b.name);
  // Names that are equal apart from case fall back to byte order, which keeps the order strict and
  // the same on every run.
  return fa != fb ? fa < fb : a.name < b.name;
}

}  // namespace

bool MatchesFilter(std::string_view name, std::string_view patterns) {
  while (true) {
    const std::size_t end = patterns.find(';');
    const std::string_view pattern = Trim(patterns.substr(0, end));
    // Checked here because MatchesPattern would demand a dot for "*.*".
    if (pattern == "*.*" || pattern == "*") return true;
    // Empty pieces, as from ";;" or a trailing ';', match nothing, so an empty patterns string
    // lists no files.
    if (!pattern.empty() && MatchesPattern(name, pattern)) return true;
    if (end == std::string_view::npos) return false;
    patterns.remove_prefix(end + 1);
  }
}

Result<std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder,
                                            std::string_view patterns) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return Result<std::vector<FolderEntry>>::Fail(ec.message());

  std::vector<FolderEntry> folders;
  std::vector<FolderEntry> files;
  // increment(ec) is used instead of ++ so errors come back as codes; an error can end the loop,
  // which is why ec is checked again after it.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return Result<std::vector<FolderEntry>>::Fail(ec.message());
    std::string name = it->path().filename().string();
    // Names starting with a dot are hidden; folders are never narrowed by the patterns.
    if (name.empty() || name.front() == '.') continue;
    std::error_code statusError;
    // A broken link or an entry that vanished meanwhile is listed as a file.
    if (it->is_directory(statusError)) {
      folders.push_back({std::move(name), true});
    } else if (MatchesFilter(name, patterns)) {
      files.push_back({std::move(name), false});
    }
  }
  if (ec) return Result<std::vector<FolderEntry>>::Fail(ec.message());

  std::sort(folders.begin(), folders.end(), NameBefore);
  std::sort(files.begin(), files.end(), NameBefore);
  std::vector<FolderEntry> entries;
  // A root such as "/" has no relative path, so it gets no "..".
  if (folder.has_relative_path()) entries.push_back({"..", true});
  entries.insert(entries.end(), folders.begin(), folders.end());
  entries.insert(entries.end(), files.begin(), files.end());
  return Result<std::vector<FolderEntry>>::Ok(std::move(entries));
}

}  // namespace korvel
