// The one whole-file reader: the exact bytes, its memory kept from one read
// to the next, and a refusal naming the file for whatever cannot be read.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/allocation_counter.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::Bytes;

class WholeFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (folder_ / name).string();
    testing::WriteBytes(path, bytes);
    return path;
  }
  // Bytes that differ from their neighbours, so a shifted read shows.
  static std::uint8_t ByteAt(std::size_t i) { return static_cast<std::uint8_t>(i * 7 + i / 251); }
  static Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = ByteAt(i);
    return bytes;
  }

  testing::TempFolder folder_{"korvel whole file"};
  std::vector<std::uint8_t> buffer_;
};

TEST_F(WholeFileTest, GivesEveryByteOfFilesLargeAndSmall) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3'000'000}}) {
    const Bytes bytes = Counting(size);
    const Result<std::span<const std::uint8_t>> read =
        ReadWholeFile(Write("file.bin", bytes), "test file", buffer_);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(std::equal(read->begin(), read->end(), bytes.begin(), bytes.end())) << size;
  }
}

// A file read again, or another no larger, lands in the memory of the last.
TEST_F(WholeFileTest, ReadingAgainTakesNoNewMemory) {
  const std::string large = Write("large.bin", Counting(2'000'000));
  const std::string smaller = Write("smaller.bin", Counting(1'500'000));
  ASSERT_TRUE(ReadWholeFile(large, "test file", buffer_).ok());
  const std::size_t before = testing::LargeAllocations();
  for (const std::string& path : {large, smaller, large}) {
    const Result<std::span<const std::uint8_t>> read = ReadWholeFile(path, "test file", buffer_);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->size(), std::filesystem::file_size(path));
    EXPECT_EQ(read.value()[1'234'567], ByteAt(1'234'567));
  }
  EXPECT_EQ(testing::LargeAllocations() - before, 0u);
}

TEST_F(WholeFileTest, RefusalsNameTheFileAndTheReason) {
  const std::string missing = (folder_ / "missing.bin").string();
  const std::string folder = folder_.path().string();
  const std::string pipe = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // must be refused, not waited on
  const std::string huge = Write("huge.bin", {});
  std::filesystem::resize_file(huge, kMaxWholeFileBytes + 1);  // sparse, never read
  const std::pair<std::string, std::string> cases[] = {
      {missing, "cannot open test file '" + missing + "': No such file or directory"},
      {folder, "cannot read test file '" + folder + "': it is a directory"},
      {pipe, "cannot open test file '" + pipe + "': "},
      {huge, "test file '" + huge + "' has 536870913 bytes, more than the limit of 512 MiB"},
  };
  for (const auto& [path, message] : cases) {
    const Result<std::span<const std::uint8_t>> read = ReadWholeFile(path, "test file", buffer_);
    ASSERT_FALSE(read.ok()) << path;
    EXPECT_EQ(read.error().rfind(message, 0), 0u) << read.error();
  }
}

}  // namespace
}  // namespace korvel
