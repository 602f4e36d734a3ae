// PNG and PPM files of the surface: checksums, layout, pixels, failures.
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the characters as they are, with no terminator, so an empty view gives an empty buffer.
Bytes AsBytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Reads the four bytes from at as one big-endian number, the order PNG uses for chunk lengths,
// sizes and CRCs; at + 3 must lie inside bytes.
std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

TEST(Checksums, MatchPublishedValues) {
  EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926u);
  // The CRC of no bytes is 0, while Adler-32 of no bytes is 1 because its low sum starts at one.
  EXPECT_EQ(Crc32(AsBytes("")), 0u);
  EXPECT_EQ(Crc32(AsBytes("IEND")), 0xAE426082u);
  EXPECT_EQ(Adler32(AsBytes("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(Adler32(AsBytes("")), 1u);
  // Long enough for both sums to wrap their modulus many times.
  EXPECT_EQ(Adler32(Bytes(100000, 0xFF)), 0x149A302Cu);
}

// One PNG chunk: its four-letter type as text and its data, without the length before it or the
// CRC after it.
struct Chunk {
  std::string type;
  Bytes data;
};

// Splits a PNG into chunks, checking each chunk's CRC on the way.
std::vector<Chunk> ReadChunks(const Bytes& png) {
  const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
  std::vector<Chunk> chunks;
  // Each chunk takes 12 bytes besides its data (length, type, CRC), so the loop stops once fewer
  // than 12 bytes remain after the last whole chunk.
  for (std::size_t at = signature.size(); at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian32(png, at);
    const auto typeAndData = std::span(png).subspan(at + 4, length + 4);
    // The stored CRC follows the data and covers the type and the data, but not the length.
    EXPECT_EQ(BigEndian32(png, at + 8 + length), Crc32(typeAndData));
    chunks.push_back({std::string(typeAndData.begin(), typeAndData.begin() + 4),
                      Bytes(typeAndData.begin() + 4, typeAndData.end())});
    at += 12 + length;
  }
  return chunks;
}

// Inflates the zlib stream of all the IDAT chunks together, checking that
// it is complete and that its Adler-32 matches the rows it holds.
Bytes InflateIdat(const std::vector<Chunk>& chunks, std::size_t rawSize) {
  Bytes zlib;
  for (const Chunk& chunk : chunks) {
    if (chunk.type == "IDAT") zlib.insert(zlib.end(), chunk.data.begin(), chunk.data.end());
  }
  // The first two bytes of a zlib stream, read as one big-endian number, must be a multiple of 31.
  EXPECT_EQ((zlib.at(0) * 256 + zlib.at(1)) % 31, 0);
  Bytes raw(rawSize + 1);  // room for one byte too many, which must stay unused
  uLongf length = static_cast<uLongf>(raw.size());
  // uncompress fails if the rows need more than rawSize + 1 bytes, and length comes back as the
  // count actually produced, so a stream one byte too long shows up as a wrong size instead of
  // being cut off quietly.
  EXPECT_EQ(uncompress(raw.data(), &length, zlib.data(), static_cast<uLong>(zlib.size())), Z_OK);
  raw.resize(length);
  // A zlib stream ends in the Adler-32 of the uncompressed data, stored big-endian.
  EXPECT_EQ(BigEndian32(zlib, zlib.size() - 4), Adler32(raw));
  return raw;
}

// The pixels as a PNG reader sees them: red, green, blue, top row first.
Bytes DecodeRgb(const Bytes& png, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0);
  EXPECT_EQ(image.width, static_cast<png_uint_32>(width));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(height));
  // Asking for RGB after reading the header makes libpng convert whatever the file holds to three
  // bytes per pixel, so the comparison does not depend on the stored format.
  image.format = PNG_FORMAT_RGB;
  // For this format PNG_IMAGE_SIZE gives width * height * 3.
  Bytes rgb(PNG_IMAGE_SIZE(image));
  EXPECT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
  return rgb;
}

