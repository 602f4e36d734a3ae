// The settings file: its lines, where it lives, damaged files, and writing
// it in one step.
#include "platform/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

// Reads in binary so the comparison sees the exact bytes, line endings included.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the missing folders first; writing in binary keeps the newlines exactly as given.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ParseSettings, ReadsKeysAndValuesInOrder) {
  // The text has a blank line, spaces around the key and the value, a CRLF ending, an empty value
  // and a second '=' that belongs to the value, since only the first '=' splits.
  const Result<Settings> parsed = ParseSettings("scale=2\n\n  lang = en \r\nempty=\nlast=a=b");
  ASSERT_TRUE(parsed) << parsed.error();
  const Settings& settings = parsed.value();
  EXPECT_EQ(settings.Get("scale"), "2");
  EXPECT_EQ(settings.Get("lang"), "en");
  EXPECT_EQ(settings.Get("empty"), "");
  EXPECT_EQ(settings.Get("last"), "a=b");
  EXPECT_EQ(settings.Get("missing"), std::nullopt);
  // Writing keeps the order the keys were read in, drops blank lines and spaces, and ends every
  // line with "\n".
  EXPECT_EQ(FormatSettings(settings), "scale=2\nlang=en\nempty=\nlast=a=b\n");
}

TEST(ParseSettings, NamesTheLineOfADamagedFile) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"scale=2\nscale\n", "line 2 is not key=value"},
      {"=2\n", "line 1 has no key"},
      {"sc ale=2\n", "line 1 has no key"},
      {"scale=2\nscale=3\n", "line 2 repeats its key"},
      {"scale=2\n\nsca\x01le=3\n", "line 3 holds a control character"},
      {"\x89PNG\r\n\x1a\n", "line 1 is not key=value"},
  };
  for (const Case& c : cases) {
    const Result<Settings> parsed = ParseSettings(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.error().find(c.problem), std::string::npos) << parsed.error();
  }
  // The length is given explicitly, because a plain C string would end at the NUL; the NUL then
  // counts as a control character.
  const Result<Settings> withNul = ParseSettings(std::string_view("scale=2\0\n", 9));
  ASSERT_FALSE(withNul);
  EXPECT_NE(withNul.error().find("line 1 holds a control character"), std::string::npos);
}

// Set overwrites an existing key where it stands and appends a new key at the end.
TEST(Settings, SetReplacesInPlaceOrAppends) {
  Settings settings = ParseSettings("a=1\nscale=1\nb=2\n").value();
  settings.Set("scale", "3");
  settings.Set("c", "4");
  EXPECT_EQ(FormatSettings(settings), "a=1\nscale=3\nb=2\nc=4\n");
}

TEST(SettingsFilePath, FollowsTheDesktopsFolderForSettings) {
  struct Case {
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    std::optional<fs::path> path;
  };
  // An absolute configHome is used as it is. An unset, empty or relative one falls back to home
  // plus ".config". With no usable home either, there is no path.
  const Case cases[] = {
      {"/cfg", "/home/u", fs::path("/cfg/korvel-tessa/settings")},
      {std::nullopt, "/home/u", fs::path("/home/u/.config/korvel-tessa/settings")},
      {"", "/home/u", fs::path("/home/u/.config/korvel-tessa/settings")},
      {"relative/cfg", "/home/u", fs::path("/home/u/.config/korvel-tessa/settings")},
      {std::nullopt, std::nullopt, std::nullopt},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingsFilePath(c.configHome, c.home), c.path)
        << c.configHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The folder's name has a space and non-ASCII characters, and file_ sits two folders below it
  // that do not exist yet.
  testing::TempFolder temp_{"korvel settings 設定", testing::TempFolder::Enter::No};
  fs::path file_ = temp_ / "cfg/korvel-tessa/settings";
};

// A file that does not exist is no error: it reads as empty settings.
TEST_F(SettingsFileTest, AMissingFileHoldsNoSettings) {
  const Result<Settings> read = ReadSettingsFile(file_);
  ASSERT_TRUE(read) << read.error();
  EXPECT_TRUE(read->Entries().empty());
}

TEST_F(SettingsFileTest, ADamagedFileFailsWithItsReason) {
  Write(file_, "scale=2\nnonsense\n");
  Result<Settings> read = ReadSettingsFile(file_);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("line 2"), std::string::npos) << read.error();

  // One byte over kLargestSettingsFile is refused before the contents are parsed.
  Write(file_, std::string(kLargestSettingsFile + 1, 'a'));
  read = ReadSettingsFile(file_);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("larger than"), std::string::npos) << read.error();

  fs::remove(file_);
  // A folder at the file's path must be refused as not being a plain file.
  fs::create_directories(file_);
  read = ReadSettingsFile(file_);
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("not a plain file"), std::string::npos) << read.error();
}

TEST_F(SettingsFileTest, WritingMakesTheFolderAndReadsBack) {
  Settings settings;
  settings.Set("scale", "2");
  const Result<void> written = WriteSettingsFile(file_, settings);
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(Contents(file_), "scale=2\n");
  EXPECT_EQ(ReadSettingsFile(file_)->Get("scale"), "2");
  // Nothing but the file itself is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()),
            1);
}

// Writing through a symbolic link rewrites the file it points to, and the link itself remains.
TEST_F(SettingsFileTest, WritingThroughALinkKeepsTheLink) {
  const fs::path kept = temp_ / "dotfiles/korvel-settings";
  Write(kept, "scale=1\n");
  fs::create_directories(file_.parent_path());
  fs::create_symlink(kept, file_);
  Settings settings;
  settings.Set("scale", "3");
  ASSERT_TRUE(WriteSettingsFile(file_, settings));
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(Contents(kept), "scale=3\n");
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsAndLeavesNothing) {
  // A plain file stands where the "cfg" folder must go, so making the folders fails, and that file
  // must come through unchanged.
  Write(temp_ / "cfg", "a file where the folder should be");
  const Result<void> written = WriteSettingsFile(file_, Settings());
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("cannot make"), std::string::npos) << written.error();
  EXPECT_EQ(Contents(temp_ / "cfg"), "a file where the folder should be");
}

}  // namespace
}  // namespace korvel
