// Opening JPEG and PNG photographs: upright by their Exif orientation, every
// PNG colour type, transparency over white, large pictures fitted, damaged
// files refused with the reason; BMP files exactly as the BMP decoder reads them.
#include "platform/picture_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/png_decoder.h"
#include "tests/platform/bmp_test_builder.h"
#include "tests/platform/decoded_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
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

struct OrientationCase {
  int orientation;
  // Which stored quadrant shows at the upright top-left, top-right,
  // bottom-left and bottom-right.
  ColorRef topLeft, topRight, bottomLeft, bottomRight;
};

void PrintTo(const OrientationCase& c, std::ostream* out) {
  *out << "orientation " << c.orientation;
}

class JpegOrientations : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(JpegOrientations, ShowUpright) {
  const OrientationCase& c = GetParam();
  constexpr int kWidth = 48;
  constexpr int kHeight = 32;
  testing::JpegOptions options;
  options.orientation = c.orientation;
  options.littleEndianExif = c.orientation % 2 == 0;
  const Bytes file = testing::EncodeJpeg(
      kWidth, kHeight, [](int x, int y) { return testing::QuadrantColour(x, y, kWidth, kHeight); },
      options);
  const DecodedPicture picture = Decoded(file);
  const bool turned = c.orientation >= 5;
  ASSERT_EQ(picture.storedWidth, turned ? kHeight : kWidth);
  ASSERT_EQ(picture.storedHeight, turned ? kWidth : kHeight);
  const Dib& dib = picture.topLeft;
  const int right = dib.width * 3 / 4;
  const int bottom = dib.height * 3 / 4;
  EXPECT_TRUE(Near(PixelAt(dib, dib.width / 4, dib.height / 4), ColourOf(c.topLeft), 8));
  EXPECT_TRUE(Near(PixelAt(dib, right, dib.height / 4), ColourOf(c.topRight), 8));
  EXPECT_TRUE(Near(PixelAt(dib, dib.width / 4, bottom), ColourOf(c.bottomLeft), 8));
  EXPECT_TRUE(Near(PixelAt(dib, right, bottom), ColourOf(c.bottomRight), 8));
}

// Stored quadrants: red top-left, green top-right, blue bottom-left, yellow
// bottom-right.
INSTANTIATE_TEST_SUITE_P(Cases, JpegOrientations,
                         ::testing::Values(OrientationCase{1, kRed, kGreen, kBlue, kYellow},
                                           OrientationCase{2, kGreen, kRed, kYellow, kBlue},
                                           OrientationCase{3, kYellow, kBlue, kGreen, kRed},
                                           OrientationCase{4, kBlue, kYellow, kRed, kGreen},
                                           OrientationCase{5, kRed, kBlue, kGreen, kYellow},
                                           OrientationCase{6, kBlue, kRed, kYellow, kGreen},
                                           OrientationCase{7, kYellow, kGreen, kBlue, kRed},
                                           OrientationCase{8, kGreen, kYellow, kRed, kBlue}),
                         [](const auto& info) { return std::to_string(info.param.orientation); });

TEST(JpegPictures, BaselineProgressiveAndGreyKeepTheirPixels) {
  const auto color = [](int x, int y) { return Rgb(x * 8, y * 8, 128); };
  for (const bool progressive : {false, true}) {
    testing::JpegOptions options;
    options.quality = 100;
    options.progressive = progressive;
    const DecodedPicture picture = Decoded(testing::EncodeJpeg(24, 16, color, options));
    ASSERT_EQ(picture.storedWidth, 24);
    ASSERT_EQ(picture.storedHeight, 16);
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{23, 0}, std::pair{5, 15}, std::pair{23, 15}}) {
      EXPECT_TRUE(Near(PixelAt(picture.topLeft, x, y), ColourOf(color(x, y)), 6))
          << "progressive " << progressive << " at " << x << "," << y;
    }
  }
  testing::JpegOptions grey;
  grey.grey = true;
  grey.quality = 100;
  const DecodedPicture picture = Decoded(testing::EncodeJpeg(
      16, 8, [](int x, int) { return Rgb(x * 16, 0, 0); }, grey));
  const Colour pixel = PixelAt(picture.topLeft, 10, 4);
  EXPECT_TRUE(Near(pixel, {160, 160, 160}, 4));
}

