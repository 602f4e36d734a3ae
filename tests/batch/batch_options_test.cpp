// korvel-batch's options as read from its command line, and the shard's K/N.
#include "tools/batch/batch_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/worker_pool.h"

namespace korvel::batch {
namespace {

// Checks how ParseShard turns a K/N text into a Shard, and how ReadBatchOptions turns
// korvel-batch's argument list into a BatchOptions. The shard table fixes which texts are accepted
// and that every refusal quotes the text it was given. The option tests cover short and long
// forms, the defaults, and how cores are split between jobs and each export. Each mistake must
// return status 2, with exactly one error line and nothing on the output stream.
TEST(BatchShard, ReadsKOfNCountedFromZeroOrFromOne) {
  struct Case {
    const char* text;
    bool ok;
    int index, count;
  };
  // Failed cases leave index and count at zero because they are never compared. An index above the
  // count, a negative number, a zero count, extra or missing parts, leading space and a number
  // beyond int range are all refused.
  const Case cases[] = {
      {"0/1", true, 0, 1},
      {"0/4", true, 0, 4},
      {"3/4", true, 3, 4},
      // A job array numbered 1..N: N is part 0, so the N tasks still cover all.
      {"4/4", true, 0, 4},
      {"1/1", true, 0, 1},
      {"5/4", false, 0, 0},
      {"-1/4", false, 0, 0},
      {"0/0", false, 0, 0},
      {"1/-4", false, 0, 0},
      {"a/4", false, 0, 0},
      {"1/4/2", false, 0, 0},
      {"/4", false, 0, 0},
      {"1/", false, 0, 0},
      {"2", false, 0, 0},
      {" 1/4", false, 0, 0},
      {"", false, 0, 0},
      {"99999999999/4", false, 0, 0},
  };
  for (const Case& c : cases) {
    const Result<Shard> shard = ParseShard(c.text);
    ASSERT_EQ(shard.ok(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(shard->index, c.index) << c.text;
      EXPECT_EQ(shard->count, c.count) << c.text;
    } else {
      // The message must begin with the whole shard text in quotes, then a colon and a space, so
      // the user sees exactly what was typed.
      EXPECT_TRUE(shard.error().starts_with(std::string("'") + c.text + "': ")) << shard.error();
    }
  }
}

TEST(BatchOptions, ReadsWhatTheBatchIsToDo) {
  BatchOptions options;
  std::ostringstream out, errors;
  // Options and inputs may be mixed. The "--" ends option reading, so "-odd.jpg" after it is taken
  // as an input and not as an unknown option.
  const std::optional<int> exitNow =
      ReadBatchOptions({"-r", "look.korvel", "-o", "out", "-j", "3", "--type", "png", "--overwrite",
                        "--shard", "1/4", "a.jpg", "shoot", "--", "-odd.jpg"},
                       options, out, errors);
  // A result with no value means "go on with the batch". A value is the exit status to end with at
  // once.
  ASSERT_FALSE(exitNow) << errors.str();
  EXPECT_EQ(options.recipe, "look.korvel");
  EXPECT_EQ(options.outputFolder, "out");
  EXPECT_EQ(options.jobs, 3);
  // Each picture's export gets the cores divided among the jobs, never less than one. For example,
  // 8 cores with -j 3 give 8 / 3 = 2 threads.
  EXPECT_EQ(options.settings.threads, std::max(1, HardwareCores() / 3));
  EXPECT_EQ(options.settings.type, ExportType::Png);
  EXPECT_TRUE(options.overwrite);
  EXPECT_EQ(options.shard.index, 1);
  EXPECT_EQ(options.shard.count, 4);
  EXPECT_EQ(options.inputs, (std::vector<std::filesystem::path>{"a.jpg", "shoot", "-odd.jpg"}));
}

TEST(BatchOptions, DefaultsAreJpegAtTheExportQualityOnEveryCore) {
  BatchOptions options;
  std::ostringstream out, errors;
  ASSERT_FALSE(
      ReadBatchOptions({"--recipe=l.korvel", "--output=o", "p.png"}, options, out, errors));
  // By default there is one job per core, so each export gets a single thread rather than
  // competing for all of them.
  EXPECT_EQ(options.jobs, HardwareCores());
  EXPECT_EQ(options.settings.threads, 1) << "one core for each picture's export";
  EXPECT_EQ(options.settings.type, ExportType::Jpeg);
  EXPECT_EQ(options.settings.quality, kDefaultExportQuality);
  EXPECT_FALSE(options.overwrite);
  EXPECT_EQ(options.shard.index, 0);
  EXPECT_EQ(options.shard.count, 1);
  EXPECT_EQ(ExtensionOf(ExportType::Jpeg), ".jpg");
  EXPECT_EQ(ExtensionOf(ExportType::Png), ".png");
  EXPECT_EQ(ExtensionOf(ExportType::Bmp), ".bmp");
}

TEST(BatchOptions, AMistakeIsOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> mistakes = {
      {"-r", "l", "-o", "o", "-j", "0", "p"},
      {"-r", "l", "-o", "o", "-j", "1025", "p"},
      {"-r", "l", "-o", "o", "-j", "two", "p"},
      {"-r", "l", "-o", "o", "--quality", "101", "p"},
      {"-r", "l", "-o", "o", "--quality", "0", "p"},
      {"-r", "l", "-o", "o", "--type", "tiff", "p"},
      {"-r", "l", "-o", "o", "--shard", "1", "p"},
      {"-r", "l", "-o", "o", "--type", "bmp", "--quality", "90", "p"},
      {"-r", "l", "-o", "o", "-x", "p"},
  };
  for (const auto& arguments : mistakes) {
    BatchOptions options;
    std::ostringstream out, errors;
    // Status 2 is the bad-use exit, the same value whatever option was wrong.
    EXPECT_EQ(ReadBatchOptions(arguments, options, out, errors), 2)
        << ::testing::PrintToString(arguments);
    const std::string said = errors.str();
    // The whole complaint fits on one line of the error stream, and none of it leaks to the output
    // stream.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace korvel::batch
