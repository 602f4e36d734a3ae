// The kept picture: given again while its file is unchanged, decoded afresh
// as soon as the file changes on disk, in the memory of the picture before.
#include "platform/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/platform/bmp_test_builder.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using testing::PixelAt;

constexpr PictureExtent kCanvas{960, 672};

ColorRef Flat(ColorRef colour, int, int) {
  return colour;
}

class PictureCacheTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const testing::Bytes& bytes) {
    const std::string path = (folder_ / name).string();
    testing::WriteBytes(path, bytes);
    return path;
  }
  // Rewrites the file in place (same inode) and gives it a modification
  // time a second later, so the change shows however coarse the clock is.
  void Rewrite(const std::string& path, const testing::Bytes& bytes) {
    const auto before = std::filesystem::last_write_time(path);
    testing::WriteBytes(path, bytes);
    std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
  }
  testing::Bytes Png(ColorRef colour, int width = 40) {
    return testing::EncodeRgbPng(width, 30, [colour](int x, int y) { return Flat(colour, x, y); });
  }
  std::uint8_t RedAtCorner(const Result<DecodedPicture>& picture) {
    EXPECT_TRUE(picture.ok()) << picture.error();
    return picture.ok() ? PixelAt(picture->topLeft, 0, 0).red : 0;
  }

  testing::TempFolder folder_{"korvel-cache"};
  PictureCache cache_;
};

TEST_F(PictureCacheTest, AnUnchangedFileIsDecodedOnce) {
  const std::string path = Write("photo.png", Png(Rgb(200, 0, 0)));
  for (int paint = 0; paint < 3; ++paint) {
    const Result<DecodedPicture> picture = cache_.Load(path, kCanvas);
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->storedWidth, 40);
    EXPECT_EQ(PixelAt(picture->topLeft, 10, 10).red, 200);
  }
  EXPECT_EQ(cache_.Decodes(), 1);
}

TEST_F(PictureCacheTest, AFileChangedOnDiskShowsAtTheNextLoad) {
  const std::string path = Write("photo.png", Png(Rgb(200, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 200);
  // Same size, same file, only the modification time tells.
  Rewrite(path, Png(Rgb(50, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 50);
  // A different size, within the same clock tick.
  testing::WriteBytes(path, Png(Rgb(70, 0, 0), 50));
  const Result<DecodedPicture> wider = cache_.Load(path, kCanvas);
  EXPECT_EQ(RedAtCorner(wider), 70);
  EXPECT_EQ(wider->storedWidth, 50);
  EXPECT_EQ(cache_.Decodes(), 3);
}

TEST_F(PictureCacheTest, AFileReplacedByAnotherWithTheSameStampIsReadAgain) {
  const std::string path = Write("photo.png", Png(Rgb(200, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 200);
  const auto stamp = std::filesystem::last_write_time(path);
  // An editor saving through a temporary file renamed into place.
  const std::string replacement = Write("photo.tmp", Png(Rgb(90, 0, 0)));
  std::filesystem::last_write_time(replacement, stamp);
  std::filesystem::rename(replacement, path);
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 90);
}

TEST_F(PictureCacheTest, AnotherPathIsAnotherPicture) {
  const std::string red = Write("red.png", Png(Rgb(200, 0, 0)));
  const std::string dark = Write("dark.png", Png(Rgb(20, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(red, kCanvas)), 200);
  EXPECT_EQ(RedAtCorner(cache_.Load(dark, kCanvas)), 20);
  EXPECT_EQ(RedAtCorner(cache_.Load(red, kCanvas)), 200);
}

TEST_F(PictureCacheTest, AnUnchangedBmpIsReadOnceAndAChangedOneAtTheNextLoad) {
  const std::string path = (folder_ / "picture.bmp").string();
  testing::WriteBmp(path, 40, 30, [](int, int) { return Rgb(200, 0, 0); });
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 200);
  EXPECT_EQ(cache_.Decodes(), 1);
  const auto before = std::filesystem::last_write_time(path);
  testing::WriteBmp(path, 40, 30, [](int, int) { return Rgb(60, 0, 0); });
  std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 60);
  EXPECT_EQ(cache_.Decodes(), 2);
}

// The bitmap of one picture is written over by the next: whatever came
// before, every pixel and every row's padding comes out as a first decode
// gives them.
TEST_F(PictureCacheTest, APictureDecodedIntoTheLastOnesMemoryIsExact) {
  const std::string path = (folder_ / "picture.bmp").string();
  const std::pair<int, int> sizes[] = {{960, 672}, {641, 481}, {3, 2}, {1023, 802}, {5, 700}};
  int shade = 0;
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    shade += 40;
    testing::WriteBmp(path, width, height,
                      [shade](int x, int y) { return testing::GradientColor(x + shade, y); });
    const Result<DecodedPicture>& kept = cache_.Load(path, kCanvas);
    const Result<DecodedPicture> fresh = LoadPictureFile(path, kCanvas);
    ASSERT_TRUE(kept.ok() && fresh.ok()) << kept.error();
    EXPECT_EQ(kept->storedWidth, width);
    EXPECT_EQ(kept->topLeft.width, fresh->topLeft.width);
    EXPECT_EQ(kept->topLeft.height, fresh->topLeft.height);
    EXPECT_EQ(kept->topLeft.bytes, fresh->topLeft.bytes);
  }
}

// The file's bytes and the picture's bitmap both serve the next read.
TEST_F(PictureCacheTest, ABmpChangedAtTheSameSizeTakesNoNewMemory) {
  const std::string path = (folder_ / "picture.bmp").string();
  testing::WriteBmp(path, 960, 672);
  ASSERT_TRUE(cache_.Load(path, kCanvas).ok());
  const auto before = std::filesystem::last_write_time(path);
  testing::WriteBmp(path, 960, 672, [](int x, int y) { return testing::GradientColor(y, x); });
  std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
  const std::size_t allocations = testing::LargeAllocations();
  const Result<DecodedPicture>& changed = cache_.Load(path, kCanvas);
  EXPECT_EQ(testing::LargeAllocations() - allocations, 0u);
  ASSERT_TRUE(changed.ok());
  const ColorRef expected = testing::GradientColor(3, 7);
  EXPECT_EQ(PixelAt(changed->topLeft, 7, 3).red, RedOf(expected));
  EXPECT_EQ(PixelAt(changed->topLeft, 7, 3).blue, BlueOf(expected));
  EXPECT_EQ(cache_.Decodes(), 2);
}

TEST_F(PictureCacheTest, RefusalsAreKeptUntilTheFileIsMended) {
  testing::Bytes cut = Png(Rgb(200, 0, 0));
  cut.resize(cut.size() / 2);
  const std::string path = Write("photo.png", cut);
  for (int paint = 0; paint < 2; ++paint) {
    const Result<DecodedPicture> refused = cache_.Load(path, kCanvas);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find(": PNG file: "), std::string::npos) << refused.error();
  }
  EXPECT_EQ(cache_.Decodes(), 1);
  Rewrite(path, Png(Rgb(120, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 120);
}

TEST_F(PictureCacheTest, AMissingFileIsRefusedAndOpensOnceItIsThere) {
  const std::string path = (folder_ / "later.png").string();
  const Result<DecodedPicture> missing = cache_.Load(path, kCanvas);
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("cannot open picture file"), std::string::npos);
  Write("later.png", Png(Rgb(33, 0, 0)));
  EXPECT_EQ(RedAtCorner(cache_.Load(path, kCanvas)), 33);
}

}  // namespace
}  // namespace korvel