// Each channel depends on x and y in a different way, so a swapped channel or a mirrored or
// flipped row gives different pixels.
Surface Pattern(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) surface.Set(x, y, Rgb(x * 7, y * 5, (x + y) * 3));
  }
  return surface;
}

TEST(EncodePng, HeaderDescribesAn8BitRgbImage) {
  const auto png = EncodePng(Pattern(3, 2));
  ASSERT_TRUE(png.ok()) << png.error();
  const auto chunks = ReadChunks(png.value());
  // An image this small fits in one IDAT, so the file is exactly IHDR, IDAT and IEND in that
  // order.
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  // IHDR: width 3 and height 2 as big-endian 32-bit values, bit depth 8, colour type 2 (RGB), then
  // the compression, filter and interlace methods, all 0.
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());
}

TEST(EncodePng, CompressedRowsReproduceTheSurfaceTopFirst) {
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{300, 200}}) {
    const Surface surface = Pattern(width, height);
    const auto png = EncodePng(surface);
    ASSERT_TRUE(png.ok()) << png.error();
    // Every row is one filter byte followed by three bytes per pixel; for 3 x 2 that is (3 * 3 +
    // 1) * 2 = 20 bytes.
    const std::size_t rawSize = static_cast<std::size_t>(width * 3 + 1) * height;
    const Bytes raw = InflateIdat(ReadChunks(png.value()), rawSize);
    ASSERT_EQ(raw.size(), rawSize);
    const Bytes rgb = DecodeRgb(png.value(), width, height);
    for (int y = 0; y < height; ++y) {
      // Each row's first byte is its filter type, and PNG defines only types 0 to 4.
      ASSERT_LE(raw[static_cast<std::size_t>(y) * (width * 3 + 1)], 4) << "filter of row " << y;
      for (int x = 0; x < width; ++x) {
        const ColorRef pixel = surface.At(x, y);
        // DecodeRgb returns the rows top first with no padding, so pixel (x, y) starts 3 * (y *
        // width + x) bytes in.
        const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
        ASSERT_EQ(rgb[at], RedOf(pixel)) << x << "," << y;
        ASSERT_EQ(rgb[at + 1], GreenOf(pixel));
        ASSERT_EQ(rgb[at + 2], BlueOf(pixel));
      }
    }
  }
}

// Icons keep their transparency: an RGBA PNG whose every byte reads back.
TEST(EncodePng, AnRgbaImageKeepsItsAlpha) {
  RgbaImage image(3, 2);
  for (std::size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = static_cast<std::uint8_t>(i * 11);
  const auto png = EncodePng(image);
  ASSERT_TRUE(png.ok()) << png.error();
  const auto chunks = ReadChunks(png.value());
  ASSERT_FALSE(chunks.empty());
  // The same header except for colour type 6, RGB with alpha, at four bytes per pixel.
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 3, 0, 0, 0, 2, 8, 6, 0, 0, 0}));
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_NE(png_image_begin_read_from_memory(&read, png->data(), png->size()), 0);
  read.format = PNG_FORMAT_RGBA;
  Bytes rgba(PNG_IMAGE_SIZE(read));
  ASSERT_NE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr), 0) << read.message;
  // Read back as RGBA, every byte, alpha included, must equal what was given, in the same order.
  EXPECT_EQ(rgba, image.rgba);

  RgbaImage mismatched(2, 2);
  // A 2 x 2 image needs 16 bytes; with one fewer the sizes disagree and the encoding must fail, as
  // must an image with no pixels.
  mismatched.rgba.pop_back();
  EXPECT_FALSE(EncodePng(mismatched).ok());
  EXPECT_FALSE(EncodePng(RgbaImage()).ok());
}