// A PNG case: the header, the stored rows and the colours they must show.
struct PngCase {
  const char* name;
  testing::PngSpec spec;
  std::vector<Colour> expected;  // the first row, left to right (blue, green, red)
};

void PrintTo(const PngCase& c, std::ostream* out) {
  *out << c.name;
}

class PngColourTypes : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngColourTypes, ShowTheirColoursOverWhite) {
  const PngCase& c = GetParam();
  const DecodedPicture picture = Decoded(testing::EncodePng(c.spec));
  ASSERT_EQ(picture.storedWidth, c.spec.width);
  ASSERT_EQ(picture.storedHeight, c.spec.height);
  for (std::size_t x = 0; x < c.expected.size(); ++x) {
    EXPECT_TRUE(Near(PixelAt(picture.topLeft, int(x), 0), c.expected[x], 0)) << "pixel " << x;
  }
}

testing::PngSpec Spec(int width, int bitDepth, int colorType, Bytes row) {
  return {width, 1, bitDepth, colorType, false, {std::move(row)}};
}

testing::PngSpec PaletteSpec(int bitDepth, Bytes row, Bytes alpha = {}) {
  testing::PngSpec spec = Spec(3, bitDepth, PNG_COLOR_TYPE_PALETTE, std::move(row));
  spec.palette = {{255, 0, 0}, {0, 255, 0}, {10, 20, 30}};
  spec.paletteAlpha = std::move(alpha);
  return spec;
}

