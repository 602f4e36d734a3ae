// What the batch tests share: the recipes they apply, small pictures of each
// type in a fresh folder, and korvel-batch run in-process.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tools/batch/batch_program.h"

namespace korvel::testing {

// The recipes the batch tests apply are files in tests/batch/recipes, the
// one place that names the transforms the program knows.
inline std::string RecipeFixture(const std::string& name) {
  std::ifstream in(std::string(KORVEL_SOURCE_DIR) + "/tests/batch/recipes/" + name,
                   std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
inline const std::string kLookRecipe = RecipeFixture("look.korvel");
inline const std::string kOtherLookRecipe = RecipeFixture("other_look.korvel");
inline const std::string kKeyeLookRecipe = RecipeFixture("keye_look.korvel");
inline const std::string kUnknownTransformRecipe = RecipeFixture("unknown_transform.korvel");

struct BatchRun {
  int status = -1;
  std::string out;
  std::string errors;
};

class BatchFixture : public ::testing::Test {
 protected:
  std::filesystem::path Path(const std::string& relative) const { return temp_.path() / relative; }

  // A small picture of the type its name says (BMP, JPEG or PNG), its colours
  // different for every seed.
  std::filesystem::path Picture(const std::string& relative, int seed = 0) const {
    const std::filesystem::path path = Path(relative);
    std::filesystem::create_directories(path.parent_path());
    const PhotoColor color = [seed](int x, int y) {
      return Rgb((x * 7 + seed * 40) % 251, (y * 5 + seed * 17) % 253, (x + y + seed) % 199 + 20);
    };
    const std::string extension = path.extension().string();
    if (extension == ".bmp") {
      WriteBmp(path.string(), 48, 32, color);
    } else if (extension == ".png") {
      WriteBytes(path.string(), EncodeRgbPng(48, 32, color));
    } else {
      WriteBytes(path.string(), EncodeJpeg(48, 32, color));
    }
    return path;
  }

  std::filesystem::path Text(const std::string& relative, std::string_view text) const {
    const std::filesystem::path path = Path(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path Recipe(std::string_view text = kLookRecipe) const {
    return Text("look.korvel", text);
  }

  // korvel-batch with these arguments, its output not a terminal.
  BatchRun Run(const std::vector<std::string>& arguments, bool terminal = false) const {
    std::ostringstream out, errors;
    const std::atomic<int> interrupted = 0;
    BatchRun run;
    run.status = batch::RunBatchProgram(arguments, {out, errors, terminal, 100}, interrupted);
    run.out = out.str();
    run.errors = errors.str();
    return run;
  }

  // Every file under the folder by its relative path, with its bytes.
  static std::map<std::string, Bytes> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::string, Bytes> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().lexically_relative(folder).string()] =
          Bytes(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }

  static std::vector<std::string> Names(const std::map<std::string, Bytes>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
  }

  TempFolder temp_{"korvel batch 写真", TempFolder::Enter::No};
};

}  // namespace korvel::testing
