// Keep slots, save-as and the exit clean-up as the user meets them: where
// slots are written and read back, the messages of failures, and which
// files the exit deletes.
#include "ui/picture_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "tests/support/file_size_limit.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::MessageRecorder;
using testing::TempFolder;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

bool StartsWith(const std::string& text, std::string_view start) {
  return text.rfind(start, 0) == 0;
}

struct PictureFilesFixture : ::testing::Test {
  TempFolder folder;
  MessageRecorder host;
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  KeepLedger ledger;
  KeepFileAccess Keeps(Language language = Language::Japanese) { return {host, language, ledger}; }

  // Keeps a canvas whose first blue value is `marker`.
  void KeepMarked(KeepSlot slot, int marker) {
    planes->work.blue[0] = marker;
    WriteKeepSlot(Keeps(), slot, KeepSource::WorkPlanes, {}, *planes, 1);
  }
  // The first blue value read back from the slot, or -1 when the read failed.
  int ReadMarker(KeepSlot slot) {
    planes->work.blue[0] = -1;
    return ReadKeepSlot(Keeps(), slot, *planes) ? planes->work.blue[0] : -1;
  }
  void EnterFolder(const std::string& name) {
    fs::create_directories(folder / name);
    fs::current_path(folder / name);
  }
};

TEST_F(PictureFilesFixture, KeepSlotIsWrittenInTheCurrentFolderUnderItsName) {
  KeepMarked(kGamonSourceSlot, 9);
  EXPECT_TRUE(fs::exists(folder / "KEEP10.bmp"));
  EXPECT_EQ(ReadMarker(kGamonSourceSlot), 9);
  EXPECT_TRUE(host.shown.empty());
}

// The file dialogs move the current folder between a keep and its read:
// the slot comes back from where it was written, and a keep file another
// session left in the new folder is not taken for it.
TEST_F(PictureFilesFixture, SlotIsReadBackFromWhereThisSessionWroteIt) {
  EnterFolder("pics");
  KeepMarked(kKeyeEntrySlot, 4);
  EnterFolder("out");
  std::ofstream("KEEP4.bmp") << "an earlier session's keep";
  EXPECT_EQ(ReadMarker(kKeyeEntrySlot), 4);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(ReadText("KEEP4.bmp"), "an earlier session's keep");
  // New keep files still go to the current folder, and are read from there.
  KeepMarked(kKeyeEntrySlot, 5);
  EXPECT_TRUE(fs::exists(folder / "out" / "KEEP4.bmp"));
  EXPECT_EQ(ReadMarker(kKeyeEntrySlot), 5);
}

// A keep file of an earlier session is still there to be read, in the
// folder the user is in now.
TEST_F(PictureFilesFixture, SlotThisSessionDidNotWriteIsReadFromTheCurrentFolder) {
  EnterFolder("pics");
  KeepMarked(kKeyeEntrySlot, 4);
  EnterFolder("out");
  KeepLedger earlierSession;
  planes->work.blue[0] = 66;
  WriteKeepSlot({host, Language::Japanese, earlierSession}, kAddBaseSlot, KeepSource::WorkPlanes,
                {}, *planes, 1);
  EXPECT_EQ(ledger.ReadPath(kAddBaseSlot), folder / "out" / "KEEP6.bmp");
  EXPECT_EQ(ReadMarker(kAddBaseSlot), 66);
  EXPECT_TRUE(host.shown.empty());
}

// A keep that failed leaves nothing of this session's to bring back: the
// picture of an earlier keep in another folder would be the wrong one.
TEST_F(PictureFilesFixture, FailedKeepIsNotAnsweredWithAnOlderKeep) {
  EnterFolder("pics");
  KeepMarked(kAddBaseSlot, 6);
  EnterFolder("locked");
  std::ofstream("KEEP6.bmp") << "old";
  fs::permissions("KEEP6.bmp", fs::perms(0444));
  KeepMarked(kAddBaseSlot, 7);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].caption, "PutBmp");
  EXPECT_EQ(ReadMarker(kAddBaseSlot), -1);
  EXPECT_EQ(host.shown.size(), 2u);
}

TEST_F(PictureFilesFixture, MissingOrShortKeepFileReportsAndChangesNothing) {
  planes->work.blue[0] = 123;
  EXPECT_FALSE(ReadKeepSlot(Keeps(), kKeyeEntrySlot, *planes));
  EXPECT_FALSE(fs::exists("KEEP4.bmp"));
  std::ofstream("KEEP5.bmp", std::ios::binary) << std::string(1000, 'x');
  EXPECT_FALSE(ReadKeepSlot(Keeps(), kKeyeKeepSlot, *planes));
  EXPECT_EQ(planes->work.blue[0], 123);
  ASSERT_EQ(host.shown.size(), 2u);
  EXPECT_TRUE(StartsWith(host.shown[0].text, "ピクセルデータの読み込みに失敗しました\nファイル: "));
  EXPECT_NE(host.shown[0].text.find("KEEP4.bmp\n理由: ファイルまたはフォルダがありません"),
            std::string::npos)
      << host.shown[0].text;
  EXPECT_NE(host.shown[1].text.find("1000 バイト"), std::string::npos) << host.shown[1].text;
  EXPECT_EQ(host.shown[0].caption, "pool Get Bmp 関数");
}

