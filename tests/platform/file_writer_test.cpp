// The one file writer: whole files or none, through links (dangling ones
// too), keeping the target's mode, and leaving the old file on any failure.
#include "platform/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/png_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t FilesIn(const fs::path& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

fs::perms ModeOf(const fs::path& path) {
  return fs::status(path).permissions();
}

Result<void> WriteText(const fs::path& path, std::string_view text) {
  return WriteFileAtomically(path, Bytes(text.begin(), text.end()));
}

struct FileWriterFixture : ::testing::Test {
  testing::TempFolder folder;
};

TEST_F(FileWriterFixture, WritesANewFileAndReplacesAnOldOne) {
  ASSERT_TRUE(WriteText("photo.bmp", "first"));
  ASSERT_TRUE(WriteText("photo.bmp", "second"));
  EXPECT_EQ(ReadText("photo.bmp"), "second");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// Saving over a link writes the file it names; the link stays a link. A
// dangling link gets its file made, as the link promised.
TEST_F(FileWriterFixture, FollowsLinksToTheFileTheyName) {
  fs::create_directories("real");
  std::ofstream("real/photo.bmp") << "old";
  struct Case {
    const char* link;
    fs::path target;  // what the link says
    fs::path written;
  };
  const Case cases[] = {
      {"link.bmp", "real/photo.bmp", "real/photo.bmp"},
      {"chain.bmp", "dangling.bmp", "nowhere.bmp"},  // a link to a dangling link
      {"dangling.bmp", "nowhere.bmp", "nowhere.bmp"},
      {"real/up.bmp", "../new.bmp", "new.bmp"},  // relative to the link's folder
      {"absolute.bmp", folder / "real" / "abs.bmp", "real/abs.bmp"},
  };
  for (const Case& c : cases) fs::create_symlink(c.target, c.link);
  for (const Case& c : cases) {
    const Result<void> written = WriteText(c.link, c.link);
    ASSERT_TRUE(written) << c.link << ": " << written.error();
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(ReadText(c.written), c.link);
  }
  EXPECT_EQ(FilesIn("real"), 3u);  // photo, up, abs: no temporary left
}

TEST_F(FileWriterFixture, RefusesALoopOfLinksWithItsReason) {
  fs::create_symlink("b.bmp", "a.bmp");
  fs::create_symlink("a.bmp", "b.bmp");
  fs::create_symlink("self.bmp", "self.bmp");
  for (const char* name : {"a.bmp", "self.bmp"}) {
    const Result<void> written = WriteFileAtomically(name, Bytes{1}, Language::English);
    EXPECT_FALSE(written) << name;
    EXPECT_EQ(written.error(),
              "the symbolic links go round in a loop, or too many follow each other");
  }
  EXPECT_EQ(FileBehindLinks("a.bmp", Language::Japanese).error(),
            "シンボリックリンクが循環しているか、多すぎます");
  EXPECT_EQ(FilesIn(folder.path()), 3u);
  EXPECT_TRUE(fs::is_symlink("a.bmp"));
}

TEST_F(FileWriterFixture, ReplacedFileKeepsItsModeAndANewFileGetsTheUsualOne) {
  const mode_t mask = ::umask(022);
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    std::ofstream("kept.bmp") << "old";
    fs::permissions("kept.bmp", mode);
    ASSERT_TRUE(WriteText("kept.bmp", "new"));
    EXPECT_EQ(ModeOf("kept.bmp"), mode);
    fs::remove("kept.bmp");
  }
  ASSERT_TRUE(WriteText("fresh.bmp", "new"));
  EXPECT_EQ(ModeOf("fresh.bmp"), fs::perms(0644));
  // Through a link the mode is the target's.
  std::ofstream("private.bmp") << "old";
  fs::permissions("private.bmp", fs::perms(0600));
  fs::create_symlink("private.bmp", "link.bmp");
  ASSERT_TRUE(WriteText("link.bmp", "new"));
  EXPECT_EQ(ModeOf("private.bmp"), fs::perms(0600));
  ::umask(mask);
}

