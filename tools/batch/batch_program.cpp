// korvel-batch: everything is checked before the first file is written, so a
// bad recipe or argument leaves no trace.
#include "tools/batch/batch_program.h"

#include <system_error>

#include "app/photo_export.h"
#include "image/recipe.h"
#include "platform/file_errors.h"
#include "platform/whole_file.h"
#include "tools/batch/batch_options.h"
#include "tools/batch/batch_run.h"

namespace korvel::batch {
namespace {

namespace fs = std::filesystem;

// The file's bytes are read into `bytes` and parsed as text against the known transforms; a read
// failure passes its message on unchanged, while a parse failure gets the recipe's path put before
// it.
Result<Recipe> ReadRecipeFile(const fs::path& path) {
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file = ReadWholeFile(path.string(), "recipe", bytes);
  if (!file) return Result<Recipe>::Fail(file.error());
  // `text` views the bytes held by `bytes`, so it is used only inside this function.
  const std::string_view text(reinterpret_cast<const char*>(file->data()), file->size());
  Result<Recipe> recipe = ParseRecipe(text, KnownTransforms());
  if (!recipe) return Result<Recipe>::Fail("recipe '" + path.string() + "': " + recipe.error());
  return recipe;
}

// The output folder, made if it is not there yet.
Result<void> MakeOutputFolder(const fs::path& folder) {
  std::error_code error;
  // With the error_code overload a failed check yields false rather than throwing, so the case
  // falls through to create_directories, which reports its own error.
  if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
    return Result<void>::Fail("the output '" + folder.string() + "' is not a folder");
  }
  // An existing folder is not an error here: create_directories then does nothing and leaves
  // `error` clear.
  fs::create_directories(folder, error);
  if (error) {
    return Result<void>::Fail("cannot make the output folder '" + folder.string() +
                              "': " + DescribeSystemError(error.value(), Language::English));
  }
  return Result<void>::Ok();
}

}  // namespace

// Arguments, recipe and output folder are all checked before RunBatch, the first step that writes
// a picture; the folder itself is made only after the recipe has parsed. Pictures are gathered
// before the folder exists, since gathering needs its path to leave it out of the search. Returns
// 2 for bad use, 0 when every picture was written or skipped, 1 otherwise.
int RunBatchProgram(const std::vector<std::string>& arguments, ProgramStreams streams,
                    const std::atomic<int>& interrupted) {
  BatchOptions options;
  if (const std::optional<int> exitNow =
          ReadBatchOptions(arguments, options, streams.out, streams.errors)) {
    return *exitNow;
  }
  const Result<Recipe> recipe = ReadRecipeFile(options.recipe);
  if (!recipe) {
    streams.errors << "korvel-batch: " << recipe.error() << '\n';
    return kBatchBadUse;
  }
  const std::vector<BatchPicture> pictures =
      GatherPictures(options.inputs, options.outputFolder, options.settings.type);
  BatchPlan plan{.pictures = ShardOf(pictures, options.shard),
                 .outputFolder = options.outputFolder,
                 .overwrite = options.overwrite,
                 .jobs = options.jobs};
  if (const Result<void> made = MakeOutputFolder(options.outputFolder); !made) {
    streams.errors << "korvel-batch: " << made.error() << '\n';
    return kBatchBadUse;
  }
  // Not a mistake (a shard of a small batch may get nothing), but worth a word.
  if (pictures.empty()) streams.errors << "korvel-batch: no pictures found in the inputs given\n";
  Reporter reporter(streams.out, streams.errors,
                    streams.terminal ? Reporter::Form::Bar : Reporter::Form::Lines,
                    streams.columns);
  // Captures `recipe` and `options` by reference; both outlive RunBatch, which returns before this
  // function does.
  const PictureExport exportPicture = [&](const fs::path& source, const fs::path& output) {
    return ExportPhotoFile(source, recipe.value(), output, options.settings);
  };
  const BatchEnd end = RunBatch(plan, exportPicture, reporter, interrupted);
  // Refusals include those made while gathering, and `stopped` is set by a full disk or an
  // interrupt; skipped pictures count as done.
  const bool allDone = end.stopped.empty() && end.tally.refused == 0;
  return allDone ? kBatchDone : kBatchSomeNotDone;
}

}  // namespace korvel::batch
