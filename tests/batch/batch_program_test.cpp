// korvel-batch from arguments to files: the results and where they go, the
// refusals that let the rest finish, the mistakes that write nothing, a full
// disk, and two batches writing into one folder.
#include "tools/batch/batch_program.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/picture_formats.h"
#include "tests/batch/batch_fixture.h"
#include "tests/support/file_size_limit.h"

namespace korvel::testing {
namespace {

namespace fs = std::filesystem;
using batch::kBatchBadUse;
using batch::kBatchDone;
using batch::kBatchSomeNotDone;

// Runs korvel-batch from its argument list to files, through BatchFixture, which builds pictures
// and a recipe in a temporary folder and returns each run's status, output text and error text.
// SetUp makes three pictures under shoot: one at the top, and two in a subfolder with a space in
// its name, one of them with an upper-case extension. Arguments puts the recipe and the out folder
// in front of each test's own options. The tests check the results' relative names and first bytes
// and the summary lines. They separate refusals that let the batch finish from stops that end it,
// and check skipping versus --overwrite. They also require that bad use never creates the out
// folder. Contains is a plain substring test used for the loose text checks.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class BatchProgramTest : public BatchFixture {
 protected:
  void SetUp() override {
    Picture("shoot/a.jpg", 1);
    Picture("shoot/day 2/b.png", 2);
    Picture("shoot/day 2/c.BMP", 3);
    Recipe();
  }
  // The extra options and inputs go after -r and -o, in the order given.
  std::vector<std::string> Arguments(std::vector<std::string> more) const {
    std::vector<std::string> arguments = {"-r", Path("look.korvel").string(), "-o",
                                          Path("out").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }
};

// A K.eye pass between per-pixel steps: every picture made whole, the pass's
// white frame at its top-left, the picture inside it.
TEST_F(BatchProgramTest, ARecipeWithAKeyePassRunsOnEveryPicture) {
  Recipe(kKeyeLookRecipe);
  const BatchRun run = Run(Arguments({"--type", "png", "-j", "2", Path("shoot").string()}));
  EXPECT_EQ(run.status, kBatchDone) << run.errors;
  const auto files = FilesUnder(Path("out"));
  ASSERT_EQ(files.size(), 3u);
  for (const auto& [name, bytes] : files) {
    const Result<FullSizePicture> back = DecodeFullSizePicture(bytes);
    ASSERT_TRUE(back.ok()) << name << ": " << back.error();
    ASSERT_EQ(back->upright.width, 48) << name;
    const std::uint8_t* corner = back->upright.ScreenRow(0);
    // Rows hold 3 bytes per pixel, so this points at column 24 of row 16, well inside the frame.
    // ANDing the three bytes gives 255 only when every channel is 255, that is, white.
    const std::uint8_t* inside = back->upright.ScreenRow(16) + 24 * 3;
    EXPECT_EQ(corner[0] & corner[1] & corner[2], 255) << name;
    EXPECT_NE(inside[0] & inside[1] & inside[2], 255) << name;
  }
}

TEST_F(BatchProgramTest, WritesEveryPictureUnderItsRelativePathAsTheTypeAsked) {
  struct Case {
    std::vector<std::string> options;
    const char* extension;
    std::uint8_t firstByte;
  };
  // Each case gives the options, the extension expected, and the format's first byte: JPEG files
  // begin with 0xFF, PNG with 0x89 and BMP with 'B'. With no options the type is jpg.
  const Case cases[] = {{{}, "jpg", 0xFF},
                        {{"--type", "png"}, "png", 0x89},
                        {{"--type", "bmp", "-j", "1"}, "bmp", 'B'},
                        {{"--type", "jpg", "--quality", "40", "-j", "3"}, "jpg", 0xFF}};
  for (const Case& c : cases) {
    // The out folder is removed before each case; otherwise the earlier case's results would make
    // this run skip pictures.
    fs::remove_all(Path("out"));
    std::vector<std::string> arguments = c.options;
    arguments.push_back(Path("shoot").string());
    const BatchRun run = Run(Arguments(arguments));
    EXPECT_EQ(run.status, kBatchDone) << run.errors;
    EXPECT_EQ(run.errors, "");
    const auto files = FilesUnder(Path("out"));
    const std::string e = c.extension;
    // The relative path under the input folder is kept, and the source's extension, whatever its
    // case, is replaced by the requested type's. So "c.BMP" becomes "c.png" for png output.
    EXPECT_EQ(Names(files), (std::vector<std::string>{"a." + e, "day 2/b." + e, "day 2/c." + e}));
    for (const auto& [name, bytes] : files) {
      ASSERT_FALSE(bytes.empty()) << name;
      EXPECT_EQ(bytes[0], c.firstByte) << name;
      // Each result opens again, at the original's size.
      const Result<FullSizePicture> back = DecodeFullSizePicture(bytes);
      ASSERT_TRUE(back.ok()) << name << ": " << back.error();
      EXPECT_EQ(back->upright.width, 48) << name;
      EXPECT_EQ(back->upright.height, 32) << name;
    }
    // The trailing space keeps "3/3" from matching inside a longer count.
    EXPECT_TRUE(Contains(run.out, "3/3 ")) << run.out;
    EXPECT_TRUE(Contains(run.out, "korvel-batch: 3 written in ")) << run.out;
  }
}

TEST_F(BatchProgramTest, QualityChangesTheJpegAndAFileGivenGoesUnderItsName) {
  // A file given directly lands right under the out folder by its own name, and ".jpeg" becomes
  // ".jpg".
  Picture("single/IMG_0001.jpeg", 4);
  EXPECT_EQ(Run(Arguments({"--quality", "20", Path("single/IMG_0001.jpeg").string()})).status,
            kBatchDone);
  // Moving the first result aside matters: if it stayed, the second run would find it already
  // there and skip the picture.
  fs::rename(Path("out"), Path("low"));
  EXPECT_EQ(Run(Arguments({"--quality", "100", Path("single/IMG_0001.jpeg").string()})).status,
            kBatchDone);
  const auto low = FilesUnder(Path("low")), high = FilesUnder(Path("out"));
  ASSERT_EQ(Names(high), std::vector<std::string>{"IMG_0001.jpg"});
  // A lower quality gives a smaller JPEG of the same picture.
  EXPECT_LT(low.at("IMG_0001.jpg").size(), high.at("IMG_0001.jpg").size());
}

TEST_F(BatchProgramTest, ADamagedPictureIsRefusedAndTheOthersFinish) {
  // This file starts like a JPEG but cannot be decoded. The text file is left out of the batch
  // entirely: it is neither written nor refused, as the single error line and the counts below
  // show.
  Text("shoot/broken.jpg", "\xFF\xD8\xFF not really a JPEG");
  Text("shoot/notes.txt", "not a picture, and not looked at");
  const BatchRun run = Run(Arguments({"-j", "2", Path("shoot").string()}));
  EXPECT_EQ(run.status, kBatchSomeNotDone);
  EXPECT_EQ(Names(FilesUnder(Path("out"))),
            (std::vector<std::string>{"a.jpg", "day 2/b.jpg", "day 2/c.jpg"}));
  // One line on the error stream, naming the picture and the reason.
  EXPECT_TRUE(Contains(run.errors, "korvel-batch: refused: ")) << run.errors;
  EXPECT_TRUE(Contains(run.errors, "broken.jpg")) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_TRUE(Contains(run.out, "3 written, 1 refused")) << run.out;
}

TEST_F(BatchProgramTest, ResultsAlreadyThereAreSkippedUnlessOverwritten) {
  ASSERT_EQ(Run(Arguments({Path("shoot").string()})).status, kBatchDone);
  const auto first = FilesUnder(Path("out"));
  // A killed batch left one picture undone; the next run does only that one.
  fs::remove(Path("out/day 2/b.jpg"));
  Recipe(kOtherLookRecipe);
  const BatchRun resumed = Run(Arguments({Path("shoot").string()}));
  EXPECT_EQ(resumed.status, kBatchDone) << resumed.errors;
  EXPECT_TRUE(Contains(resumed.out, "1 written, 2 skipped (already there)")) << resumed.out;
  const auto second = FilesUnder(Path("out"));
  // An unchanged a.jpg proves it was skipped rather than written again.
  EXPECT_EQ(second.at("a.jpg"), first.at("a.jpg"));
  EXPECT_NE(second.at("day 2/b.jpg"), first.at("day 2/b.jpg"));  // the other look

  const BatchRun overwritten = Run(Arguments({"--overwrite", Path("shoot").string()}));
  EXPECT_EQ(overwritten.status, kBatchDone);
  EXPECT_TRUE(Contains(overwritten.out, "3 written in")) << overwritten.out;
  // With --overwrite every result is written again, now with the other recipe.
  EXPECT_NE(FilesUnder(Path("out")).at("a.jpg"), first.at("a.jpg"));
}

TEST_F(BatchProgramTest, ABadRecipeOrArgumentWritesNothing) {
  struct Case {
    std::vector<std::string> arguments;
    const char* said;
  };
  const std::string shoot = Path("shoot").string(), out = Path("out").string();
  const std::string unknown = Text("unknown.korvel", kUnknownTransformRecipe).string();
  const std::string newer = Text("newer.korvel", "korvel-recipe 7\n").string();
  const std::string notFile = Text("a file", "x").string();
  // Each case names a text its single error line must contain. The cases cover a bad or missing
  // recipe, a recipe path that is a folder, an output path blocked by a file, missing required
  // arguments, and bad option values.
  const Case cases[] = {
      {{"-r", unknown, "-o", out, shoot}, "line 3: unknown transform 'filter.glow'"},
      {{"-r", newer, "-o", out, shoot}, "line 1: the recipe is of version 7"},
      {{"-r", Path("missing.korvel").string(), "-o", out, shoot}, "missing.korvel"},
      {{"-r", shoot, "-o", out, shoot}, "it is a directory"},
      {{"-r", Recipe().string(), "-o", notFile, shoot}, "is not a folder"},
      {{"-r", Recipe().string(), "-o", notFile + "/below", shoot}, "cannot make the output folder"},
      {{"-r", Recipe().string(), shoot}, "--output is required"},
      {{"-o", out, shoot}, "--recipe is required"},
      {{"-r", Recipe().string(), "-o", out}, "INPUT is required"},
      {{"-r", Recipe().string(), "-o", out, "-j", "0", shoot}, "-j"},
      {{"-r", Recipe().string(), "-o", out, "--type", "gif", shoot}, "--type"},
      {{"-r", Recipe().string(), "-o", out, "--type", "png", "--quality", "80", shoot},
       "--quality: it applies to --type jpg only"},
      {{"-r", Recipe().string(), "-o", out, "--shard", "4/3", shoot}, "--shard"},
      {{"-r", Recipe().string(), "-o", out, "--frobnicate", shoot}, "--frobnicate"},
  };
  for (const Case& c : cases) {
    const BatchRun run = Run(c.arguments);
    const std::string shown = ::testing::PrintToString(c.arguments);
    EXPECT_EQ(run.status, kBatchBadUse) << shown;
    EXPECT_TRUE(Contains(run.errors, c.said)) << shown << "\n" << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_TRUE(run.errors.starts_with("korvel-batch: ")) << run.errors;
    // Every mistake is caught before the out folder is made, so a failed start leaves nothing
    // behind.
    EXPECT_FALSE(fs::exists(Path("out"))) << shown;
  }
}

TEST_F(BatchProgramTest, NoPicturesFoundIsSaidButIsNoFailure) {
  Text("empty/notes.txt", "no pictures here");
  // The folder holds only a text file. The message goes to the error stream, yet the status is
  // still success.
  const BatchRun run = Run(Arguments({Path("empty").string()}));
  EXPECT_EQ(run.status, kBatchDone);
  EXPECT_EQ(run.errors, "korvel-batch: no pictures found in the inputs given\n");
  EXPECT_TRUE(Contains(run.out, "korvel-batch: 0 written in")) << run.out;
}

TEST_F(BatchProgramTest, HelpAndVersionPrintAndEnd) {
  const BatchRun help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--recipe", "--output", "--jobs", "--type", "--quality", "--overwrite",
                             "--shard", "INPUT"}) {
    EXPECT_TRUE(Contains(help.out, option)) << option;
  }
  const BatchRun version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("korvel-batch ")) << version.out;
}