TEST_F(FileWriterFixture, ReadOnlyTargetIsRefusedAndLeftUntouched) {
  std::ofstream("photo.bmp") << "old picture";
  fs::permissions("photo.bmp", fs::perms(0444));
  const Result<void> written = WriteFileAtomically("photo.bmp", Bytes{1}, Language::English);
  EXPECT_EQ(written.error(), "the file is read-only");
  EXPECT_EQ(ReadText("photo.bmp"), "old picture");
  EXPECT_EQ(ModeOf("photo.bmp"), fs::perms(0444));
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// A disk that fills half-way: the old file stays whole and nothing is left
// beside it.
TEST_F(FileWriterFixture, FullDiskLeavesTheOldFileWhole) {
  std::ofstream("photo.bmp") << "old picture";
  const Result<void> written = [] {
    const testing::FileSizeLimit limit(10'000);
    return WriteFileAtomically("photo.bmp", Bytes(50'000, 1), Language::English);
  }();
  EXPECT_EQ(written.error(), "the file is too large");
  EXPECT_EQ(ReadText("photo.bmp"), "old picture");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// An encoder writes in pieces and may give up part-way; either way the old
// file stays and no temporary file is left.
TEST_F(FileWriterFixture, ContentsWrittenInPiecesOrAbandoned) {
  std::ofstream("photo.jpg") << "old";
  const Bytes piece{'a', 'b'};
  ASSERT_TRUE(WriteFileAtomically("photo.jpg", [&](FileSink& sink) {
    for (int i = 0; i < 3; ++i) sink.Write(piece);
    return Result<void>::Ok();
  }));
  EXPECT_EQ(ReadText("photo.jpg"), "ababab");
  const Result<void> abandoned = WriteFileAtomically("photo.jpg", [&](FileSink& sink) {
    sink.Write(piece);
    return Result<void>::Fail("the encoder ran out of memory");
  });
  EXPECT_EQ(abandoned.error(), "the encoder ran out of memory");
  EXPECT_EQ(ReadText("photo.jpg"), "ababab");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST_F(FileWriterFixture, FailuresSayWhyAndLeaveNothing) {
  fs::create_directories("a folder");
  std::ofstream("plain") << "x";
  struct Case {
    fs::path path;
    std::string reason;
  };
  const Case cases[] = {
      {"no such folder/a.bmp", "no such file or folder"},
      {"plain/a.bmp", "a part of the path is not a folder"},
      {"a folder", "it is a folder"},
  };
  for (const Case& c : cases) {
    const Result<void> written = WriteFileAtomically(c.path, Bytes{1}, Language::English);
    EXPECT_EQ(written.error(), c.reason) << c.path;
  }
  EXPECT_EQ(FilesIn(folder.path()), 2u);
  EXPECT_EQ(FilesIn("a folder"), 0u);
}

// A name near the longest a folder allows still saves: the temporary file
// then takes a short name of its own.
TEST_F(FileWriterFixture, LongestNamesStillSave) {
  const std::string name = std::string(251, 'n') + ".bmp";
  ASSERT_TRUE(WriteText(name, "long"));
  EXPECT_EQ(ReadText(name), "long");
  EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// The screenshots go through the same writer.
TEST_F(FileWriterFixture, PngShotsKeepTheLinkAndTheMode) {
  std::ofstream("shot.png") << "old";
  fs::permissions("shot.png", fs::perms(0640));
  fs::create_symlink("shot.png", "latest.png");
  Surface surface(2, 2);
  ASSERT_TRUE(WritePng(surface, "latest.png"));
  EXPECT_TRUE(fs::is_symlink("latest.png"));
  EXPECT_EQ(ModeOf("shot.png"), fs::perms(0640));
  EXPECT_EQ(ReadText("shot.png").substr(1, 3), "PNG");
  EXPECT_EQ(FilesIn(folder.path()), 2u);
}

}  // namespace
}  // namespace korvel
