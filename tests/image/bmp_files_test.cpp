// Keep files and save-as files: layout, regions and failures that lose nothing.
#include "image/bmp_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "image/keep_slots.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::size_t FilesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

struct BmpFilesFixture : ::testing::Test {
  TempFolder folder;
  MessageRecorder host;
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> canvas = std::vector<std::uint8_t>(kCanvasBytes, 7);
  KeepLedger ledger;
  KeepFileAccess Keeps(Language language = Language::Japanese) { return {host, language, ledger}; }
};

bool StartsWith(const std::string& text, std::string_view start) {
  return text.rfind(start, 0) == 0;
}

TEST_F(BmpFilesFixture, KeepFileHasCanvasHeadersAndViewScaleInReservedField) {
  planes->work.red[0] = 300;
  WriteKeepSlot(Keeps(), 3, KeepSource::WorkPlanes, {}, *planes, 4);
  const auto file = ReadAll("KEEP3.bmp");
  ASSERT_EQ(file.size(), 1'935'414u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), 1'935'414u);
  EXPECT_EQ(file[6] | file[7] << 8, 4);  // reserved 1: ViewScale
  EXPECT_EQ(U32At(file, 10), 54u);
  EXPECT_EQ(U32At(file, 14), 40u);
  EXPECT_EQ(U32At(file, 18), 960u);
  EXPECT_EQ(U32At(file, 22), 672u);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(U32At(file, 34), 3u * 960 * 672);
  EXPECT_EQ(file[54 + 2], 44);  // 300 keeps its low 8 bits
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(BmpFilesFixture, KeepFromCanvasBytesReadsBackIntoWorkPlanes) {
  canvas[3 * 5 + 1] = 77;
  WriteKeepSlot(Keeps(), 13, KeepSource::CanvasBytes, canvas, *planes, 1);
  ASSERT_TRUE(std::filesystem::exists("KEEP10.bmp"));
  ASSERT_TRUE(ReadKeepSlot(Keeps(), 13, *planes));
  EXPECT_EQ(planes->work.green[5], 77);
  EXPECT_EQ(planes->work.blue[0], 7);
}

TEST_F(BmpFilesFixture, MissingOrShortKeepFileReportsAndChangesNothing) {
  planes->work.blue[0] = 123;
  EXPECT_FALSE(ReadKeepSlot(Keeps(), 4, *planes));
  EXPECT_FALSE(std::filesystem::exists("KEEP4.bmp"));
  std::ofstream("KEEP5.bmp", std::ios::binary) << std::string(1000, 'x');
  EXPECT_FALSE(ReadKeepSlot(Keeps(), 5, *planes));
  EXPECT_EQ(planes->work.blue[0], 123);
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_TRUE(StartsWith(host.shown[0].text, "ピクセルデータの読み込みに失敗しました\nファイル: "));
  EXPECT_NE(host.shown[0].text.find("KEEP4.bmp\n理由: ファイルまたはフォルダがありません"),
            std::string::npos)
      << host.shown[0].text;
  EXPECT_NE(host.shown[1].text.find("1000 バイト"), std::string::npos) << host.shown[1].text;
  EXPECT_EQ(host.shown[0].caption, "pool Get Bmp 関数");
}

TEST_F(BmpFilesFixture, KeepIntoAMissingFolderReportsTheWriteFailure) {
  const std::string target = (folder / "no-such-folder" / "KEEP5.bmp").string();
  EXPECT_FALSE(
      WriteKeepFile(host, Language::English, target, KeepSource::WorkPlanes, {}, *planes, 1));
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text,
            "ピクセルデータの書き込みに失敗しました\n"
            "Writing the picture file failed.\n"
            "File: " +
                target + "\nReason: no such file or folder");
  EXPECT_EQ(host.shown[0].caption, "PutBmp");
}

// A disk that fills half-way through a write: the file being replaced stays
// as it was and no partial file is left beside it.
TEST_F(BmpFilesFixture, WriteThatFailsHalfWayKeepsTheOldFile) {
  std::ofstream("KEEP5.bmp", std::ios::binary) << "old picture";
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100'000;
  setrlimit(RLIMIT_FSIZE, &small);
  WriteKeepSlot(Keeps(), 5, KeepSource::WorkPlanes, {}, *planes, 1);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].caption, "PutBmp");
  EXPECT_NE(host.shown[0].text.find("理由: ファイルが大きすぎます"), std::string::npos)
      << host.shown[0].text;
  const auto kept = ReadAll("KEEP5.bmp");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old picture");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

