// HEIF, WebP and TIFF photographs: told by their content, upright by their
// own rotation (HEIF) or orientation (TIFF tag, WebP Exif), every TIFF
// layout, an animation's first frame, damaged files refused with the
// library's reason, and the full-size form an export starts from.
#include "tests/support/photo_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/picture_formats.h"
#include "platform/picture_loader.h"
#include "tests/platform/bmp_test_builder.h"
#include "tests/platform/decoded_pictures.h"
#include "tests/support/test_pictures.h"

namespace korvel {
namespace {

using testing::Bytes;
using testing::Colour;
using testing::PixelAt;

constexpr PictureExtent kCanvas{960, 672};

using testing::ColourOf;
using testing::Decoded;
using testing::Near;
constexpr ColorRef kRed = testing::kQuadrantRed;
constexpr ColorRef kGreen = testing::kQuadrantGreen;
constexpr ColorRef kBlue = testing::kQuadrantBlue;
constexpr ColorRef kYellow = testing::kQuadrantYellow;

// Four flat quadrants, as stored: red, green on top; blue, yellow below.
testing::PhotoColor Quadrants(int width, int height) {
  return [width, height](int x, int y) { return testing::QuadrantColour(x, y, width, height); };
}

// The quadrants' colours at the upright picture's four corners' insides.
void ExpectQuadrants(const Dib& dib, ColorRef topLeft, ColorRef topRight, ColorRef bottomLeft,
                     ColorRef bottomRight, int tolerance) {
  const int left = dib.width / 4;
  const int right = dib.width * 3 / 4;
  const int top = dib.height / 4;
  const int bottom = dib.height * 3 / 4;
  EXPECT_TRUE(Near(PixelAt(dib, left, top), ColourOf(topLeft), tolerance)) << "top left";
  EXPECT_TRUE(Near(PixelAt(dib, right, top), ColourOf(topRight), tolerance)) << "top right";
  EXPECT_TRUE(Near(PixelAt(dib, left, bottom), ColourOf(bottomLeft), tolerance)) << "bottom left";
  EXPECT_TRUE(Near(PixelAt(dib, right, bottom), ColourOf(bottomRight), tolerance))
      << "bottom right";
}

TEST(PhotoFormats, AreToldByTheirContent) {
  const auto flat = [](int, int) { return kRed; };
  const std::pair<Bytes, PictureFormat> cases[] = {
      {testing::EncodeHeif(16, 16, flat), PictureFormat::kHeif},
      {testing::EncodeWebp(16, 16, flat), PictureFormat::kWebp},
      {testing::EncodeTiff(testing::RgbTiff(16, 16, flat)), PictureFormat::kTiff},
      {Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, PictureFormat::kBmp},
      {Bytes{'I', 'I', 42}, PictureFormat::kBmp},
  };
  for (const auto& [file, format] : cases) {
    EXPECT_EQ(SniffPictureFormat(file), format);
  }
}

// ---- HEIF ----

struct HeifTurn {
  int orientation;
  // Which stored quadrant shows at the upright corners.
  ColorRef topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const HeifTurn& c, std::ostream* out) {
  *out << "orientation " << c.orientation;
}

class HeifTurns : public ::testing::TestWithParam<HeifTurn> {};

TEST_P(HeifTurns, ShowUprightAsTheFileDeclares) {
  const HeifTurn& c = GetParam();
  constexpr int kWidth = 64;
  constexpr int kHeight = 32;
  const DecodedPicture picture = Decoded(testing::EncodeHeif(
      kWidth, kHeight, Quadrants(kWidth, kHeight), {.orientation = c.orientation}));
  const bool turned = c.orientation >= 5;
  ASSERT_EQ(picture.storedWidth, turned ? kHeight : kWidth);
  ASSERT_EQ(picture.storedHeight, turned ? kWidth : kHeight);
  ExpectQuadrants(picture.topLeft, c.topLeft, c.topRight, c.bottomLeft, c.bottomRight, 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeifTurns,
                         ::testing::Values(HeifTurn{1, kRed, kGreen, kBlue, kYellow},
                                           HeifTurn{2, kGreen, kRed, kYellow, kBlue},
                                           HeifTurn{3, kYellow, kBlue, kGreen, kRed},
                                           HeifTurn{6, kBlue, kRed, kYellow, kGreen},
                                           HeifTurn{8, kGreen, kYellow, kRed, kBlue}),
                         [](const auto& info) { return std::to_string(info.param.orientation); });

TEST(HeifPictures, AnAvifFileIsRefusedByName) {
  const Bytes avif = testing::EncodeHeif(32, 32, Quadrants(32, 32), {.av1 = true});
  EXPECT_EQ(SniffPictureFormat(avif), PictureFormat::kHeif);
  const Result<DecodedPicture> picture = DecodePicture(avif, kCanvas);
  ASSERT_FALSE(picture.ok());
  EXPECT_NE(picture.error().find("AVIF"), std::string::npos) << picture.error();
}

// ---- WebP ----

TEST(WebpPictures, LossyLosslessAndTransparentShowTheirColours) {
  const auto colour = [](int x, int y) { return Rgb(x * 8, y * 8, 100); };
  const DecodedPicture lossless = Decoded(testing::EncodeWebp(24, 16, colour, {.lossless = true}));
  ASSERT_EQ(lossless.storedWidth, 24);
  ASSERT_EQ(lossless.storedHeight, 16);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{23, 0}, std::pair{7, 15}}) {
    EXPECT_EQ(PixelAt(lossless.topLeft, x, y), ColourOf(colour(x, y)));
  }
  const DecodedPicture lossy = Decoded(testing::EncodeWebp(32, 32, Quadrants(32, 32)));
  ExpectQuadrants(lossy.topLeft, kRed, kGreen, kBlue, kYellow, 12);
  // Left half opaque red, right half half-transparent blue, over white.
  const auto halfClear = [](int x, int) {
    return x < 2 ? Rgb(200, 0, 0) | 0xFF000000u : Rgb(0, 0, 200) | 0x80000000u;
  };
  const DecodedPicture clear =
      Decoded(testing::EncodeWebp(4, 1, halfClear, {.lossless = true, .alpha = true}));
  EXPECT_EQ(PixelAt(clear.topLeft, 0, 0), ColourOf(Rgb(200, 0, 0)));
  EXPECT_EQ(PixelAt(clear.topLeft, 3, 0), ColourOf(Rgb(127, 127, 227)));
}

TEST(WebpPictures, AnAnimationShowsItsFirstFrameOnItsCanvas) {
  // A 20 x 10 canvas; the first frame covers it red, the second blue.
  const Bytes file = testing::EncodeAnimatedWebp(
      20, 10,
      {{20, 10, [](int, int) { return Rgb(250, 0, 0); }},
       {20, 10, [](int x, int) { return x < 10 ? Rgb(0, 0, 250) : Rgb(0, 250, 0); }}});
  const DecodedPicture picture = Decoded(file);
  ASSERT_EQ(picture.storedWidth, 20);
  ASSERT_EQ(picture.storedHeight, 10);
  EXPECT_EQ(PixelAt(picture.topLeft, 0, 0), ColourOf(Rgb(250, 0, 0)));
  EXPECT_EQ(PixelAt(picture.topLeft, 19, 9), ColourOf(Rgb(250, 0, 0)));
}

TEST(WebpPictures, AnExifOrientationTurnsThePicture) {
  const Bytes app1 = testing::ExifWithOrientation(6, true);
  const Bytes file = testing::EncodeWebp(
      64, 32, Quadrants(64, 32), {.lossless = true, .exif = Bytes(app1.begin() + 6, app1.end())});
  const DecodedPicture picture = Decoded(file);
  ASSERT_EQ(picture.storedWidth, 32);
  ASSERT_EQ(picture.storedHeight, 64);
  ExpectQuadrants(picture.topLeft, kBlue, kRed, kYellow, kGreen, 0);
}

// ---- TIFF ----

// A TIFF case: how the file is written and the colours of its first row.
struct TiffCase {
  const char* name;
  testing::TiffSpec spec;
  std::vector<Colour> expected;  // the first row, left to right (blue, green, red)
};

void PrintTo(const TiffCase& c, std::ostream* out) {
  *out << c.name;
}

class TiffLayouts : public ::testing::TestWithParam<TiffCase> {};

TEST_P(TiffLayouts, ShowTheirColours) {
  const TiffCase& c = GetParam();
  const DecodedPicture picture = Decoded(testing::EncodeTiff(c.spec));
  ASSERT_EQ(picture.storedWidth, c.spec.width);
  ASSERT_EQ(picture.storedHeight, c.spec.height);
  for (std::size_t x = 0; x < c.expected.size(); ++x) {
    EXPECT_TRUE(Near(PixelAt(picture.topLeft, int(x), 0), c.expected[x], 0)) << "pixel " << x;
  }
  // The last row, read from the last strip or tile, is there too.
  const int last = c.spec.height - 1;
  EXPECT_TRUE(Near(PixelAt(picture.topLeft, 0, last), PixelAt(picture.topLeft, 0, 0), 0));
}

// Every row the same: red x * 40, green 100, blue 200 - x (scaled to the
// bit depth), so the first row tells every layout apart.
testing::TiffSpec RgbSpec(int bits, int width = 5, int height = 3) {
  testing::TiffSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitsPerSample = bits;
  spec.sample = [bits](int x, int, int channel) {
    const unsigned value = channel == 0 ? unsigned(x * 40) : channel == 1 ? 100u : 200u - x;
    return bits == 16 ? value * 257 + 3 : value;
  };
  return spec;
}

std::vector<Colour> RgbRow(int width = 5) {
  std::vector<Colour> row;
  for (int x = 0; x < width; ++x) row.push_back({std::uint8_t(200 - x), 100, std::uint8_t(x * 40)});
  return row;
}

testing::TiffSpec Tiled16() {
  testing::TiffSpec spec = RgbSpec(16, 40, 20);
  spec.tileSize = 16;  // 3 x 2 tiles, the last ones partly outside
  return spec;
}

testing::TiffSpec Striped(int compression) {
  testing::TiffSpec spec = RgbSpec(8, 5, 70);
  spec.rowsPerStrip = 3;
  spec.compression = compression;
  return spec;
}

testing::TiffSpec Separate() {
  testing::TiffSpec spec = RgbSpec(8);
  spec.separatePlanes = true;
  return spec;
}

testing::TiffSpec Grey(int bits, int photometric) {
  testing::TiffSpec spec;
  spec.width = 4;
  spec.height = 2;
  spec.samples = 1;
  spec.bitsPerSample = bits;
  spec.photometric = photometric;
  spec.sample = [bits](int x, int, int) { return unsigned(x) * ((1u << bits) - 1) / 3; };
  return spec;
}

testing::TiffSpec Palette() {
  testing::TiffSpec spec = Grey(4, PHOTOMETRIC_PALETTE);
  spec.sample = [](int x, int, int) { return unsigned(x); };
  spec.colourMap.assign(3 * 16, 0);
  // entries 0..3: red, green, blue, grey, as 16-bit values
  spec.colourMap[0] = 65535;
  spec.colourMap[16 + 1] = 65535;
  spec.colourMap[32 + 2] = 65535;
  spec.colourMap[3] = spec.colourMap[16 + 3] = spec.colourMap[32 + 3] = 128 * 257;
  return spec;
}

testing::TiffSpec Rgba() {
  testing::TiffSpec spec = RgbSpec(8, 2, 1);
  spec.samples = 4;
  spec.sample = [](int x, int, int channel) {
    return channel == 3 ? (x == 0 ? 255u : 0u) : channel == 0 ? 200u : 0u;
  };
  return spec;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TiffLayouts,
    ::testing::Values(
        TiffCase{"Rgb8", RgbSpec(8), RgbRow()}, TiffCase{"Rgb16Tiled", Tiled16(), RgbRow()},
        TiffCase{"Rgb8Strips", Striped(COMPRESSION_NONE), RgbRow()},
        TiffCase{"Rgb8Lzw", Striped(COMPRESSION_LZW), RgbRow()},
        TiffCase{"Rgb8Deflate", Striped(COMPRESSION_ADOBE_DEFLATE), RgbRow()},
        TiffCase{"Rgb8SeparatePlanes", Separate(), RgbRow()},
        TiffCase{"Grey8",
                 Grey(8, PHOTOMETRIC_MINISBLACK),
                 {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}},
        TiffCase{"Grey16",
                 Grey(16, PHOTOMETRIC_MINISBLACK),
                 {{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}},
        TiffCase{"Grey8WhiteIsZero",
                 Grey(8, PHOTOMETRIC_MINISWHITE),
                 {{255, 255, 255}, {170, 170, 170}, {85, 85, 85}, {0, 0, 0}}},
        TiffCase{"Palette4", Palette(), {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {128, 128, 128}}},
        TiffCase{"RgbaOverWhite", Rgba(), {{0, 0, 200}, {255, 255, 255}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiffPictures, TheOrientationTagTurnsThePicture) {
  const auto quadrants = Quadrants(8, 4);
  const std::pair<int, std::array<ColorRef, 4>> cases[] = {
      {ORIENTATION_TOPLEFT, {kRed, kGreen, kBlue, kYellow}},
      {ORIENTATION_BOTRIGHT, {kYellow, kBlue, kGreen, kRed}},
      {ORIENTATION_RIGHTTOP, {kBlue, kRed, kYellow, kGreen}},
      {ORIENTATION_LEFTBOT, {kGreen, kYellow, kRed, kBlue}},
  };
  for (const auto& [orientation, corners] : cases) {
    SCOPED_TRACE(orientation);
    testing::TiffSpec spec = testing::RgbTiff(8, 4, quadrants);
    spec.orientation = orientation;
    const DecodedPicture picture = Decoded(testing::EncodeTiff(spec));
    ASSERT_EQ(picture.storedWidth, orientation >= 5 ? 4 : 8);
    ExpectQuadrants(picture.topLeft, corners[0], corners[1], corners[2], corners[3], 0);
  }
}

// ---- Refusals ----

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

// Bytes flipped in the middle of the picture data.
Bytes Scrambled(Bytes file) {
  for (std::size_t i = file.size() / 2; i < file.size() / 2 + 64 && i < file.size(); ++i) {
    file[i] ^= 0x5A;
  }
  return file;
}

void PutBigEndian32(Bytes& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The HEIF's image size box changed to claim the given size.
Bytes HeifClaiming(std::uint32_t width, std::uint32_t height) {
  Bytes file = testing::EncodeHeif(16, 16, [](int, int) { return kRed; });
  const std::string mark = "ispe";
  const auto at = std::search(file.begin(), file.end(), mark.begin(), mark.end());
  const std::size_t fields = std::size_t(at - file.begin()) + 4 + 4;  // past version and flags
  PutBigEndian32(file, fields, width);
  PutBigEndian32(file, fields + 4, height);
  return file;
}

// An animation whose canvas claims the given size, its frames small. (A
// single frame would be written as a still picture.)
Bytes WebpClaiming(std::uint32_t width, std::uint32_t height) {
  Bytes file = testing::EncodeAnimatedWebp(
      16, 16, {{16, 16, [](int, int) { return kRed; }}, {16, 16, [](int, int) { return kBlue; }}});
  const std::string mark = "VP8X";
  const auto found = std::search(file.begin(), file.end(), mark.begin(), mark.end());
  EXPECT_NE(found, file.end()) << "an animation has an extended header";
  if (found == file.end()) return file;
  const std::size_t at = std::size_t(found - file.begin());
  const std::size_t canvas = at + 8 + 4;  // past the chunk header and the flags
  for (int i = 0; i < 3; ++i) {
    file[canvas + i] = static_cast<std::uint8_t>((width - 1) >> (8 * i));
    file[canvas + 3 + i] = static_cast<std::uint8_t>((height - 1) >> (8 * i));
  }
  return file;
}

Bytes TiffClaimingOf(Bytes file, std::uint32_t width, std::uint32_t height) {
  // The directory holds the width and height as the first two entries
  // (tags 256 and 257, type LONG); their values follow tag, type and count.
  const std::uint32_t directory = std::uint32_t(file[4]) | std::uint32_t(file[5]) << 8 |
                                  std::uint32_t(file[6]) << 16 | std::uint32_t(file[7]) << 24;
  for (const auto& [entry, value] : {std::pair{0, width}, std::pair{1, height}}) {
    const std::size_t at = directory + 2 + 12 * std::size_t(entry);
    file[at + 2] = 4;  // LONG
    file[at + 3] = 0;
    for (int i = 0; i < 4; ++i) file[at + 8 + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return file;
}

Bytes TiffClaiming(std::uint32_t width, std::uint32_t height) {
  return TiffClaimingOf(
      testing::EncodeTiff(testing::RgbTiff(16, 16, [](int, int) { return kRed; })), width, height);
}

// 10,000 x 9,000 16-bit RGBA in one strip: the strip alone would take
// 687 MB once decoded.
Bytes HugeSingleStripTiff() {
  testing::TiffSpec spec = RgbSpec(16, 16, 16);
  spec.samples = 4;
  spec.rowsPerStrip = -1;              // one strip, however tall
  spec.compression = COMPRESSION_LZW;  // an uncompressed one the library reads in parts
  return TiffClaimingOf(testing::EncodeTiff(spec), 10000, 9000);
}

// Files are made when the case runs, not when the cases are listed: every
// test process lists them all.
struct RefusalCase {
  const char* name;
  std::function<Bytes()> file;
  std::string reason;  // part of the refusal
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedPhotographs : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DamagedPhotographs, AreRefusedWithTheReason) {
  const Result<DecodedPicture> picture = DecodePicture(GetParam().file(), kCanvas);
  ASSERT_FALSE(picture.ok());
  EXPECT_NE(picture.error().find(GetParam().reason), std::string::npos) << picture.error();
}

const auto kPhoto = [](int x, int y) {
  return korvel::Rgb(x * 3 % 256, y * 5 % 256, (x ^ y) % 256);
};

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPhotographs,
    ::testing::Values(
        RefusalCase{"HeifCut", [] { return Cut(testing::EncodeHeif(64, 64, kPhoto), 600); },
                    "end of file"},
        RefusalCase{"HeifHeaderOnly", [] { return Cut(testing::EncodeHeif(64, 64, kPhoto), 40); },
                    "No 'meta' box"},
        RefusalCase{"HeifHuge", [] { return HeifClaiming(70000, 70000); }, "70000x70000"},
        RefusalCase{"WebpCut", [] { return Cut(testing::EncodeWebp(64, 64, kPhoto), 200); },
                    "ends in the middle"},
        RefusalCase{
            "WebpScrambled",
            [] { return Scrambled(testing::EncodeWebp(64, 64, kPhoto, {.lossless = true})); },
            "damaged"},
        RefusalCase{"WebpHuge", [] { return WebpClaiming(70000, 70000); }, "70000 x 70000"},
        RefusalCase{"TiffCut",
                    [] { return Cut(testing::EncodeTiff(testing::RgbTiff(64, 64, kPhoto)), 5000); },
                    "TIFF"},
        RefusalCase{"TiffHuge", [] { return TiffClaiming(70000, 70000); }, "70000 x 70000"},
        RefusalCase{"TiffStripBeyondTheMemoryBudget", HugeSingleStripTiff,
                    "10000 x 9000 picture would take"},
        RefusalCase{"TiffCmyk",
                    [] {
                      testing::TiffSpec spec = testing::RgbTiff(4, 4, kPhoto);
                      spec.samples = 4;
                      spec.photometric = PHOTOMETRIC_SEPARATED;
                      return testing::EncodeTiff(spec);
                    },
                    "CMYK"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Full size, for export ----

// Larger than the canvas, so that fitting would show; stored 1200 x 400 on
// its side with Exif orientation 6, or (HEIF) stored upright.
TEST(FullSizePictures, AreWholeUprightAndCarryTheCamerasExif) {
  const Bytes exif = [] {
    const Bytes app1 = testing::ExifWithOrientation(6, false);
    return Bytes(app1.begin() + 6, app1.end());
  }();
  const auto sideways = Quadrants(1200, 400);
  struct Case {
    const char* name;
    Bytes file;
    std::array<ColorRef, 4> corners;
  };
  const std::array<ColorRef, 4> turned = {kBlue, kRed, kYellow, kGreen};
  const Case cases[] = {
      {"JPEG", testing::EncodeJpeg(1200, 400, sideways, {.orientation = 6}), turned},
      {"PNG",
       [&] {
         testing::PngSpec spec{1200, 400, 8, PNG_COLOR_TYPE_RGB};
         for (int y = 0; y < 400; ++y) {
           Bytes row;
           for (int x = 0; x < 1200; ++x) {
             const ColorRef c = sideways(x, y);
             row.insert(row.end(), {std::uint8_t(RedOf(c)), std::uint8_t(GreenOf(c)),
                                    std::uint8_t(BlueOf(c))});
           }
           spec.rows.push_back(std::move(row));
         }
         spec.exif = exif;
         return testing::EncodePng(spec);
       }(),
       turned},
      {"WebP", testing::EncodeWebp(1200, 400, sideways, {.exif = exif}), turned},
      // HEIF turns by its own boxes; its Exif orientation says nothing.
      {"HEIF",
       testing::EncodeHeif(400, 1200, Quadrants(400, 1200), {.exif = exif}),
       {kRed, kGreen, kBlue, kYellow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<FullSizePicture> picture = DecodeFullSizePicture(c.file);
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->upright.width, 400);
    EXPECT_EQ(picture->upright.height, 1200);
    ExpectQuadrants(picture->upright, c.corners[0], c.corners[1], c.corners[2], c.corners[3], 12);
    EXPECT_EQ(picture->exif, exif);
  }
}

TEST(FullSizePictures, ABmpComesWholeAsStored) {
  const std::string path = ::testing::TempDir() + "/korvel-full-size.bmp";
  testing::WriteBmp(path, 1000, 700);
  std::ifstream stream(path, std::ios::binary);
  const Bytes file(std::istreambuf_iterator<char>(stream), {});
  const Result<FullSizePicture> picture = DecodeFullSizePicture(file);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->upright.width, 1000);
  EXPECT_EQ(picture->upright.height, 700);
  EXPECT_TRUE(picture->exif.empty());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace korvel
