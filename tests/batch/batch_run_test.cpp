// The workers of a batch with an export the test controls: every picture
// exactly once on any number of workers, refusals that let the rest go on,
// a full disk and an interruption that stop it, and the report it gives.
#include "tools/batch/batch_run.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace korvel::batch {
namespace {

namespace fs = std::filesystem;

// Drives RunBatch directly with a PictureExport the test supplies, so scheduling, tallies,
// refusals and stops can be checked without real pictures. Plan builds N pictures, each mapping
// in/i.jpg to sub/i.jpg, under the temporary folder. Run records every source the export is called
// with and fails it when the fail callback returns a message; otherwise it writes a small file at
// the output path. The free-standing tests pin down SaysTheDiskIsFull and the exact texts of
// ProgressBar, PictureLine, SummaryLine and Duration.
class BatchRunTest : public testing::TempFolderTest {
 protected:
  BatchPlan Plan(int pictures, int jobs) {
    // Each picture's third member, its refusal, starts empty. A test may set one before running.
    BatchPlan plan{.outputFolder = folder_, .jobs = jobs};
    for (int i = 0; i < pictures; ++i) {
      plan.pictures.push_back(
          {"in/" + std::to_string(i) + ".jpg", "sub/" + std::to_string(i) + ".jpg", {}});
    }
    return plan;
  }

  // Runs the plan; the export writes a file for each picture unless `fail`
  // gives a message for it.
  BatchEnd Run(
      const BatchPlan& plan, std::function<std::string(const fs::path&)> fail =
                                 [](const fs::path&) { return std::string(); }) {
    // Several workers call this at once, so the record of sources is appended under the mutex,
    // while the file writing needs no lock because each output path differs.
    const PictureExport exportPicture = [&](const fs::path& source, const fs::path& output) {
      {
        const std::lock_guard lock(mutex_);
        exported_.push_back(source.string());
      }
      const std::string failure = fail(source);
      // An empty message from fail means success. Any other text becomes the export's failure.
      if (!failure.empty()) return Result<void>::Fail(failure);
      std::ofstream(output) << source.string();
      return Result<void>::Ok();
    };
    Reporter reporter(out_, errors_, Reporter::Form::Lines);
    return RunBatch(plan, exportPicture, reporter, interrupted_);
  }