TEST_F(BatchProgramTest, AnInputInsideTheOutputFolderIsRefused) {
  ASSERT_EQ(Run(Arguments({Path("shoot").string()})).status, kBatchDone);
  // The results given back as pictures, and the output folder inside the
  // folder given: the folder's own pictures are done, the results are not.
  const BatchRun run = Run(Arguments({Path("out/a.jpg").string(), Path("out").string()}));
  EXPECT_EQ(run.status, kBatchSomeNotDone);
  EXPECT_TRUE(Contains(run.errors, "a.jpg': it is inside the output folder")) << run.errors;
  EXPECT_TRUE(Contains(run.errors, "out': it is inside the output folder")) << run.errors;

  // Now the output folder lies inside the input folder. The walk passes over the results there
  // without refusing them, and the three originals are skipped because their results, moved here,
  // already exist.
  fs::rename(Path("out"), Path("shoot/edited"));
  const std::vector<std::string> inside = {"-r", Recipe().string(), "-o",
                                           Path("shoot/edited").string(), Path("shoot").string()};
  const BatchRun nested = Run(inside);
  EXPECT_EQ(nested.status, kBatchDone) << nested.errors;
  EXPECT_TRUE(Contains(nested.out, "3 skipped")) << nested.out;
  EXPECT_EQ(FilesUnder(Path("shoot/edited")).size(), 3u);
}

