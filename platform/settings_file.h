// The user's settings file: what the program remembers between runs, one
// key=value a line, in the desktop's folder for settings.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace korvel {

// The keys in the order they were read; a key set anew goes last.
class Settings {
 public:
  std::optional<std::string> Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

// A file larger than this is not a settings file written by this program.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// Blank lines are allowed, and spaces around keys and values are dropped.
// Any other line without a key before '=', or a key given twice, makes the
// text damaged: the message names the line.
Result<Settings> ParseSettings(std::string_view text);
std::string FormatSettings(const Settings& settings);

// $XDG_CONFIG_HOME/korvel-tessa/settings, or ~/.config/korvel-tessa/settings
// when that variable is unset, empty or not an absolute path; none without
// either (nowhere to remember anything).
std::optional<std::filesystem::path> SettingsFilePath(const std::optional<std::string>& configHome,
                                                      const std::optional<std::string>& home);

// The settings of a file; a missing file holds none. A file that cannot be
// read or is damaged fails with the reason.
Result<Settings> ReadSettingsFile(const std::filesystem::path& path);

// Replaces the file in one step: the new text goes to a temporary file in the
// same folder, which is then renamed over it, so a reader (or a crash) never
// sees half a file. The folder is made when missing.
Result<void> WriteSettingsFile(const std::filesystem::path& path, const Settings& settings);

}  // namespace korvel
