// A fresh folder for one test, with a space and non-ASCII characters in its
// name so every path through it exercises both; the working directory is put
// back afterwards since the dialogs under test move it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvel::testing {

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedWorkingDirectory_ = std::filesystem::current_path();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvel headless 写真 XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    std::filesystem::current_path(savedWorkingDirectory_);
    std::filesystem::remove_all(folder_);
  }

  // Creates a small file (and its folders) under the test folder.
  std::filesystem::path Touch(const std::string& relative) {
    const std::filesystem::path path = folder_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return path;
  }

  std::filesystem::path folder_;

 private:
  std::filesystem::path savedWorkingDirectory_;
};

}  // namespace korvel::testing
