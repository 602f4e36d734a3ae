// Malformed BMP files fail with a message naming what is wrong, and so do
// files that cannot be read; the palette and file edge cases that still
// decode are checked here too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/bmp_decoder.h"
#include "tests/platform/bmp_test_builder.h"

namespace korvel {
namespace {

using testing::BmpBuilder;
using testing::Colour;
using testing::DistinctColour;
using testing::PixelAt;

// A valid 3 x 2 picture with a four-colour palette.
BmpBuilder Valid8Bit() {
  BmpBuilder b;
  b.width = 3;
  b.height = 2;
  b.bitsPerPixel = 8;
  b.coloursUsed = 4;
  b.palette = {DistinctColour(0), DistinctColour(1), DistinctColour(2), DistinctColour(3)};
  // The first listed row is the top one, as the padding test below relies on.
  b.pixels = testing::EncodeRows({{0, 1, 2}, {3, 2, 1}}, 8, false);
  return b;
}

// Bit-field compression at 16 bits, with four bytes of pixel data; the mask cases vary only the
// masks.
BmpBuilder Valid16BitFields(std::vector<std::uint32_t> masks) {
  BmpBuilder b;
  b.bitsPerPixel = 16;
  b.compression = 3;
  b.masks = std::move(masks);
  b.pixels = {0, 0, 0, 0};
  return b;
}

// Each call starts from a fresh valid picture, so a case differs from it only in what its change
// sets.
std::vector<std::uint8_t> With(std::function<void(BmpBuilder&)> change) {
  BmpBuilder b = Valid8Bit();
  change(b);
  return b.Build();
}

// The file is taken by value, so valid stays intact for the other cases; Cut works the same way.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> file, std::size_t at,
                                  std::uint8_t value) {
  file[at] = value;
  return file;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> file, std::size_t size) {
  file.resize(size);
  return file;
}

struct BadCase {
  const char* name;
  std::vector<std::uint8_t> file;
  const char* mentions;  // the field or value that the message must name
};

TEST(BmpMalformed, FailsCleanlyNamingTheProblem) {
  const std::vector<std::uint8_t> valid = Valid8Bit().Build();
  // Worked sizes: 9 bytes falls inside the 14-byte file header, and 16 leaves only 2 bytes of the
  // header-size field. 40 holds 26 of the 40 info-header bytes, and 22 holds 8 of the 12
  // core-header bytes. 60 is 6 bytes past the 54 bytes of headers, short of both the 12 mask bytes
  // and the 16-byte four-colour palette. 0x0800 lies in both overlapping masks, and 0x1F800
  // reaches bit 16 of a 16-bit pixel. The 24-bit case keeps the 8 bytes of two padded 8-bit rows,
  // while one 24-bit row of 3 pixels needs 12.
  const std::vector<BadCase> cases = {
      {"empty file", {}, "empty"},
      {"one byte", {'B'}, "\"BM\""},
      {"wrong magic", Patched(valid, 1, 'A'), "0x41"},
      {"truncated file header", Cut(valid, 9), "file header"},
      {"truncated info header size", Cut(valid, 16), "info header"},
      {"truncated info header", Cut(valid, 40), "info header of 40 bytes"},
      {"truncated core header", Cut(With([](BmpBuilder& b) { b.headerSize = 12; }), 22),
       "info header of 12 bytes"},
      {"unknown header size", With([](BmpBuilder& b) { b.headerSize = 20; }), "size 20"},
      {"zero width", With([](BmpBuilder& b) { b.width = 0; }), "width 0"},
      {"negative width", With([](BmpBuilder& b) { b.width = -3; }), "width -3"},
      {"absurd width", With([](BmpBuilder& b) { b.width = 40000; }), "width 40000"},
      {"zero height", With([](BmpBuilder& b) { b.height = 0; }), "height 0"},
      {"absurd top-down height", With([](BmpBuilder& b) { b.height = -40000; }), "height -40000"},
      {"most negative height", With([](BmpBuilder& b) { b.height = INT32_MIN; }),
       "height -2147483648"},
      {"two planes", With([](BmpBuilder& b) { b.planes = 2; }), "planes 2"},
      {"2 bits per pixel", With([](BmpBuilder& b) { b.bitsPerPixel = 2; }), "bit depth 2"},
      {"0 bits per pixel", With([](BmpBuilder& b) { b.bitsPerPixel = 0; }), "bit depth 0"},
      {"embedded JPEG", With([](BmpBuilder& b) { b.compression = 4; }), "JPEG"},
      {"embedded PNG", With([](BmpBuilder& b) { b.compression = 5; }), "PNG"},
      {"unknown compression", With([](BmpBuilder& b) { b.compression = 11; }), "compression 11"},
      {"RLE8 at 4 bits", With([](BmpBuilder& b) { b.compression = 1, b.bitsPerPixel = 4; }),
       "RLE8"},
      {"RLE4 at 8 bits", With([](BmpBuilder& b) { b.compression = 2; }), "RLE4"},
      {"bit fields at 8 bits", With([](BmpBuilder& b) { b.compression = 3; }), "bit-field"},
      {"top-down RLE", With([](BmpBuilder& b) { b.compression = 1, b.height = -2; }), "top-down"},
      {"zero mask", Valid16BitFields({0xF800, 0, 0x1F}).Build(), "green mask is zero"},
      {"overlapping masks", Valid16BitFields({0xF800, 0x0FE0, 0x1F}).Build(), "overlap"},
      {"mask wider than pixel", Valid16BitFields({0x1F800, 0x7E0, 0x1F}).Build(),
       "red mask 0x1F800"},
      {"truncated masks", Cut(Valid16BitFields({0xF800, 0x7E0, 0x1F}).Build(), 60), "masks"},
      {"palette over 256", With([](BmpBuilder& b) { b.coloursUsed = 300; }), "300 colours"},
      {"palette past end of file", Cut(valid, 60), "palette of 4 colours"},
      {"data offset past end", With([](BmpBuilder& b) { b.dataOffset = 5000; }), "offset 5000"},
      {"data offset in headers", With([](BmpBuilder& b) { b.dataOffset = 30; }), "offset 30"},
      {"data offset leaves no palette",
       With([](BmpBuilder& b) { b.palette.clear(), b.pixels.resize(32); }), "palette is empty"},
      {"truncated pixel data", Cut(valid, valid.size() - 2), "pixel data"},
      {"truncated 24-bit rows", With([](BmpBuilder& b) { b.bitsPerPixel = 24, b.palette.clear(); }),
       "pixel data"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case is decoded with the same large keep region, so each failure comes from the file
    // alone.
    const Result<DecodedPicture> picture = DecodeBmp(c.file, 960, 672);
    ASSERT_FALSE(picture.ok());
    // The message is searched, not compared whole, so the wording around the named value may
    // change.
    EXPECT_NE(picture.error().find(c.mentions), std::string::npos) << picture.error();
  }
}

// Writers may end the last row without its padding; the pixels are all there.
TEST(BmpMalformed, MissingPaddingAfterLastRowIsAccepted) {
  const std::vector<std::uint8_t> valid = Valid8Bit().Build();
  // Cutting one byte removes only padding: each 3-pixel 8-bit row takes 3 bytes plus 1 of padding.
  const Result<DecodedPicture> picture = DecodeBmp(Cut(valid, valid.size() - 1), 3, 2);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(PixelAt(picture->topLeft, 2, 0), DistinctColour(2));  // the top row is stored last
}

TEST(BmpPalette, IndexBeyondPaletteIsBlack) {
  BmpBuilder b = Valid8Bit();
  // Indices 7 and 255 lie past the four-entry palette.
  b.pixels = testing::EncodeRows({{7, 1, 255}, {3, 4, 0}}, 8, false);
  const Result<DecodedPicture> picture = DecodeBmp(b.Build(), 3, 2);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(PixelAt(picture->topLeft, 0, 0), Colour{});
  EXPECT_EQ(PixelAt(picture->topLeft, 1, 0), DistinctColour(1));
  EXPECT_EQ(PixelAt(picture->topLeft, 2, 0), Colour{});
  EXPECT_EQ(PixelAt(picture->topLeft, 0, 1), DistinctColour(3));
}

// A palette cut short by the data offset holds only the entries before it.
TEST(BmpPalette, DataOffsetCutsDeclaredPalette) {
  BmpBuilder b;
  b.width = 4;
  b.bitsPerPixel = 4;  // declares 16 colours
  b.palette = {DistinctColour(0), DistinctColour(1), DistinctColour(2)};
  b.pixels = testing::EncodeRows({{2, 0, 3, 15}}, 4, false);
  // 64 bytes is the size of the 16 four-byte entries that a 4-bit palette declares.
  b.pixels.resize(64, 0);  // so the declared palette still lies within the file
  const Result<DecodedPicture> picture = DecodeBmp(b.Build(), 4, 1);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(PixelAt(picture->topLeft, 0, 0), DistinctColour(2));
  EXPECT_EQ(PixelAt(picture->topLeft, 1, 0), DistinctColour(0));
  // Entry 3 falls after the three written colours, and entry 15 after all of them.
  EXPECT_EQ(PixelAt(picture->topLeft, 2, 0), Colour{});
  EXPECT_EQ(PixelAt(picture->topLeft, 3, 0), Colour{});
}

TEST(BmpKeepRegion, EmptyKeepRegionStillReportsStoredSize) {
  // A zero width and a negative height both give an empty kept region, yet the stored size is
  // still read and reported.
  const Result<DecodedPicture> picture = DecodeBmp(Valid8Bit().Build(), 0, -5);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->storedWidth, 3);
  EXPECT_EQ(picture->storedHeight, 2);
  EXPECT_EQ(picture->topLeft.width, 0);
  EXPECT_EQ(picture->topLeft.height, 0);
  EXPECT_TRUE(picture->topLeft.bytes.empty());
}

class BmpFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps test processes running at once from sharing a
    // folder. TearDown removes the folder.
    dir_ =
        std::filesystem::path(::testing::TempDir()) / ("korvel_bmp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (dir_ / name).string();
    // The stream is a temporary, so it is closed at the end of the statement and the bytes are on
    // disk before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(BmpFileTest, LoadsAFileFromDisk) {
  // Keep 2 x 2 crops the 3 x 2 picture to two columns. Pixel (1, 1) is from the bottom row {3, 2,
  // 1}, so it has entry 2.
  const Result<DecodedPicture> picture = LoadBmpFile(Write("ok.bmp", Valid8Bit().Build()), 2, 2);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->storedWidth, 3);
  EXPECT_EQ(picture->topLeft.width, 2);
  EXPECT_EQ(PixelAt(picture->topLeft, 1, 1), DistinctColour(2));
}

TEST_F(BmpFileTest, UnreadableOrBadFilesFailNamingThePath) {
  const std::string bad = Write("bad.bmp", {'B', 'M', 0});
  const std::string huge = Write("huge.bmp", {});
  // One byte over 512 MiB, so the loader must refuse by size alone.
  std::filesystem::resize_file(huge, (std::uintmax_t{512} << 20) + 1);  // sparse, never read
  struct Case {
    std::string path;
    const char* mentions;
  };
  // The cases are a missing file, the folder itself, a 3-byte file and the oversized one. Each
  // message must name both the path and the reason.
  for (const Case& c :
       {Case{(dir_ / "missing.bmp").string(), "cannot open"}, Case{dir_.string(), "directory"},
        Case{bad, "file header"}, Case{huge, "512 MiB"}}) {
    SCOPED_TRACE(c.path);
    const Result<DecodedPicture> picture = LoadBmpFile(c.path, 960, 672);
    ASSERT_FALSE(picture.ok());
    EXPECT_NE(picture.error().find(c.path), std::string::npos) << picture.error();
    EXPECT_NE(picture.error().find(c.mentions), std::string::npos) << picture.error();
  }
}

}  // namespace
}  // namespace korvel
