// Keep files and save-as files: layout, regions, and reads that fail with
// their reason and change nothing.
#include "image/bmp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::TempFolder;

// Checks the keep file, a BMP holding the 960 by 672 canvas at 24 bits with the view scale in a
// reserved header field. It covers the file's header layout, a write then a read back into the
// work planes, and failed reads that give a reason in the chosen language and leave the planes as
// they were. It then checks SaveAsRegion's rectangle for several view scales and last picture
// sizes. U32At reads a little-endian 32-bit field, widening the top byte before its shift so the
// result stays unsigned.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct BmpFilesFixture : ::testing::Test {
  TempFolder folder;
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> canvas = std::vector<std::uint8_t>(kCanvasBytes, 7);
};

TEST_F(BmpFilesFixture, KeepFileHasCanvasHeadersAndViewScaleInReservedField) {
  planes->work.red[0] = 300;
  const auto file = EncodeKeepFile(KeepSource::WorkPlanes, {}, *planes, 4);
  // The size is 54 header bytes plus 3 × 960 × 672 = 1,935,360 pixel bytes. Each 2,880-byte row is
  // already a multiple of 4, so rows need no padding.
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
  // Pixel bytes run blue, green, red, so red is the third byte. 300 is 0x12C, whose low byte is
  // 0x2C = 44.
  EXPECT_EQ(file[54 + 2], 44);  // 300 keeps its low 8 bits
}

TEST_F(BmpFilesFixture, KeepFromCanvasBytesReadsBackIntoWorkPlanes) {
  // Byte 3 × 5 + 1 is the second byte of pixel 5, which reads back as green. All other bytes keep
  // the fill value 7.
  canvas[3 * 5 + 1] = 77;
  ASSERT_TRUE(
      WriteKeepFile("KEEP10.bmp", KeepSource::CanvasBytes, canvas, *planes, 1, Language::English));
  const Result<void> read = ReadKeepFileIntoWork("KEEP10.bmp", *planes, Language::English);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(planes->work.green[5], 77);
  EXPECT_EQ(planes->work.blue[0], 7);
}

TEST_F(BmpFilesFixture, MissingOrShortKeepFileFailsWithItsReasonAndChangesNothing) {
  planes->work.blue[0] = 123;
  const Result<void> missing = ReadKeepFileIntoWork("KEEP4.bmp", *planes, Language::Japanese);
  EXPECT_FALSE(missing);
  // The reason comes in the language asked for, and the failed read creates no file.
  EXPECT_EQ(missing.error(), "ファイルまたはフォルダがありません");
  EXPECT_FALSE(std::filesystem::exists("KEEP4.bmp"));
  std::ofstream("KEEP5.bmp", std::ios::binary) << std::string(1000, 'x');
  const Result<void> shortFile = ReadKeepFileIntoWork("KEEP5.bmp", *planes, Language::English);
  // A file shorter than a whole canvas picture is refused by its byte count before anything is
  // copied into the planes.
  EXPECT_EQ(shortFile.error(), "the file holds only 1000 bytes, less than a whole canvas picture");
  EXPECT_EQ(planes->work.blue[0], 123);
}

struct RegionCase {
  int viewScale;
  int lastWidth;
  int lastHeight;
  SaveRegion expected;
};

TEST(SaveAsRegion, CoversThePicturesOwnAreaAtMost960By640) {
  // Each case lists x0, x1, y0, y1. At view scale 1 the region is the picture's width, and its
  // height counted up from the bottom: y0 = 672 - 480 = 192. The height is capped at 640 rows, so
  // y0 is never below 32, and 639 rows give 33.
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

}  // namespace
}  // namespace korvel
