// The JPEG and PNG encoders of the export: pictures read back by the same
// libraries, the Exif data and the sRGB mark they carry, bands of rows taken
// in order, and the sources and sinks that fail part way.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/exif_export.h"
#include "platform/jpeg_decoder.h"
#include "platform/jpeg_encoder.h"
#include "platform/picture_formats.h"
#include "platform/png_encoder.h"
#include "platform/srgb_profile.h"
#include "tests/support/camera_exif.h"
#include "tests/support/photo_files.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture with gradients, noise and a hard edge, rows packed top first.
Bytes Picture(int width, int height) {
  Bytes rgb;
  unsigned state = 7;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      const int noise = static_cast<int>(state >> 29);
      const bool edge = x > width / 2;
      rgb.push_back(static_cast<std::uint8_t>((edge ? 200 : 40) + noise));
      rgb.push_back(static_cast<std::uint8_t>(255 * y / height));
      rgb.push_back(static_cast<std::uint8_t>(255 * x / width));
    }
  }
  return rgb;
}

struct ReadJpeg {
  int width = 0, height = 0;
  int lumaSampling = 0;  // horizontal sampling factor of the first component
  Bytes rgb;
  Bytes icc;
  std::vector<int> markers;  // the saved APP markers in file order
  bool jfif = false;
};