struct RegionCase {
  int viewScale;
  int lastWidth;
  int lastHeight;
  SaveRegion expected;
};

TEST(SaveAsRegion, CoversThePicturesOwnAreaAtMost960By640) {
  const RegionCase cases[] = {
      {1, 640, 480, {0, 640, 192, 672}},  // the picture as shown
      {1, 960, 672, {0, 960, 32, 672}},   // tall pictures lose the lowest 32 rows
      {1, 960, 639, {0, 960, 33, 672}},
      {4, 640, 480, {0, 960, 32, 672}},  // a reduced view: always 960 x 640
      {2, 100, 100, {0, 960, 32, 672}},
      {1, 0, 0, {0, 960, 0, 672}},  // nothing to save: the whole canvas
  };
  for (const RegionCase& c : cases) {
    const SaveRegion r = SaveAsRegion(c.viewScale, c.lastWidth, c.lastHeight);
    EXPECT_EQ(r.x0, c.expected.x0) << c.viewScale << " " << c.lastWidth << "x" << c.lastHeight;
    EXPECT_EQ(r.x1, c.expected.x1) << c.viewScale << " " << c.lastWidth << "x" << c.lastHeight;
    EXPECT_EQ(r.y0, c.expected.y0) << c.viewScale << " " << c.lastWidth << "x" << c.lastHeight;
    EXPECT_EQ(r.y1, c.expected.y1) << c.viewScale << " " << c.lastWidth << "x" << c.lastHeight;
  }
}