testing::PngSpec KeyedRgbSpec() {
  testing::PngSpec spec = Spec(2, 8, PNG_COLOR_TYPE_RGB, {1, 2, 3, 9, 9, 9});
  spec.key = png_color_16{0, 9, 9, 9, 0};  // rgb(9, 9, 9) is transparent
  return spec;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngColourTypes,
    ::testing::Values(
        PngCase{"Grey1",
                Spec(8, 1, PNG_COLOR_TYPE_GRAY, {0b10100000}),
                {{255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {0, 0, 0}}},
        PngCase{"Grey4", Spec(2, 4, PNG_COLOR_TYPE_GRAY, {0x5F}), {{85, 85, 85}, {255, 255, 255}}},
        PngCase{"Grey8", Spec(2, 8, PNG_COLOR_TYPE_GRAY, {7, 200}), {{7, 7, 7}, {200, 200, 200}}},
        // 16-bit samples are scaled with rounding: 0x12FF is 18.9 / 255 -> 19.
        PngCase{"Grey16",
                Spec(2, 16, PNG_COLOR_TYPE_GRAY, {0x12, 0xFF, 0xFF, 0xFF}),
                {{19, 19, 19}, {255, 255, 255}}},
        PngCase{"Rgb16",
                Spec(1, 16, PNG_COLOR_TYPE_RGB, {0x80, 0x00, 0x12, 0xFF, 0x00, 0x7F}),
                {{0, 19, 128}}},
        PngCase{"Palette2", PaletteSpec(2, {0b00011000}), {{0, 0, 255}, {0, 255, 0}, {30, 20, 10}}},
        PngCase{"Palette8WithAlpha",
                PaletteSpec(8, {0, 1, 2}, {0, 128}),
                // transparent red is white; half-transparent green is pale green
                {{255, 255, 255}, {127, 255, 127}, {30, 20, 10}}},
        PngCase{"GreyAlpha8",
                Spec(2, 8, PNG_COLOR_TYPE_GRAY_ALPHA, {0, 255, 100, 0}),
                {{0, 0, 0}, {255, 255, 255}}},
        PngCase{"Rgba8",
                Spec(3, 8, PNG_COLOR_TYPE_RGBA, {200, 100, 0, 255, 200, 100, 0, 0, 0, 0, 255, 64}),
                {{0, 100, 200}, {255, 255, 255}, {255, 191, 191}}},
        PngCase{"Rgba16",
                Spec(1, 16, PNG_COLOR_TYPE_RGBA, {0, 0, 0, 0, 0xFF, 0xFF, 0x80, 0x00}),
                {{255, 127, 127}}},
        PngCase{"RgbWithKey", KeyedRgbSpec(), {{3, 2, 1}, {255, 255, 255}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngPictures, InterlacedAndExifTurnedPicturesShowLikePlainOnes) {
  const auto color = [](int x, int y) { return Rgb(x * 20, y * 30, 77); };
  const DecodedPicture plain = Decoded(testing::EncodeRgbPng(9, 7, color));
  const DecodedPicture interlaced = Decoded(testing::EncodeRgbPng(9, 7, color, true));
  EXPECT_EQ(interlaced.topLeft.bytes, plain.topLeft.bytes);
  EXPECT_TRUE(Near(PixelAt(plain.topLeft, 8, 6), ColourOf(color(8, 6)), 0));

  testing::PngSpec turned{2, 1, 8, PNG_COLOR_TYPE_RGB, false, {{1, 2, 3, 4, 5, 6}}};
  const Bytes exif = testing::ExifWithOrientation(6, false);
  turned.exif = Bytes(exif.begin() + 6, exif.end());
  const DecodedPicture upright = Decoded(testing::EncodePng(turned));
  ASSERT_EQ(upright.storedWidth, 1);
  ASSERT_EQ(upright.storedHeight, 2);
  EXPECT_EQ(PixelAt(upright.topLeft, 0, 0), (Colour{3, 2, 1}));
  EXPECT_EQ(PixelAt(upright.topLeft, 0, 1), (Colour{6, 5, 4}));
}

// Photographs are fitted into 960 x 640, the rows a save at view scale 1
// keeps, not the canvas's 672.
TEST(LargePictures, AreFittedWithTheirProportionsKept) {
  // Left three eighths red, the rest blue, with a one-pixel white frame.
  const auto framed = [](int width, int height) {
    return [width, height](int x, int y) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return Rgb(255, 255, 255);
      return x < width * 3 / 8 ? kRed : kBlue;
    };
  };
  struct Case {
    const char* format;
    Bytes file;
    PictureExtent fitted;
  };
  const Case cases[] = {
      {"JPEG", testing::EncodeJpeg(1920, 960, framed(1920, 960)), {960, 480}},
      {"JPEG on its side",
       [&] {
         testing::JpegOptions options;
         options.orientation = 8;
         return testing::EncodeJpeg(1000, 750, framed(1000, 750), options);
       }(),
       {480, 640}},
      {"PNG", testing::EncodeRgbPng(600, 1200, framed(600, 1200)), {320, 640}},
      {"JPEG as a camera takes it",
       testing::EncodeJpeg(4000, 3000, [](int, int y) { return y >= 2900 ? kBlue : kRed; }),
       {853, 640}},
      {"PNG one row too wide", testing::EncodeRgbPng(961, 100, framed(961, 100)), {960, 100}},
  };
  std::vector<Dib> fitted;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    DecodedPicture picture = Decoded(c.file);
    ASSERT_EQ(picture.storedWidth, c.fitted.width);
    ASSERT_EQ(picture.storedHeight, c.fitted.height);
    ASSERT_EQ(picture.topLeft.width, c.fitted.width);
    ASSERT_EQ(picture.topLeft.height, c.fitted.height);
    fitted.push_back(std::move(picture.topLeft));
  }
  // The content is reduced, not cropped: both colours and the frame's far
  // corner are still there.
  const Dib& wide = fitted[0];
  EXPECT_TRUE(Near(PixelAt(wide, 100, 240), ColourOf(kRed), 8));
  EXPECT_TRUE(Near(PixelAt(wide, 800, 240), ColourOf(kBlue), 8));
  EXPECT_GT(PixelAt(wide, 959, 479).green, 120);  // mixed with the white frame
  const Dib& tall = fitted[2];
  EXPECT_TRUE(Near(PixelAt(tall, 50, 300), ColourOf(kRed), 0));
  EXPECT_TRUE(Near(PixelAt(tall, 300, 300), ColourOf(kBlue), 0));
  // The red ends at source column 225, target column 120 exactly.
  EXPECT_TRUE(Near(PixelAt(tall, 119, 300), ColourOf(kRed), 0));
  EXPECT_TRUE(Near(PixelAt(tall, 120, 300), ColourOf(kBlue), 0));
  // The camera's picture keeps its bottom rows, blue, within the rows a
  // save keeps.
  const Dib& camera = fitted[3];
  EXPECT_TRUE(Near(PixelAt(camera, 400, 639), ColourOf(kBlue), 8));
  EXPECT_TRUE(Near(PixelAt(camera, 400, 600), ColourOf(kRed), 8));
}

// An interlaced picture arrives in passes over the whole frame, so it is
// held whole until the last; at one byte a sample, a grey one takes a
// quarter of what four bytes a pixel would.
TEST(InterlacedPng, IsHeldAtOneByteASampleAndRefusedFromItsHeaderBeyondTheBudget) {
  const auto interlaced = [](int colorType, int bitDepth, int channels) {
    testing::PngSpec spec{2000, 1000, bitDepth, colorType, true};
    spec.rows.assign(1000, Bytes(std::size_t(2000) * channels * bitDepth / 8, 0x80));
    return testing::EncodePng(spec);
  };
  constexpr std::uint64_t kBudget = 2'000'000;  // one byte for each of 2000 x 1000
  FittingReceiver grey(kCanvas);
  const Result<PictureHeader> held =
      DecodePngRows(interlaced(PNG_COLOR_TYPE_GRAY, 1, 1), grey, kBudget);
  EXPECT_TRUE(held.ok()) << held.error();
  FittingReceiver rgb(kCanvas);
  const Result<PictureHeader> refused =
      DecodePngRows(interlaced(PNG_COLOR_TYPE_RGB, 8, 3), rgb, kBudget);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(),
            "decoding the 2000 x 1000 picture would take 6 MB of memory, more than the 1 MB a "
            "picture may take");
  // Row by row, the same picture needs no more than a row.
  testing::PngSpec plain{2000, 1000, 8, PNG_COLOR_TYPE_RGB};
  plain.rows.assign(1000, Bytes(6000, 0x80));
  FittingReceiver rows(kCanvas);
  EXPECT_TRUE(DecodePngRows(testing::EncodePng(plain), rows, kBudget).ok());
}

TEST(InterlacedPng, AHundredMegapixelGreyPictureOfAFewKilobytesOpens) {
  testing::PngSpec spec{65535, 1525, 1, PNG_COLOR_TYPE_GRAY, true};
  spec.rows.assign(1525, Bytes((65535 + 7) / 8, 0xFF));
  const Bytes file = testing::EncodePng(spec);
  EXPECT_LT(file.size(), 20'000u);
  const DecodedPicture picture = Decoded(file);
  EXPECT_EQ(picture.storedWidth, 960);
  EXPECT_EQ(picture.storedHeight, 22);
  EXPECT_EQ(PixelAt(picture.topLeft, 500, 10), (Colour{255, 255, 255}));
}

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

Bytes Half(Bytes bytes) {
  return Cut(bytes, bytes.size() / 2);
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(value >> s));
}

void PutChunk(Bytes& file, const Bytes& typeAndData) {
  PutBigEndian(file, static_cast<std::uint32_t>(typeAndData.size() - 4));
  file.insert(file.end(), typeAndData.begin(), typeAndData.end());
  PutBigEndian(file, testing::ChunkCrc(typeAndData));
}

// A PNG whose header claims the given size, with correct CRCs, followed by
// an empty data chunk.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
  Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header{'I', 'H', 'D', 'R'};
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(file, header);
  PutChunk(file, {'I', 'D', 'A', 'T'});
  return file;
}

