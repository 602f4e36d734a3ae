// Running a batch: each picture through the export on one of N workers, the
// ones already done skipped, and the whole batch stopped when the output's
// disk can take no more.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/result.h"
#include "tools/batch/batch_inputs.h"
#include "tools/batch/batch_report.h"

namespace korvel::batch {

// Writes the result of one picture to `output`, whole or not at all.
using PictureExport = std::function<Result<void>(const std::filesystem::path& source,
                                                 const std::filesystem::path& output)>;

struct BatchPlan {
  std::vector<BatchPicture> pictures;
  std::filesystem::path outputFolder;
  bool overwrite = false;
  int jobs = 1;
};

struct BatchEnd {
  Tally tally;
  // Why the batch stopped before its end (the disk is full, it was
  // interrupted); empty when every picture was tried.
  std::string stopped;
};

// Whether a failed export's message says that the disk the results go to
// can take no more, so that every picture after would fail the same way.
bool SaysTheDiskIsFull(const std::string& message);

// Runs the plan. No picture is started once `interrupted` is set (by a
// signal handler); those under way finish, so that no partial file is left.
BatchEnd RunBatch(const BatchPlan& plan, const PictureExport& exportPicture, Reporter& reporter,
                  const std::atomic<int>& interrupted);

}  // namespace korvel::batch