// A disk that fills half-way through a keep: the file being replaced stays
// as it was, no partial file is left beside it, and the message says why.
TEST_F(PictureFilesFixture, KeepThatFailsHalfWayKeepsTheOldFileAndSaysWhy) {
  std::ofstream("KEEP5.bmp", std::ios::binary) << "old picture";
  {
    const testing::FileSizeLimit limit(100'000);
    WriteKeepSlot(Keeps(Language::English), kKeyeKeepSlot, KeepSource::WorkPlanes, {}, *planes, 1);
  }
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].caption, "PutBmp");
  EXPECT_EQ(host.shown[0].text,
            "ピクセルデータの書き込みに失敗しました\n"
            "Writing the picture file failed.\n"
            "File: " +
                (folder / "KEEP5.bmp").string() + "\nReason: the file is too large");
  EXPECT_EQ(ReadText("KEEP5.bmp"), "old picture");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST_F(PictureFilesFixture, SaveAsWritesThePictureRegionUnderTheChosenName) {
  // Stored row 192 is the picture's last row on screen: its first pixel is
  // the first pixel of the file.
  planes->work.blue[192 * 960] = 11;
  planes->work.red[671 * 960 + 639] = 300;
  const std::string path = (folder / "résumé photo.bmp").string();
  host.saveAnswers.push_back(ChosenFile{path, "résumé photo.bmp"});
  SaveAs(host, Language::English, 1, 640, 480, *planes);
  ASSERT_EQ(host.dialogTitles.size(), 1u);
  EXPECT_EQ(host.dialogTitles[0], "SAVE WITH A NAME");
  const std::string file = ReadText(path);
  ASSERT_EQ(file.size(), 921'654u);
  EXPECT_EQ(file[18], static_cast<char>(640 & 0xff));
  EXPECT_EQ(file[6], 0);  // save-as files carry no view scale
  EXPECT_EQ(file[54], 11);
  EXPECT_EQ(file.back(), 44);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(PictureFilesFixture, CancelledSaveAsWritesNothing) {
  SaveAs(host, Language::Japanese, 1, 640, 480, *planes);
  EXPECT_EQ(host.dialogTitles.at(0), "名前をつけて保存する");
  EXPECT_EQ(FilesIn(folder.path()), 0u);
}

TEST_F(PictureFilesFixture, SaveAsThatCannotWriteSaysWhereAndWhy) {
  const std::string path = (folder / "no such folder" / "a.bmp").string();
  host.saveAnswers.push_back(ChosenFile{path, "a.bmp"});
  SaveAs(host, Language::English, 1, 640, 480, *planes);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_NE(host.shown[0].text.find("File: " + path + "\nReason: no such file or folder"),
            std::string::npos)
      << host.shown[0].text;
}

// A save through a link whose file is missing makes that file, and the
// link stays; a loop of links is refused and the message says so.
TEST_F(PictureFilesFixture, SaveAsThroughADanglingLinkWritesItsFile) {
  fs::create_directories("out");
  fs::create_symlink("nowhere.bmp", "out/d.bmp");
  fs::create_symlink("loop.bmp", "out/loop.bmp");
  for (const char* name : {"d.bmp", "loop.bmp"}) {
    host.saveAnswers.push_back(ChosenFile{(folder / "out" / name).string(), name});
    SaveAs(host, Language::English, 1, 640, 480, *planes);
  }
  EXPECT_TRUE(fs::is_symlink(folder / "out" / "d.bmp"));
  EXPECT_EQ(fs::file_size(folder / "out" / "nowhere.bmp"), 921'654u);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_NE(host.shown[0].text.find("loop.bmp\nReason: the symbolic links go round in a loop"),
            std::string::npos)
      << host.shown[0].text;
  EXPECT_EQ(FilesIn(folder / "out"), 3u);
}

TEST_F(PictureFilesFixture, ExitDeletionRemovesKeepFilesButNotTheNamedSlotsOfOthers) {
  for (const char* name : {"KEEP1.bmp", "KEEP9.bmp", "KEEP10.bmp", "KEEP12.bmp", "KEEP100.bmp",
                           "KEEP110.bmp", "0000tar.bmp", "0000iso.bmp"}) {
    std::ofstream(name) << "x";
  }
  DeleteKeepFiles(ledger);
  EXPECT_FALSE(fs::exists("KEEP9.bmp"));
  EXPECT_FALSE(fs::exists("KEEP12.bmp"));
  EXPECT_TRUE(fs::exists("KEEP100.bmp"));
  EXPECT_TRUE(fs::exists("KEEP110.bmp"));
  EXPECT_TRUE(fs::exists("0000tar.bmp"));
  DeleteTemporaryFiles();
  EXPECT_FALSE(fs::exists("0000iso.bmp"));
  EXPECT_EQ(FilesIn(folder.path()), 2u);
}

// The Gamon page's keep writes KEEP100.bmp, which outlives the session even
// when this session wrote it, here or in another folder; the question does
// not name it either.
TEST_F(PictureFilesFixture, ExitDeletionLeavesTheKeep100ThisSessionWrote) {
  EnterFolder("first");
  KeepMarked(kGamonKeepSlot, 1);
  KeepMarked(kDarkKeepSlot, 1);
  EnterFolder("second");
  KeepMarked(kGamonKeepSlot, 2);
  const std::string question = KeepDeletionQuestion(Language::English, ledger, fs::current_path());
  EXPECT_EQ(question.find("KEEP100"), std::string::npos) << question;
  DeleteKeepFiles(ledger);
  EXPECT_TRUE(fs::exists(folder / "first" / "KEEP100.bmp"));
  EXPECT_FALSE(fs::exists(folder / "first" / "KEEP9.bmp"));
  EXPECT_TRUE(fs::exists(folder / "second" / "KEEP100.bmp"));
  EXPECT_EQ(ledger.ReadPath(kGamonKeepSlot), folder / "second" / "KEEP100.bmp");
}

// The file dialogs move the current folder; keep files written before a
// move are named by the exit question and deleted on Yes, while a keep file
// this session did not write in another folder stays.
TEST_F(PictureFilesFixture, ExitDeletionCoversKeepFilesWrittenInOtherFolders) {
  EnterFolder("first");
  KeepMarked(kKeyeEntrySlot, 1);
  std::ofstream("KEEP7.bmp") << "not ours";
  EnterFolder("second");
  KeepMarked(kKeyeKeepSlot, 1);
  const std::string question = KeepDeletionQuestion(Language::English, ledger, fs::current_path());
  EXPECT_NE(
      question.find("other folders:\n  " + (folder.path() / "first").string() + ": KEEP4.bmp"),
      std::string::npos)
      << question;
  EXPECT_EQ(question.find("second"), std::string::npos) << question;
  host.answers.push_back(MessageBoxAnswer::Yes);
  EXPECT_EQ(AskKeepDeletion(host, Language::English, ledger), 1);
  EXPECT_EQ(host.shown.at(0).text, question);
  DeleteKeepFiles(ledger);
  EXPECT_FALSE(fs::exists(folder / "first" / "KEEP4.bmp"));
  EXPECT_TRUE(fs::exists(folder / "first" / "KEEP7.bmp"));
  EXPECT_FALSE(fs::exists(folder / "second" / "KEEP5.bmp"));
}

TEST_F(PictureFilesFixture, ExitQuestionNamesAFewFoldersAndCountsTheRest) {
  for (int n = 0; n < 6; ++n) {
    EnterFolder("folder " + std::to_string(n));
    KeepMarked(kMapSourceSlot, n);
  }
  fs::current_path(folder.path());
  const std::string japanese = KeepDeletionQuestion(Language::Japanese, ledger, folder.path());
  EXPECT_NE(japanese.find("ほか 2 フォルダ"), std::string::npos) << japanese;
  const std::string alone = KeepDeletionQuestion(Language::Japanese, KeepLedger{}, folder.path());
  EXPECT_EQ(alone.find("他のフォルダ"), std::string::npos);
}

TEST(KeepSlotTable, NamesEachSlotsFile) {
  EXPECT_EQ(KeepSlotFileName(kSlotUnused0), "KEEP0.bmp");
  EXPECT_EQ(KeepSlotFileName(kDarkKeepSlot), "KEEP9.bmp");
  EXPECT_EQ(KeepSlotFileName(kGamonKeepSlot), "KEEP100.bmp");
  EXPECT_EQ(KeepSlotFileName(kSlotUnused11), "KEEP110.bmp");
  EXPECT_EQ(KeepSlotFileName(kSlotUnused12), "KEEP120.bmp");
  EXPECT_EQ(KeepSlotFileName(kGamonSourceSlot), "KEEP10.bmp");
  EXPECT_EQ(KeepSlotNumbered(13), kGamonSourceSlot);
  EXPECT_EQ(KeepSlotNumbered(99), std::nullopt);
}

}  // namespace
}  // namespace korvel
