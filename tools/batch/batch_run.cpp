// The workers of a batch.
#include "tools/batch/batch_run.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/file_errors.h"

namespace korvel::batch {
namespace {

namespace fs = std::filesystem;

// Workers share one counter, `next_`; each fetch_add hands one index to exactly one thread, so
// each picture is tried at most once. A stop, from a full disk or an interrupt, keeps new pictures
// from starting, and its first reason is kept in `stopped_`.
class Workers {
 public:
  Workers(const BatchPlan& plan, const PictureExport& exportPicture, Reporter& reporter,
          const std::atomic<int>& interrupted)
      : plan_(plan), export_(exportPicture), reporter_(reporter), interrupted_(interrupted) {}

  void Run() {
    // No more threads than pictures, and at least one: 8 jobs over 3 pictures make 3 threads, 0
    // pictures make 1.
    const int threads =
        std::clamp(plan_.jobs, 1, std::max(1, static_cast<int>(plan_.pictures.size())));
    std::vector<std::jthread> workers;
    // Starts at 1 because the calling thread works as well; the jthreads join when `workers` goes
    // out of scope, so Run returns only once every picture under way has finished.
    for (int i = 1; i < threads; ++i) workers.emplace_back([this] { Work(); });
    Work();
  }

  // Called after Run, when the workers are joined; the lock matches the one Stop writes under.
  std::string Stopped() {
    const std::lock_guard lock(mutex_);
    return stopped_;
  }

 private:
  void Work() {
    for (;;) {
      const std::size_t i = next_.fetch_add(1);
      if (i >= plan_.pictures.size() || ShouldStop()) return;
      Do(plan_.pictures[i]);
    }
  }

  // An interrupt is turned into a stop here, so both reasons end the loop through `stopping_`.
  bool ShouldStop() {
    if (interrupted_.load() != 0) Stop("interrupted");
    return stopping_.load();
  }

  void Stop(const std::string& why) {
    const std::lock_guard lock(mutex_);
    // The first reason wins: a full disk followed by an interrupt reports the full disk.
    if (stopped_.empty()) stopped_ = why;
    stopping_ = true;
  }

  // Refusals made while gathering are reported with no file touched; an existing output, a
  // dangling link included since symlink_status does not follow it, is skipped unless overwriting.
  void Do(const BatchPicture& picture) {
    if (!picture.refusal.empty()) {
      return reporter_.Finish(Outcome::Refused, picture.source,
                              "'" + picture.source.string() + "': " + picture.refusal);
    }
    const fs::path output = plan_.outputFolder / picture.output;
    std::error_code error;
    if (!plan_.overwrite && fs::exists(fs::symlink_status(output, error))) {
      return reporter_.Finish(Outcome::Skipped, output);
    }
    // On success this clears `error`, so a failure left by the check above does not stop the
    // export.
    fs::create_directories(output.parent_path(), error);
    const Result<void> written =
        error ? Result<void>::Fail("cannot make the folder '" + output.parent_path().string() +
                                   "': " + DescribeSystemError(error.value(), Language::English))
              : export_(picture.source, output);
    if (written) return reporter_.Finish(Outcome::Written, output);
    // A full disk is no fault of the picture: the batch stops, and the
    // picture is left for the next run.
    if (SaysTheDiskIsFull(written.error())) return Stop(written.error());
    reporter_.Finish(Outcome::Refused, picture.source, written.error());
  }

  const BatchPlan& plan_;
  const PictureExport& export_;
  Reporter& reporter_;
  const std::atomic<int>& interrupted_;
  std::atomic<std::size_t> next_ = 0;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::string stopped_;
};

}  // namespace

// The search starts at the last "': " in the message, or at its start when there is none. The
// codes looked for are no space left, quota exceeded, file too large and a read-only file system.
bool SaysTheDiskIsFull(const std::string& message) {
  // The reason follows the last name quoted, so that no file's name is taken
  // for it.
  const std::size_t lastName = message.rfind("': ");
  const std::string_view reason =
      std::string_view(message).substr(lastName == std::string::npos ? 0 : lastName);
  for (int code : {ENOSPC, EDQUOT, EFBIG, EROFS}) {
    if (reason.find(DescribeSystemError(code, Language::English)) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// Start comes before any worker so the total is set first, and the stop reason is said before End
// so it appears above the summary.
BatchEnd RunBatch(const BatchPlan& plan, const PictureExport& exportPicture, Reporter& reporter,
                  const std::atomic<int>& interrupted) {
  reporter.Start(static_cast<int>(plan.pictures.size()));
  Workers workers(plan, exportPicture, reporter, interrupted);
  workers.Run();
  BatchEnd end;
  end.stopped = workers.Stopped();
  if (!end.stopped.empty()) reporter.Say("stopped: " + end.stopped);
  end.tally = reporter.End();
  return end;
}

}  // namespace korvel::batch