ReadJpeg ReadBack(const Bytes& file) {
  ReadJpeg out;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  for (int m = 0; m < 16; ++m) jpeg_save_markers(&info, JPEG_APP0 + m, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  for (jpeg_saved_marker_ptr m = info.marker_list; m != nullptr; m = m->next) {
    out.markers.push_back(m->marker);
  }
  out.jfif = info.saw_JFIF_marker != 0;
  out.lumaSampling = info.comp_info[0].h_samp_factor;
  JOCTET* icc = nullptr;
  unsigned iccSize = 0;
  if (jpeg_read_icc_profile(&info, &icc, &iccSize)) {
    out.icc.assign(icc, icc + iccSize);
    std::free(icc);
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<std::size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

double MeanDifference(const Bytes& a, const Bytes& b) {
  EXPECT_EQ(a.size(), b.size());
  double sum = 0;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// An odd size, not a whole number of blocks or bands.
constexpr int kWidth = 317;
constexpr int kHeight = 211;

TEST(JpegEncoder, PictureExifAndProfileReadBack) {
  const Bytes rgb = Picture(kWidth, kHeight);
  const testing::CameraExif camera = testing::MakeCameraExif(
      true, testing::EncodeJpeg(8, 8, [](int, int) { return Rgb(0, 0, 0); }));
  const auto exif = ExifForExport(camera.tiff, {kWidth, kHeight});
  ASSERT_TRUE(exif) << exif.error();
  const auto file =
      EncodeJpegPictureToMemory(BandsOfPicture(rgb, kWidth, kHeight, 16), {.exif = exif.value()});
  ASSERT_TRUE(file) << file.error();

  // The Exif segment comes first, as a camera writes it, with no JFIF one.
  ASSERT_GE(file->size(), 4u);
  EXPECT_EQ(file.value()[2], 0xFF);
  EXPECT_EQ(file.value()[3], JPEG_APP0 + 1);
  const ReadJpeg back = ReadBack(file.value());
  EXPECT_FALSE(back.jfif);
  EXPECT_EQ(back.markers, (std::vector<int>{JPEG_APP0 + 1, JPEG_APP0 + 2}));
  const std::span<const std::uint8_t> carried = ExifOfJpegFile(file.value());
  EXPECT_EQ(Bytes(carried.begin(), carried.end()), exif.value());
  EXPECT_EQ(
      testing::ExifNumber(testing::LoadWithLibexif(carried), EXIF_IFD_0, EXIF_TAG_ORIENTATION), 1);

  const std::span<const std::uint8_t> srgb = SrgbIccProfile();
  EXPECT_EQ(back.icc, Bytes(srgb.begin(), srgb.end()));
  ASSERT_EQ(back.width, kWidth);
  ASSERT_EQ(back.height, kHeight);
  EXPECT_LT(MeanDifference(back.rgb, rgb), 2.0);
  EXPECT_EQ(back.lumaSampling, 1) << "full colour at quality 92";

  // The program opens it as it is: orientation 1, nothing turned.
  const auto shown = DecodeFullSizePicture(file.value());
  ASSERT_TRUE(shown) << shown.error();
  EXPECT_EQ(shown->upright.width, kWidth);
}

TEST(JpegEncoder, WithoutExifItIsAPlainJfifFile) {
  const Bytes rgb = Picture(40, 30);
  const auto file = EncodeJpegPictureToMemory(BandsOfPicture(rgb, 40, 30), {});
  ASSERT_TRUE(file) << file.error();
  const ReadJpeg back = ReadBack(file.value());
  EXPECT_TRUE(back.jfif);
  EXPECT_TRUE(ExifOfJpegFile(file.value()).empty());
  EXPECT_FALSE(back.icc.empty());
}

TEST(JpegEncoder, QualityChoosesSizeAndColourResolution) {
  const Bytes rgb = Picture(kWidth, kHeight);
  struct Case {
    int quality;
    int lumaSampling;
  };
  std::size_t previous = 0;
  for (const Case c :
       {Case{10, 2}, {kFullColourJpegQuality - 1, 2}, {kFullColourJpegQuality, 1}, {100, 1}}) {
    const auto file =
        EncodeJpegPictureToMemory(BandsOfPicture(rgb, kWidth, kHeight), {.quality = c.quality});
    ASSERT_TRUE(file) << file.error();
    EXPECT_GT(file->size(), previous) << c.quality;
    previous = file->size();
    EXPECT_EQ(ReadBack(file.value()).lumaSampling, c.lumaSampling) << c.quality;
  }
}

TEST(PngEncoder, PictureExifAndSrgbChunkReadBack) {
  const Bytes rgb = Picture(kWidth, kHeight);
  const Bytes exif = {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto file =
      EncodePngPictureToMemory(BandsOfPicture(rgb, kWidth, kHeight, 50), {.exif = exif});
  ASSERT_TRUE(file) << file.error();

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, file->data(), file->size()));
  image.format = PNG_FORMAT_RGB;
  Bytes back(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, nullptr));
  EXPECT_EQ(back, rgb);

  const std::span<const std::uint8_t> carried = ExifOfPngFile(file.value());
  EXPECT_EQ(Bytes(carried.begin(), carried.end()), exif);
  const auto chunkAt = [&](const char* type) {
    const std::string bytes(file->begin(), file->end());
    return bytes.find(type);
  };
  EXPECT_LT(chunkAt("sRGB"), chunkAt("IDAT"));
  EXPECT_LT(chunkAt("eXIf"), chunkAt("IDAT")) << "readers look for the orientation there";
  EXPECT_EQ(file.value()[chunkAt("sRGB") + 4], PNG_sRGB_INTENT_PERCEPTUAL);
}

// Both encoders, for the tests that hold for each.
struct Encoder {
  const char* name;
  Result<std::uint64_t> (*encode)(const RgbBands&, const ByteSink&);
};

void PrintTo(const Encoder& e, std::ostream* out) {
  *out << e.name;
}

class EitherEncoder : public ::testing::TestWithParam<Encoder> {};

INSTANTIATE_TEST_SUITE_P(Formats, EitherEncoder,
                         ::testing::Values(Encoder{"Jpeg",
                                                   [](const RgbBands& p, const ByteSink& s) {
                                                     return EncodeJpegPicture(p, {}, s);
                                                   }},
                                           Encoder{"Png",
                                                   [](const RgbBands& p, const ByteSink& s) {
                                                     return EncodePngPicture(p, {}, s);
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EitherEncoder, TakesTheBandsInOrderAndCountsTheBytes) {
  const Bytes rgb = Picture(50, 100);
  const RgbBands memory = BandsOfPicture(rgb, 50, 100, 32);
  std::vector<std::pair<int, int>> asked;
  RgbBands bands = memory;
  bands.fill = [&](int first, int rows, std::span<std::uint8_t> out) {
    asked.emplace_back(first, rows);
    EXPECT_EQ(out.size(), static_cast<std::size_t>(rows) * 50 * 3);
    return memory.fill(first, rows, out);
  };
  Bytes file;
  const Result<std::uint64_t> written = GetParam().encode(bands, AppendingTo(file));
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 32}, {32, 32}, {64, 32}, {96, 4}}));
  EXPECT_EQ(written.value(), file.size());
}

TEST_P(EitherEncoder, StopsWhereTheSourceFails) {
  const Bytes rgb = Picture(50, 100);
  const RgbBands memory = BandsOfPicture(rgb, 50, 100, 10);
  int bandsAsked = 0;
  RgbBands failing = memory;
  failing.fill = [&](int first, int rows, std::span<std::uint8_t> out) {
    return ++bandsAsked < 3 && memory.fill(first, rows, out);
  };
  Bytes file;
  const Result<std::uint64_t> written = GetParam().encode(failing, AppendingTo(file));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "the picture's rows could not be made");
  EXPECT_EQ(bandsAsked, 3);
}