// The disk fills up after the first results: the batch stops with a message,
// leaves no partial file, and what it finished stays as it was.
TEST_F(BatchProgramTest, AFullDiskStopsTheBatchAndKeepsWhatIsDone) {
  ASSERT_EQ(Run(Arguments({"-j", "1", Path("shoot").string()})).status, kBatchDone);
  const auto done = FilesUnder(Path("out"));
  for (int i = 0; i < 6; ++i) Picture("shoot/more/" + std::to_string(i) + ".png", 10 + i);
  BatchRun run;
  {
    // The size limit holds only inside this block, so the resumed run below has room again.
    const FileSizeLimit full(200);
    run = Run(Arguments({"-j", "2", Path("shoot").string()}));
  }
  EXPECT_EQ(run.status, kBatchSomeNotDone);
  EXPECT_TRUE(Contains(run.errors, "korvel-batch: stopped: ")) << run.errors;
  EXPECT_TRUE(Contains(run.errors, "more/")) << "names the file it could not write: " << run.errors;
  EXPECT_TRUE(Contains(run.errors, "the file is too large")) << run.errors;
  EXPECT_FALSE(Contains(run.errors, "refused")) << run.errors;
  // The first new result fails and stops the whole batch. It is counted as not done rather than
  // refused, along with the five pictures never started, and the earlier three count as skipped.
  EXPECT_TRUE(Contains(run.out, "0 written, 3 skipped (already there), 6 not done")) << run.out;
  // The unchanged file set shows that no partial or temporary file was left by the failed write.
  EXPECT_EQ(FilesUnder(Path("out")), done);
  // With room again, the batch carries on where it stopped.
  const BatchRun resumed = Run(Arguments({Path("shoot").string()}));
  EXPECT_EQ(resumed.status, kBatchDone) << resumed.errors;
  EXPECT_EQ(FilesUnder(Path("out")).size(), 9u);
}