TEST_F(BmpFilesFixture, SaveAsWritesThePictureRegionUnderTheChosenName) {
  // Stored row 192 is the picture's last row on screen: its first pixel is
  // the first pixel of the file.
  planes->work.blue[192 * 960] = 11;
  planes->work.red[671 * 960 + 639] = 300;
  const std::string path = (folder / "résumé photo.bmp").string();
  host.saveAnswers.push_back(ChosenFile{path, "résumé photo.bmp"});
  SaveAs(host, Language::English, 1, 640, 480, *planes);
  ASSERT_EQ(host.dialogTitles.size(), 1u);
  EXPECT_EQ(host.dialogTitles[0], "SAVE WITH A NAME");
  const auto file = ReadAll(path);
  ASSERT_EQ(file.size(), 921'654u);
  EXPECT_EQ(U32At(file, 18), 640u);
  EXPECT_EQ(U32At(file, 22), 480u);
  EXPECT_EQ(file[6], 0);  // save-as files carry no view scale
  EXPECT_EQ(file[54], 11);
  EXPECT_EQ(file.back(), 44);
}

TEST_F(BmpFilesFixture, CancelledSaveAsWritesNothing) {
  SaveAs(host, Language::Japanese, 1, 640, 480, *planes);
  EXPECT_EQ(host.dialogTitles.at(0), "名前をつけて保存する");
  EXPECT_EQ(FilesIn(folder.path()), 0u);
}

TEST_F(BmpFilesFixture, ExitDeletionRemovesKeepFilesButNotTheNamedSlots) {
  for (const char* name : {"KEEP1.bmp", "KEEP9.bmp", "KEEP10.bmp", "KEEP12.bmp", "KEEP100.bmp",
                           "0000tar.bmp", "0000iso.bmp"}) {
    std::ofstream(name) << "x";
  }
  DeleteKeepFiles(ledger);
  EXPECT_FALSE(std::filesystem::exists("KEEP9.bmp"));
  EXPECT_FALSE(std::filesystem::exists("KEEP12.bmp"));
  EXPECT_TRUE(std::filesystem::exists("KEEP100.bmp"));
  EXPECT_TRUE(std::filesystem::exists("0000tar.bmp"));
  DeleteTemporaryFiles();
  EXPECT_FALSE(std::filesystem::exists("0000iso.bmp"));
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// Replacing a file changes only its bytes: a link stays a link, the file
// keeps its permission bits, and a file that allows no writing is refused.
TEST_F(BmpFilesFixture, SavingOverALinkWritesTheFileItNames) {
  std::filesystem::create_directory("real");
  std::ofstream("real/photo.bmp") << "old";
  std::filesystem::create_symlink("real/photo.bmp", "link.bmp");
  ASSERT_TRUE(WriteFileReplacing("link.bmp", std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(std::filesystem::is_symlink("link.bmp"));
  EXPECT_EQ(ReadAll("real/photo.bmp"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(FilesIn("real"), 1u);
}

TEST_F(BmpFilesFixture, ReplacedFileKeepsItsPermissionBits) {
  std::ofstream("private.bmp") << "old";
  std::filesystem::permissions("private.bmp", std::filesystem::perms(0600));
  ASSERT_TRUE(WriteFileReplacing("private.bmp", std::vector<std::uint8_t>{9}));
  EXPECT_EQ(std::filesystem::status("private.bmp").permissions(), std::filesystem::perms(0600));
  EXPECT_EQ(ReadAll("private.bmp"), std::vector<std::uint8_t>{9});
}

TEST_F(BmpFilesFixture, ReadOnlyTargetIsRefusedAndLeftUntouched) {
  std::ofstream("KEEP5.bmp") << "old picture";
  std::filesystem::permissions("KEEP5.bmp", std::filesystem::perms(0444));
  WriteKeepSlot(Keeps(Language::English), 5, KeepSource::WorkPlanes, {}, *planes, 1);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_NE(host.shown[0].text.find("KEEP5.bmp\nReason: the file is read-only"), std::string::npos)
      << host.shown[0].text;
  const auto kept = ReadAll("KEEP5.bmp");
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "old picture");
  EXPECT_EQ(std::filesystem::status("KEEP5.bmp").permissions(), std::filesystem::perms(0444));
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// The file dialogs move the current folder; keep files written before a
// move are named by the exit question and deleted on Yes, while a keep file
// this session did not write in another folder stays.
TEST_F(BmpFilesFixture, ExitDeletionCoversKeepFilesWrittenInOtherFolders) {
  std::filesystem::create_directory("first");
  std::filesystem::create_directory("second");
  std::filesystem::current_path("first");
  WriteKeepSlot(Keeps(), 4, KeepSource::WorkPlanes, {}, *planes, 1);
  std::ofstream("KEEP7.bmp") << "not ours";
  std::filesystem::current_path(folder.path() / "second");
  WriteKeepSlot(Keeps(), 5, KeepSource::WorkPlanes, {}, *planes, 1);
  const std::string question =
      KeepDeletionQuestion(Language::English, ledger, std::filesystem::current_path());
  EXPECT_NE(
      question.find("other folders:\n  " + (folder.path() / "first").string() + ": KEEP4.bmp"),
      std::string::npos)
      << question;
  EXPECT_EQ(question.find("second"), std::string::npos) << question;
  DeleteKeepFiles(ledger);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "first" / "KEEP4.bmp"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "first" / "KEEP7.bmp"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "second" / "KEEP5.bmp"));
}

TEST_F(BmpFilesFixture, ExitQuestionNamesAFewFoldersAndCountsTheRest) {
  for (int n = 0; n < 6; ++n) {
    const std::filesystem::path sub = folder.path() / ("folder " + std::to_string(n));
    std::filesystem::create_directory(sub);
    std::filesystem::current_path(sub);
    WriteKeepSlot(Keeps(), 2, KeepSource::WorkPlanes, {}, *planes, 1);
  }
  std::filesystem::current_path(folder.path());
  const std::string japanese = KeepDeletionQuestion(Language::Japanese, ledger, folder.path());
  EXPECT_NE(japanese.find("ほか 2 フォルダ"), std::string::npos) << japanese;
  const std::string alone = KeepDeletionQuestion(Language::Japanese, KeepLedger{}, folder.path());
  EXPECT_EQ(alone.find("他のフォルダ"), std::string::npos);
}

TEST(KeepSlotNames, FollowTheSlotTable) {
  EXPECT_EQ(KeepSlotFileName(0), "KEEP0.bmp");
  EXPECT_EQ(KeepSlotFileName(9), "KEEP9.bmp");
  EXPECT_EQ(KeepSlotFileName(10), "KEEP100.bmp");
  EXPECT_EQ(KeepSlotFileName(11), "KEEP110.bmp");
  EXPECT_EQ(KeepSlotFileName(12), "KEEP120.bmp");
  EXPECT_EQ(KeepSlotFileName(13), "KEEP10.bmp");
}

}  // namespace
}  // namespace korvel