TEST_P(EitherEncoder, StopsWhereTheSinkFails) {
  // Large enough for several chunks of output in either format.
  const Bytes rgb = Picture(1200, 800);
  for (int taken : {0, 1}) {
    int calls = 0;
    const ByteSink full = [&](std::span<const std::uint8_t>) { return calls++ < taken; };
    const Result<std::uint64_t> written = GetParam().encode(BandsOfPicture(rgb, 1200, 800), full);
    ASSERT_FALSE(written) << taken;
    EXPECT_EQ(written.error(), "the file's bytes could not be written");
    EXPECT_EQ(calls, taken + 1);
  }
}

TEST_P(EitherEncoder, RefusesWhatItCannotWrite) {
  const Bytes rgb = Picture(4, 4);
  const struct {
    const char* what;
    RgbBands bands;
  } cases[] = {
      {"no source", {4, 4, 64, {}}},
      {"no width", BandsOfPicture(rgb, 0, 4)},
      {"negative height", BandsOfPicture(rgb, 4, -1)},
      {"no rows per band", BandsOfPicture(rgb, 4, 4, 0)},
      {"a side too long", BandsOfPicture(rgb, 4, 1 << 24)},
  };
  for (const auto& c : cases) {
    Bytes file;
    const Result<std::uint64_t> written = GetParam().encode(c.bands, AppendingTo(file));
    EXPECT_FALSE(written) << c.what;
    EXPECT_TRUE(file.empty()) << c.what;
  }
}

TEST(JpegEncoder, RefusesBadQualityAndExifTooLargeForASegment) {
  const Bytes rgb = Picture(4, 4);
  for (int quality : {0, 101, -5}) {
    const auto file = EncodeJpegPictureToMemory(BandsOfPicture(rgb, 4, 4), {.quality = quality});
    ASSERT_FALSE(file);
    EXPECT_NE(file.error().find("quality"), std::string::npos) << file.error();
  }
  const Bytes huge(kMaxJpegExifSize + 1, 0);
  const auto file = EncodeJpegPictureToMemory(BandsOfPicture(rgb, 4, 4), {.exif = huge});
  ASSERT_FALSE(file);
  EXPECT_NE(file.error().find("Exif"), std::string::npos) << file.error();
  const Bytes largest(kMaxJpegExifSize, 0);
  EXPECT_TRUE(EncodeJpegPictureToMemory(BandsOfPicture(rgb, 4, 4), {.exif = largest}));
}

}  // namespace
}  // namespace korvel