// A small JPEG whose frame header is changed to claim the given size.
Bytes JpegClaiming(std::uint16_t width, std::uint16_t height) {
  Bytes file = testing::EncodeJpeg(8, 8, [](int, int) { return Rgb(1, 2, 3); });
  for (std::size_t i = 2; i + 8 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      file[i + 5] = static_cast<std::uint8_t>(height >> 8);
      file[i + 6] = static_cast<std::uint8_t>(height);
      file[i + 7] = static_cast<std::uint8_t>(width >> 8);
      file[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return file;
}

// Flips bytes in the middle of the entropy-coded data.
Bytes Scrambled(Bytes file) {
  for (std::size_t i = file.size() / 2; i < file.size() / 2 + 40; ++i) file[i] ^= 0x5A;
  return file;
}

// The first IDAT's CRC made wrong.
Bytes BadIdatCrc(Bytes file) {
  for (std::size_t i = 8; i + 8 < file.size(); ++i) {
    if (std::equal(file.begin() + i + 4, file.begin() + i + 8, "IDAT")) {
      const std::size_t length =
          (std::size_t{file[i]} << 24) | (file[i + 1] << 16) | (file[i + 2] << 8) | file[i + 3];
      file[i + 8 + length] ^= 0xFF;
      break;
    }
  }
  return file;
}

// A chunk claiming nearly 2 GiB, put right after the header: a decoder that
// takes memory for a chunk before reading it would take it all.
Bytes WithHugeChunk(Bytes file, const char* type) {
  constexpr std::size_t kAfterHeader = 8 + 25;
  Bytes chunk{0x7F, 0xFF, 0xFF, 0x00};
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), {'I', 'I', 42, 0});
  file.insert(file.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return file;
}

struct RefusalCase {
  const char* name;
  Bytes file;
  std::string reason;  // part of the refusal
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class DamagedFiles : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DamagedFiles, AreRefusedWithTheReason) {
  const Result<DecodedPicture> picture = DecodePicture(GetParam().file, kCanvas);
  ASSERT_FALSE(picture.ok());
  EXPECT_NE(picture.error().find(GetParam().reason), std::string::npos) << picture.error();
}

const auto kPhoto = [](int x, int y) { return Rgb(x * 3 % 256, y * 5 % 256, (x ^ y) % 256); };

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFiles,
    ::testing::Values(
        RefusalCase{"JpegCutInHalf", Cut(testing::EncodeJpeg(64, 64, kPhoto), 700),
                    "Premature end of JPEG file"},
        RefusalCase{"ProgressiveJpegCut",
                    Cut(testing::EncodeJpeg(64, 64, kPhoto, {.progressive = true}), 900),
                    "Premature end of JPEG file"},
        RefusalCase{"JpegHeaderOnly", Cut(testing::EncodeJpeg(64, 64, kPhoto), 20), "JPEG"},
        RefusalCase{"JpegScrambled", Scrambled(testing::EncodeJpeg(64, 64, kPhoto)),
                    "Corrupt JPEG data"},
        RefusalCase{"JpegCmyk", testing::EncodeJpeg(8, 8, kPhoto, {.cmyk = true}), "CMYK"},
        RefusalCase{"JpegHuge", JpegClaiming(60000, 60000), "60000 x 60000 pixels"},
        RefusalCase{"PngCut", Half(testing::EncodeRgbPng(64, 64, kPhoto)), "ends in the middle"},
        RefusalCase{"PngBadCrc", BadIdatCrc(testing::EncodeRgbPng(16, 16, kPhoto)), "CRC"},
        RefusalCase{"PngHuge", PngClaiming(100000, 100000), "100000 x 100000"},
        RefusalCase{"PngHugeExifChunk", WithHugeChunk(testing::EncodeRgbPng(4, 4, kPhoto), "eXIf"),
                    "ends in the middle"},
        RefusalCase{"PngHugeTextChunk", WithHugeChunk(testing::EncodeRgbPng(4, 4, kPhoto), "tEXt"),
                    "ends in the middle"},
        RefusalCase{"PngTooManyPixels", PngClaiming(20000, 20000), "20000 x 20000"},
        RefusalCase{"PngSignatureOnly", Cut(testing::EncodeRgbPng(4, 4, kPhoto), 8),
                    "ends in the middle"},
        // Neither JPEG nor PNG: the BMP decoder says what the file starts with.
        RefusalCase{"Gif", Bytes{'G', 'I', 'F', '8', '9', 'a'},
                    "not a BMP file: it starts with 0x47 0x49"},
        RefusalCase{"Empty", Bytes{}, "BMP file is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

class PictureFiles : public ::testing::Test {
 protected:
  testing::TempFolder folder_{"korvel-pictures"};
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
};

TEST_F(PictureFiles, BmpFilesReadExactlyAsTheBmpDecoderReadsThem) {
  for (const auto& [width, height] : {std::pair{1023, 802}, std::pair{641, 481}, std::pair{3, 2}}) {
    const std::string path = Path("picture.bmp");
    testing::WriteBmp(path, width, height);
    const Result<DecodedPicture> picture = LoadPictureFile(path, kCanvas);
    const Result<DecodedPicture> bmp = LoadBmpFile(path, 960, 672);
    ASSERT_TRUE(picture.ok() && bmp.ok()) << picture.error();
    EXPECT_EQ(picture->storedWidth, width);  // large BMPs are cropped, not fitted
    EXPECT_EQ(picture->storedHeight, height);
    EXPECT_EQ(picture->topLeft.width, bmp->topLeft.width);
    EXPECT_EQ(picture->topLeft.bytes, bmp->topLeft.bytes);
  }
}

TEST_F(PictureFiles, FormatsAreToldByContentNotName) {
  testing::WriteBytes(Path("photo.bmp"), testing::EncodeJpeg(20, 10, kPhoto));
  testing::WriteBytes(Path("shot.jpg"), testing::EncodeRgbPng(30, 10, kPhoto));
  EXPECT_EQ(LoadPictureFile(Path("photo.bmp"), kCanvas)->storedWidth, 20);
  EXPECT_EQ(LoadPictureFile(Path("shot.jpg"), kCanvas)->storedWidth, 30);
}

TEST_F(PictureFiles, RefusalsNameTheFileAndTheReason) {
  testing::WriteBytes(Path("cut.jpg"), Cut(testing::EncodeJpeg(64, 64, kPhoto), 700));
  testing::WriteBytes(Path("cut.png"), Half(testing::EncodeRgbPng(64, 64, kPhoto)));
  testing::WriteBytes(Path("notes.txt"), Bytes{'h', 'e', 'l', 'l', 'o'});
  std::filesystem::create_directory(Path("folder.png"));
  const std::pair<std::string, std::string> cases[] = {
      {"cut.jpg", Path("cut.jpg") + ": JPEG file: Premature end of JPEG file"},
      {"cut.png", Path("cut.png") + ": PNG file: the file ends in the middle of the picture"},
      {"notes.txt", Path("notes.txt") + ": not a BMP file"},
      {"missing.png", "cannot open picture file '" + Path("missing.png") + "'"},
      {"folder.png", "it is a directory"},
  };
  for (const auto& [name, message] : cases) {
    const Result<DecodedPicture> picture = LoadPictureFile(Path(name), kCanvas);
    ASSERT_FALSE(picture.ok()) << name;
    EXPECT_NE(picture.error().find(message), std::string::npos) << picture.error();
  }
}

}  // namespace
}  // namespace korvel
