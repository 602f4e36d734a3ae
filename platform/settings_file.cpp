// Reading and writing the settings file.
#include "platform/settings_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <span>
#include <system_error>

#include "platform/file_writer.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool IsKeyCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// Control characters never belong in a line of settings; finding one means
// the file holds something else.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r') || byte == 0x7f;
  });
}

std::string LineProblem(int number, const char* what) {
  return "line " + std::to_string(number) + " " + what;
}

std::string SystemReason(int code) {
  return std::strerror(code);
}

}  // namespace

std::optional<std::string> Settings::Get(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return std::nullopt;
}

void Settings::Set(std::string_view key, std::string_view value) {
  for (auto& [name, old] : entries_) {
    if (name == key) {
      old = value;
      return;
    }
  }
  entries_.emplace_back(key, value);
}

Result<Settings> ParseSettings(std::string_view text) {
  Settings settings;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (HasControlCharacter(line)) {
      return Result<Settings>::Fail(LineProblem(number, "holds a control character"));
    }
    if (Trimmed(line).empty()) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      return Result<Settings>::Fail(LineProblem(number, "is not key=value"));
    }
    const std::string_view key = Trimmed(line.substr(0, equals));
    if (key.empty() || !std::all_of(key.begin(), key.end(), IsKeyCharacter)) {
      return Result<Settings>::Fail(LineProblem(number, "has no key of letters and digits"));
    }
    if (settings.Get(key)) return Result<Settings>::Fail(LineProblem(number, "repeats its key"));
    settings.Set(key, Trimmed(line.substr(equals + 1)));
  }
  return Result<Settings>::Ok(std::move(settings));
}

std::string FormatSettings(const Settings& settings) {
  std::string text;
  for (const auto& [key, value] : settings.Entries()) text += key + "=" + value + "\n";
  return text;
}

std::optional<fs::path> SettingsFilePath(const std::optional<std::string>& configHome,
                                         const std::optional<std::string>& home) {
  const fs::path kTail = fs::path("korvel-tessa") / "settings";
  // A relative folder would move with the current folder, which follows the
  // pictures opened; such a value is as good as none.
  if (configHome && fs::path(*configHome).is_absolute()) return fs::path(*configHome) / kTail;
  if (home && !home->empty()) return fs::path(*home) / ".config" / kTail;
  return std::nullopt;
}

Result<Settings> ReadSettingsFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return Result<Settings>::Ok(Settings());
  if (error) return Result<Settings>::Fail(error.message());
  if (status.type() != fs::file_type::regular) {
    return Result<Settings>::Fail("it is not a plain file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<Settings>::Fail(SystemReason(errno));
  // One byte more than the largest file allowed tells a too large one apart.
  std::string text(kLargestSettingsFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return Result<Settings>::Fail("it cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestSettingsFile) {
    return Result<Settings>::Fail("it is larger than " + std::to_string(kLargestSettingsFile) +
                                  " bytes");
  }
  return ParseSettings(text);
}

Result<void> WriteSettingsFile(const fs::path& path, const Settings& settings) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) {
    return Result<void>::Fail("cannot make " + path.parent_path().string() + ": " +
                              error.message());
  }
  // Through a link the file it names is replaced, so settings kept elsewhere
  // and linked into the folder stay where they are; a crash leaves the old
  // settings or the new ones, never an empty file.
  const std::string text = FormatSettings(settings);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return WriteFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size()));
}

}  // namespace korvel
