// A fresh folder for a test, with a space and non-ASCII characters in its
// name so every path through it exercises both. The working directory is
// put back when it goes, since the dialogs under test move it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvel::testing {

class TempFolder {
 public:
  // Whether the folder becomes the current directory while it lives.
  enum class Enter { No, Yes };

  explicit TempFolder(const std::string& name = "korvel test 写真", Enter enter = Enter::Yes)
      : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + " XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot make a folder like " << pattern;
      std::abort();
    }
    path_ = pattern;
    if (enter == Enter::Yes) std::filesystem::current_path(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Creates a small file (and its folders) under the folder.
  std::filesystem::path Touch(const std::string& relative) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    return file;
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A fixture with its own folder, left as it is: the test decides where the
// current directory goes.
class TempFolderTest : public ::testing::Test {
 protected:
  std::filesystem::path Touch(const std::string& relative) { return temp_.Touch(relative); }

  TempFolder temp_{"korvel headless 写真", TempFolder::Enter::No};
  const std::filesystem::path& folder_ = temp_.path();
};

}  // namespace korvel::testing