TEST(EncodePng, ScreensCompressFarBelowTheirRawSize) {
  // A window-sized screen: white, a photo-like block and a few lines.
  Surface screen(kClientWidth, kClientHeight);
  for (int y = 32; y < 32 + 300; ++y) {
    for (int x = 100; x < 100 + 400; ++x) screen.Set(x, y, Rgb(x % 200, (x + y) % 180, y % 150));
  }
  for (int x = 0; x < kClientWidth; ++x) screen.Set(x, 31, Rgb(0, 0, 128));
  const auto png = EncodePng(screen);
  ASSERT_TRUE(png.ok()) << png.error();
  // Uncompressed, the screen takes three bytes per pixel; the file must come in under a twentieth
  // of that and still decode to the full size.
  const std::size_t raw = static_cast<std::size_t>(kClientWidth) * kClientHeight * 3;
  EXPECT_LT(png->size(), raw / 20) << png->size() << " bytes";
  EXPECT_EQ(DecodeRgb(png.value(), kClientWidth, kClientHeight).size(), raw);
}

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the process id and the test's name, so tests running at the same time,
    // in one process or in several, never share a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("korvel_png_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  // remove_all takes away the folder and anything a test left in it.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  Bytes Read(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Counts the folder's entries, so a test can tell whether a write left a stray or temporary file
  // behind.
  std::size_t FilesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                  std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder_;
};

TEST_F(ImageFiles, PngFileHoldsTheEncodingAndReplacesAnOldFile) {
  const auto path = folder_ / "shot.png";
  // The file already exists with other contents, so the write must replace it rather than fail or
  // append.
  std::ofstream(path) << "old contents";
  const Surface surface = Pattern(5, 4);
  const auto written = WritePng(surface, path.string());
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(Read(path), EncodePng(surface).value());
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary left beside it
}

TEST_F(ImageFiles, PpmFileHoldsHeaderAndRgbRows) {
  const auto path = folder_ / "shot.ppm";
  Surface surface(2, 1);
  surface.Set(0, 0, Rgb(1, 2, 3));
  surface.Set(1, 0, Rgb(250, 128, 0));
  const auto written = WritePpm(surface, path.string());
  ASSERT_TRUE(written.ok()) << written.error();
  // Binary PPM: the magic, width and height, and maximum value 255, each on its own line, then
  // red, green and blue for each pixel with nothing between them.
  Bytes expected = AsBytes("P6\n2 1\n255\n");
  expected.insert(expected.end(), {1, 2, 3, 250, 128, 0});
  EXPECT_EQ(Read(path), expected);
}

struct BadWrite {
  const char* name;
  Surface surface;
  std::string file;  // inside the test's folder
  // Only part of the error text; the test checks that it appears somewhere in the message.
  std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadWrite& c, std::ostream* out) {
  *out << c.name;
}

class ImageFileFailures : public ImageFiles, public ::testing::WithParamInterface<BadWrite> {};

TEST_P(ImageFileFailures, FailWithAMessageAndLeaveNoFile) {
  const BadWrite& bad = GetParam();
  const std::string path = (folder_ / bad.file).string();
  // Both writers get the same bad case, and each must fail with the message.
  for (const auto& result : {WritePng(bad.surface, path), WritePpm(bad.surface, path)}) {
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(bad.message), std::string::npos) << result.error();
  }
  // Neither failed write may leave a file, whether finished or partial.
  EXPECT_EQ(FilesInFolder(), 0u);
}

Surface Mismatched() {
  Surface surface(4, 4);
  // A 4 x 4 surface with one pixel removed holds 15, the count the expected message names.
  surface.pixels.pop_back();
  return surface;
}

// The lambda gives each case its name in test listings, so the names must be unique and usable as
// test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFileFailures,
    ::testing::Values(
        BadWrite{"EmptySurface", Surface(), "a.png", "empty surface"},
        BadWrite{"ZeroHeight", Surface(5, 0), "a.png", "empty surface"},
        BadWrite{"PixelsDoNotMatchSize", Mismatched(), "a.png", "15 pixels, not 4 x 4"},
        BadWrite{"MissingFolder", Surface(2, 2), "no/such/folder/a.png", "no/such/folder/a.png"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvel
