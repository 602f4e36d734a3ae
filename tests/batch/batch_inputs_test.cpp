// The pictures a batch finds: which files, where their results go, in what
// order, which are refused from the start, and how shards share them.
#include "tools/batch/batch_inputs.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/temp_folder.h"

namespace korvel::batch {
namespace {

namespace fs = std::filesystem;

// TempFolderTest supplies folder_ and Touch; every gather here writes its results under
// folder_/out.
class BatchInputsTest : public testing::TempFolderTest {
 protected:
  // The type decides the extension each result takes, and it is .jpg unless a case says otherwise.
  std::vector<BatchPicture> Gather(const std::vector<fs::path>& inputs,
                                   ExportType type = ExportType::Jpeg) {
    return GatherPictures(inputs, folder_ / "out", type);
  }
  // "output <- source" or "output <- source: refusal", relative to the folder.
  std::vector<std::string> Shown(const std::vector<BatchPicture>& pictures) {
    // The output stays relative to the output folder, and the source is shown relative to folder_.
    // A refusal is appended only when it is non-empty.
    std::vector<std::string> shown;
    for (const BatchPicture& p : pictures) {
      shown.push_back(p.output.string() + " <- " + p.source.lexically_relative(folder_).string() +
                      (p.refusal.empty() ? "" : ": " + p.refusal));
    }
    return shown;
  }
};

// Only picture extensions are taken, so notes.txt, look.korvel and raw.CR2 are left out, and
// hidden files and folders are skipped. The results keep their subfolders and take the type's
// lowercase extension. "A.jpg" sorts before "b.jpg".
TEST_F(BatchInputsTest, AFolderGivesItsPicturesByNameUnderTheirRelativePaths) {
  for (const char* name :
       {"shoot/b.jpg", "shoot/A.JPEG", "shoot/day 2/c.png", "shoot/day 2/d.heic", "shoot/e.tif",
        "shoot/f.webp", "shoot/g.bmp", "shoot/notes.txt", "shoot/look.korvel", "shoot/raw.CR2",
        "shoot/.hidden.jpg", "shoot/.thumbnails/t.jpg", "elsewhere/x.jpg"}) {
    Touch(name);
  }
  // The linked folder is not entered, so elsewhere/x.jpg never appears; the linked file is taken
  // under its link's name.
  fs::create_directory_symlink(folder_ / "elsewhere", folder_ / "shoot/linked folder");
  fs::create_symlink(folder_ / "elsewhere/x.jpg", folder_ / "shoot/linked.jpg");
  EXPECT_EQ(
      Shown(Gather({folder_ / "shoot"})),
      (std::vector<std::string>{
          "A.jpg <- shoot/A.JPEG", "b.jpg <- shoot/b.jpg", "day 2/c.jpg <- shoot/day 2/c.png",
          "day 2/d.jpg <- shoot/day 2/d.heic", "e.jpg <- shoot/e.tif", "f.jpg <- shoot/f.webp",
          "g.jpg <- shoot/g.bmp", "linked.jpg <- shoot/linked.jpg"}));
  // Given the subfolder itself, results are relative to it: "c.png", not "day 2/c.png".
  EXPECT_EQ(
      Shown(Gather({folder_ / "shoot/day 2"}, ExportType::Png)),
      (std::vector<std::string>{"c.png <- shoot/day 2/c.png", "d.png <- shoot/day 2/d.heic"}));
}

// Files named outright skip the extension filter; each keeps its stem with the type's extension.
// They come back in name order, not in the order given.
TEST_F(BatchInputsTest, AFileGivenIsTakenWhateverItsNameUnderItsOwnName) {
  Touch("a/photo.dat");
  Touch("a/noextension");
  EXPECT_EQ(
      Shown(Gather({folder_ / "a/photo.dat", folder_ / "a/noextension"}, ExportType::Bmp)),
      (std::vector<std::string>{"noextension.bmp <- a/noextension", "photo.bmp <- a/photo.dat"}));
}

// Three sources map to a.jpg; day2/a.jpg, which sorts first, keeps it and the other two are
// refused naming it. A link into the output folder, a missing path, and the output folder or
// anything in it are refused too. The list is ordered by result name.
TEST_F(BatchInputsTest, RefusedFromTheStartEachWithItsReason) {
  Touch("shoot/a.jpg");
  Touch("shoot/a.png");  // the same result as a.jpg
  Touch("day2/a.jpg");   // and again, from another input
  Touch("out/old.jpg");
  Touch("out/sub/old.jpg");
  fs::create_symlink(folder_ / "out/old.jpg", folder_ / "shoot/into the output.jpg");
  const std::vector<std::string> shown =
      Shown(Gather({folder_ / "shoot", folder_ / "day2", folder_ / "missing.jpg",
                    folder_ / "out/old.jpg", folder_ / "out/sub", folder_ / "out"}));
  const std::string first = "a.jpg <- day2/a.jpg";
  EXPECT_EQ(shown, (std::vector<std::string>{
                       first,
                       "a.jpg <- shoot/a.jpg: its result 'a.jpg' would also be that of '" +
                           (folder_ / "day2/a.jpg").string() + "'",
                       "a.jpg <- shoot/a.png: its result 'a.jpg' would also be that of '" +
                           (folder_ / "day2/a.jpg").string() + "'",
                       "into the output.jpg <- shoot/into the output.jpg: it is inside the output "
                       "folder",
                       "missing.jpg <- missing.jpg: no such file or folder",
                       "old.jpg <- out/old.jpg: it is inside the output folder",
                       "out <- out: it is inside the output folder",
                       "sub <- out/sub: it is inside the output folder"}));
}

// The output folder is written with "./" and a trailing slash yet is still recognised, so
// shoot/edited/a.jpg is not gathered.
TEST_F(BatchInputsTest, TheOutputFolderInsideAFolderGivenIsLeftOut) {
  Touch("shoot/a.jpg");
  Touch("shoot/edited/a.jpg");
  const std::vector<BatchPicture> pictures =
      GatherPictures({folder_ / "shoot"}, folder_ / "shoot/./edited/", ExportType::Jpeg);
  EXPECT_EQ(Shown(pictures), std::vector<std::string>{"a.jpg <- shoot/a.jpg"});
}

// Twenty-three pictures are split into several part counts, including 30, where some parts must be
// empty. Joined as a multiset, the parts must equal the whole list, so no picture is lost or
// repeated.
TEST_F(BatchInputsTest, ShardsShareTheListWithoutOverlapOrGap) {
  std::vector<BatchPicture> all;
  for (int i = 0; i < 23; ++i)
    all.push_back({"p" + std::to_string(i), "o" + std::to_string(i), {}});
  for (int count : {1, 2, 4, 7, 23, 30}) {
    std::multiset<std::string> union_;
    for (int index = 0; index < count; ++index) {
      const std::vector<BatchPicture> part = ShardOf(all, {index, count});
      // Parts differ in size by at most one.
      EXPECT_LE(part.size(), all.size() / count + 1);
      EXPECT_GE(part.size(), all.size() / count);
      for (const BatchPicture& p : part) union_.insert(p.output.string());
      // The same part every time it is asked for.
      EXPECT_EQ(ShardOf(all, {index, count}).size(), part.size());
    }
    std::multiset<std::string> every;
    for (const BatchPicture& p : all) every.insert(p.output.string());
    EXPECT_EQ(union_, every) << count << " parts";
  }
  // Pictures are dealt round: part 1 of 4 takes o1, o5, o9 and so on, so its second entry is o5.
  EXPECT_EQ(ShardOf(all, {1, 4})[1].output, "o5");  // every 4th from the 2nd
}

}  // namespace
}  // namespace korvel::batch