  std::mutex mutex_;
  std::vector<std::string> exported_;
  std::ostringstream out_, errors_;
  // Shared with RunBatch. An export may set it to a nonzero value partway through to act as an
  // interruption.
  std::atomic<int> interrupted_ = 0;
};

TEST_F(BatchRunTest, EveryPictureOnceWhateverTheWorkers) {
  // Sixty-four workers is more than the 17 pictures, so some workers find nothing to do.
  for (int jobs : {1, 2, 5, 64}) {
    fs::remove_all(folder_ / "sub");
    exported_.clear();
    const BatchEnd end = Run(Plan(17, jobs));
    EXPECT_EQ(end.tally.written, 17) << jobs;
    EXPECT_TRUE(end.stopped.empty());
    // A set as large as the record proves that no picture was exported twice.
    const std::set<std::string> once(exported_.begin(), exported_.end());
    EXPECT_EQ(exported_.size(), 17u) << jobs;
    EXPECT_EQ(once.size(), 17u) << jobs;
    EXPECT_TRUE(fs::exists(folder_ / "sub/16.jpg"));
  }
}

TEST_F(BatchRunTest, RefusalsAreSaidAndTheRestGoOn) {
  BatchPlan plan = Plan(6, 2);
  // A refusal set in the plan is reported without the export ever being called, as the last check
  // shows.
  plan.pictures[4].refusal = "it is inside the output folder";
  const BatchEnd end = Run(plan, [](const fs::path& source) {
    return source == "in/2.jpg" ? "picture file 'in/2.jpg': not a JPEG" : "";
  });
  // Of 6 pictures, one is refused by the plan and one by its export, leaving 4 written.
  EXPECT_EQ(end.tally.written, 4);
  EXPECT_EQ(end.tally.refused, 2);
  EXPECT_TRUE(end.stopped.empty());
  const std::string errors = errors_.str();
  EXPECT_NE(errors.find("korvel-batch: refused: picture file 'in/2.jpg': not a JPEG\n"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("korvel-batch: refused: 'in/4.jpg': it is inside the output folder\n"),
            std::string::npos)
      << errors;
  EXPECT_EQ(std::find(exported_.begin(), exported_.end(), "in/4.jpg"), exported_.end());
}

TEST_F(BatchRunTest, AFullDiskStopsTheBatchAndNoPictureIsBlamed) {
  BatchPlan plan = Plan(10, 1);
  const BatchEnd end = Run(plan, [](const fs::path& source) {
    // With one worker, pictures 0 to 2 are written, and picture 3's disk-full message stops the
    // batch. That gives 3 written, none refused, and 7 not done, counting the failed one.
    return source == "in/3.jpg" ? "cannot write 'sub/3.jpg': the disk is full" : "";
  });
  EXPECT_EQ(end.tally.written, 3);
  EXPECT_EQ(end.tally.refused, 0);
  EXPECT_EQ(end.stopped, "cannot write 'sub/3.jpg': the disk is full");
  EXPECT_EQ(exported_.size(), 4u);  // none started after
  EXPECT_NE(errors_.str().find("korvel-batch: stopped: cannot write"), std::string::npos);
  EXPECT_NE(out_.str().find("3 written, 7 not done"), std::string::npos) << out_.str();
}

TEST_F(BatchRunTest, AnInterruptionStartsNoMorePictures) {
  BatchPlan plan = Plan(10, 2);
  const BatchEnd end = Run(plan, [this](const fs::path& source) {
    // With two workers, the flag is raised during picture 1's export, while the other worker may
    // be busy with another picture.
    if (source == "in/1.jpg") interrupted_ = 15;
    return std::string();
  });
  EXPECT_EQ(end.stopped, "interrupted");
  // A picture whose export had already begun still finishes and counts as written; no new one
  // starts.
  EXPECT_LE(exported_.size(), 3u);  // at most the pictures already under way
  EXPECT_EQ(end.tally.written, static_cast<int>(exported_.size()));
}

TEST(BatchDiskFull, ToldByTheReasonNotByANameInTheMessage) {
  struct Case {
    const char* message;
    bool full;
  };
  const Case cases[] = {
      {"cannot write 'out/a.jpg': the disk is full", true},
      {"cannot write 'out/a.jpg': the disk quota is used up", true},
      {"cannot write 'out/a.jpg': the file is too large", true},
      {"cannot write 'out/a.jpg': the place is read-only", true},
      {"cannot write 'out/a.jpg': permission denied", false},
      {"picture file 'in/the disk is full.jpg': not a JPEG", false},
      {"picture file 'in/a.jpg': the picture is too large to open", false},
  };
  // Only the reason after the quoted name decides. A file named like the disk-full reason, or "too
  // large to open", is a fault in one picture, not a full disk.
  for (const Case& c : cases) EXPECT_EQ(SaysTheDiskIsFull(c.message), c.full) << c.message;
}

TEST(BatchReport, TheBarSaysDoneOfAllTheRateAndTheTimeLeft) {
  const Tally start{.total = 40};
  // At width 20 there is no room for a bar, so only the counts are shown.
  EXPECT_EQ(ProgressBar(start, 0, 20), "0/40");  // too narrow for a bar
  const std::string first = ProgressBar(start, 0, 80);
  // At width 80 the bar takes 31 places between brackets, followed by the counts, and the line is
  // padded out to exactly 80.
  EXPECT_EQ(first.substr(0, 39), "[" + std::string(31, '.') + "] 0/40 ");
  EXPECT_EQ(first.size(), 80u);

  // 10 worked on in 5 s and 10 skipped: 2 pictures/s, 20 left, 10 s.
  const Tally half{.total = 40, .written = 9, .skipped = 10, .refused = 1};
  const std::string bar = ProgressBar(half, 5.0, 80);
  EXPECT_EQ(bar.size(), 80u);
  EXPECT_NE(bar.find("] 20/40  2.0 pictures/s  10 s left"), std::string::npos) << bar;
  EXPECT_EQ(std::count(bar.begin(), bar.end(), '#'), 15);  // half of 31
  // The line keeps the same width whether or not a rate and a time left are shown.
  EXPECT_EQ(ProgressBar(half, 5.0, 80).size(), ProgressBar(start, 0.0, 80).size());
}

TEST(BatchReport, LinesSummariesAndDurations) {
  EXPECT_EQ(PictureLine({.total = 9, .written = 3}, Outcome::Written, "out/a.jpg"),
            "3/9 written out/a.jpg");
  EXPECT_EQ(PictureLine({.total = 9, .skipped = 1}, Outcome::Skipped, "out/a.jpg"),
            "1/9 skipped (already there) out/a.jpg");
  EXPECT_EQ(SummaryLine({.total = 4, .written = 4}, 2.0), "4 written in 2 s (2.0 pictures/s)");
  // Not done is the total minus the three counts: 9 - 2 - 3 - 1 = 3. 100 s reads as 1 min 40 s.
  EXPECT_EQ(SummaryLine({.total = 9, .written = 2, .skipped = 3, .refused = 1}, 100.0),
            "2 written, 3 skipped (already there), 1 refused, 3 not done in 1 min 40 s "
            "(0.0 pictures/s)");
  // With nothing counted, no rate is given.
  EXPECT_EQ(SummaryLine({.total = 0}, 0.0), "0 written in 0 s");
  const std::pair<double, const char*> durations[] = {
      {0.4, "0 s"},         {59.4, "59 s"},         {60, "1 min 00 s"}, {3599, "59 min 59 s"},
      {3600, "1 h 00 min"}, {90000, "25 h 00 min"}, {-3, "0 s"}};
  for (const auto& [seconds, said] : durations) EXPECT_EQ(Duration(seconds), said) << seconds;
}

}  // namespace
}  // namespace korvel::batch