// Two batches at once into the same folder, each writing over what the other
// writes: every file there is whole, one batch's result, and no temporary
// file is left.
TEST_F(BatchProgramTest, TwoBatchesIntoOneFolderLeaveOnlyWholeFiles) {
  for (int i = 0; i < 8; ++i) Picture("shoot/many/" + std::to_string(i) + ".jpg", 20 + i);
  const std::vector<std::string> arguments =
      Arguments({"--overwrite", "-j", "2", Path("shoot").string()});
  // A single-job run first gives the reference result for every picture.
  ASSERT_EQ(Run(Arguments({"-j", "1", Path("shoot").string()})).status, kBatchDone);
  const auto single = FilesUnder(Path("out"));
  BatchRun first, second;
  {
    // The jthread joins at the end of the block, so both runs have finished before anything is
    // checked.
    std::jthread other([&] { second = Run(arguments); });
    first = Run(arguments);
  }
  EXPECT_EQ(first.status, kBatchDone) << first.errors;
  EXPECT_EQ(second.status, kBatchDone) << second.errors;
  // Equality with the single run means every file is whole and byte for byte a normal result, and
  // that no extra temporary file is left in the folder.
  EXPECT_EQ(FilesUnder(Path("out")), single);
}

TEST_F(BatchProgramTest, ATerminalGetsABarAndOtherOutputsALinePerPicture) {
  const BatchRun lines = Run(Arguments({"-j", "1", Path("shoot").string()}));
  // When the output is not a terminal there are no carriage returns; there is one full line per
  // picture, naming its result path.
  EXPECT_EQ(lines.out.find('\r'), std::string::npos);
  EXPECT_TRUE(Contains(lines.out, "1/3 written " + Path("out/a.jpg").string() + "\n")) << lines.out;
  EXPECT_TRUE(Contains(lines.out, "3/3 written " + Path("out/day 2/c.jpg").string() + "\n"))
      << lines.out;

  // The second argument asks the fixture for terminal-style output. There the bar is redrawn in
  // place after a carriage return, with a rate, and no per-picture "written" lines appear.
  const BatchRun bar = Run(Arguments({"--overwrite", Path("shoot").string()}), true);
  EXPECT_TRUE(Contains(bar.out, "\r[")) << bar.out;
  EXPECT_TRUE(Contains(bar.out, "3/3  ")) << bar.out;
  EXPECT_TRUE(Contains(bar.out, " pictures/s")) << bar.out;
  EXPECT_FALSE(Contains(bar.out, "written " + Path("out").string())) << bar.out;
}

}  // namespace
}  // namespace korvel::testing
