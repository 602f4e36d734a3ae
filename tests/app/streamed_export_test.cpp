// A photograph written as it is decoded makes the very file that the same
// photograph decoded whole first makes: pixels, Exif and profile to the
// byte. Turns that need the whole picture, and BMP files in or out, take the
// whole path; a picture damaged after its header writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/band_export.h"
#include "app/photo_export.h"
#include "image/recipe.h"
#include "platform/picture_formats.h"
#include "tests/support/camera_exif.h"
#include "tests/support/photo_files.h"
#include "tests/support/photo_formats.h"
#include "tests/support/temp_folder.h"

namespace korvel::testing {
namespace {

// Five bands and a part: more than the slots the decoder fills ahead, so
// every slot is used again.
constexpr int kWidth = 83;
constexpr int kHeight = 5 * kExportBandRows + 21;

ColorRef Varied(int x, int y) {
  return Rgb((x * 7 + y * 3) % 256, (x * 2 + y * 5) % 256, (x * y + 40) % 256);
}

Recipe Look() {
  return {{
      {"filter.light_core", {{"start", 12}, {"end", 240}, {"blank", 0}}},
      {"filter.color_power", {{"red", 160}, {"green", 150}, {"blue", 140}}},
      {"dyeing.tint", {{"mode", 1}, {"power", 2}, {"base", 3}, {"area", 1}, {"colour", 51}}},
  }};
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The TIFF data as an APP1 segment right after the JPEG's start marker.
Bytes WithJpegExif(const Bytes& jpeg, const ExifBytes& tiff) {
  const std::size_t length = 2 + 6 + tiff.size();
  Bytes file(jpeg.begin(), jpeg.begin() + 2);
  const std::uint8_t segment[] = {
      0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length), 'E', 'x', 'i', 'f', 0, 0};
  file.insert(file.end(), std::begin(segment), std::end(segment));
  file.insert(file.end(), tiff.begin(), tiff.end());
  file.insert(file.end(), jpeg.begin() + 2, jpeg.end());
  return file;
}

// A camera's Exif (thumbnail, maker note, GPS) with the orientation given.
Bytes CameraJpeg(int orientation) {
  CameraExif camera = MakeCameraExif(true, EncodeJpeg(8, 8, [](int, int) { return Rgb(9, 9, 9); }));
  camera.Set(TiffBuilder::ValueFieldOf(camera.first, 2), static_cast<std::uint32_t>(orientation),
             2);
  return WithJpegExif(EncodeJpeg(kWidth, kHeight, Varied), camera.tiff);
}

// What the file makes through the whole-picture path, as the export made it
// before pictures were streamed.
std::vector<std::uint8_t> WrittenWhole(const Bytes& file, std::span<const BoundStep> steps,
                                       const std::filesystem::path& output,
                                       const ExportSettings& settings) {
  Result<FullSizePicture> picture = DecodeFullSizePicture(file);
  EXPECT_TRUE(picture.ok()) << picture.error();
  if (!picture) return {};
  WorkerPool workers(2);
  const Result<void> written =
      WriteBandedExport({picture.value(), steps, workers, {}}, output, settings);
  EXPECT_TRUE(written.ok()) << written.error();
  return FileBytes(output);
}

struct PathCase {
  const char* name;
  Bytes (*file)();
  ExportType type;
  bool streams;
};

const PathCase kPathCases[] = {
    {"a JPEG without Exif", [] { return EncodeJpeg(kWidth, kHeight, Varied); }, ExportType::Jpeg,
     true},
    {"a camera JPEG, upright", [] { return CameraJpeg(1); }, ExportType::Jpeg, true},
    {"a camera JPEG, mirrored", [] { return CameraJpeg(2); }, ExportType::Jpeg, true},
    {"a camera JPEG, as PNG", [] { return CameraJpeg(1); }, ExportType::Png, true},
    {"a JPEG in Display P3",
     [] { return WithJpegProfile(EncodeJpeg(kWidth, kHeight, Varied), DisplayP3Profile()); },
     ExportType::Jpeg, true},
    {"an interlaced PNG", [] { return EncodeRgbPng(kWidth, kHeight, Varied, true); },
     ExportType::Jpeg, true},
    {"a camera JPEG, turned half round", [] { return CameraJpeg(3); }, ExportType::Jpeg, false},
    {"a camera JPEG, turned a quarter", [] { return CameraJpeg(6); }, ExportType::Jpeg, false},
    {"a camera JPEG, as BMP", [] { return CameraJpeg(1); }, ExportType::Bmp, false},
};

TEST(StreamedExport, WritesTheFileTheWholePicturePathWrites) {
  TempFolder folder;
  const Result<std::vector<BoundStep>> steps = BindRecipe(Look());
  ASSERT_TRUE(steps.ok()) << steps.error();
  for (const PathCase& c : kPathCases) {
    const Bytes file = c.file();
    const ExportSettings settings{.type = c.type};
    const Result<PictureHeader> header = ReadPhotoHeader(SniffPictureFormat(file), file);
    ASSERT_TRUE(header.ok()) << c.name << ": " << header.error();
    EXPECT_EQ(CanStream(header.value(), steps.value(), settings), c.streams) << c.name;

    const std::vector<std::uint8_t> whole =
        WrittenWhole(file, steps.value(), folder / "whole", settings);
    ASSERT_FALSE(whole.empty()) << c.name;
    const std::string name = "photo";
    // On every core, and on one, as each job of a batch runs it.
    for (const int threads : {0, 1}) {
      ExportSettings chosen = settings;
      chosen.threads = threads;
      const std::optional<ExportFault> fault =
          ExportPictureFile({name, file, steps.value()}, folder / "chosen", chosen);
      ASSERT_FALSE(fault) << c.name << ": " << fault->reason;
      EXPECT_TRUE(FileBytes(folder / "chosen") == whole) << c.name << " on " << threads;
    }
  }
}

// The window's bar moves on the thread that asked for the save, one band
// at a time, to its end.
TEST(StreamedExport, ProgressIsToldBandByBandOnTheCallingThread) {
  TempFolder folder;
  const Result<std::vector<BoundStep>> steps = BindRecipe(Look());
  ASSERT_TRUE(steps.ok()) << steps.error();
  const Bytes file = EncodeJpeg(kWidth, kHeight, Varied);
  std::vector<int> told;
  bool elsewhere = false;
  const std::thread::id caller = std::this_thread::get_id();
  const std::string name = "photo";
  const std::optional<ExportFault> fault =
      ExportPictureFile({name, file, steps.value(), nullptr,
                         [&](int done, int total) {
                           told.push_back(done);
                           EXPECT_EQ(total, 6);
                           elsewhere = elsewhere || std::this_thread::get_id() != caller;
                         }},
                        folder / "out.jpg", {});
  ASSERT_FALSE(fault) << fault->reason;
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(elsewhere);
}

// Damaged past its header: the decoder fails while bands are being written.
TEST(StreamedExport, APictureDamagedPastItsHeaderWritesNothingAndSaysWhy) {
  TempFolder folder;
  Bytes file = EncodeJpeg(kWidth, kHeight, Varied);
  file.resize(file.size() * 2 / 3);
  const std::filesystem::path input = folder / "cut.jpg";
  WriteBytes(input.string(), file);
  const std::filesystem::path output = folder / "out.jpg";
  WriteBytes(output.string(), {1, 2, 3});
  ASSERT_TRUE(ReadPhotoHeader(PictureFormat::kJpeg, file).ok());

  for (const int threads : {0, 1}) {
    const Result<void> written = ExportPhotoFile(input, Look(), output, {.threads = threads});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().rfind("picture file '" + input.string() + "': ", 0), 0u)
        << written.error();
    EXPECT_EQ(FileBytes(output), (std::vector<std::uint8_t>{1, 2, 3})) << "the old file is kept";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2)
        << "no partial file is left on " << threads << " threads";
  }
}

}  // namespace
}  // namespace korvel::testing
