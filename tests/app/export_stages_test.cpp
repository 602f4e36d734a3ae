// A recipe with a whole-picture step: the per-pixel steps before it are made
// into the picture it takes, the ones after it run in bands on what it gives,
// and the progress the window shows only ever moves forward to its end.
#include "app/export_stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/recipe_steps.h"
#include "platform/picture_formats.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"

namespace korvel::testing {
namespace {

// The left half of the picture, as an area cut out would be; two progress
// reports on the way.
Result<Dib> LeftHalf(const Dib& upright, const RecipeStep&, const WholePictureWork& work) {
  // Integer division: 50 columns give 25, and a 1-column picture gives 0, which refuses, as the
  // refusal test below relies on.
  const int width = upright.width / 2;
  if (width == 0) return Result<Dib>::Fail("too narrow to halve");
  Dib half = Dib::Create(width, upright.height);
  for (int y = 0; y < upright.height; ++y) {
    // Three bytes a pixel, so width * 3 bytes are the row's left half.
    std::copy_n(upright.ScreenRow(y), width * 3, half.ScreenRow(y));
    // With 150 rows, reports come at y 0, 40, 80 and 120, each against a total of 150.
    if (work.progress && y % 40 == 0) work.progress(y, upright.height);
  }
  return Result<Dib>::Ok(std::move(half));
}

// Every channel becomes 255 minus itself; all three planes are walked with the blue plane's width
// and height.
void Invert(const PlaneSetView& band, const RecipeStep&) {
  for (const PlaneView* plane : {&band.blue, &band.green, &band.red})
    for (int y = 0; y < band.blue.height; ++y)
      for (int x = 0; x < band.blue.width; ++x) plane->At(x, y) = 255 - plane->At(x, y);
}

// Only blue is zeroed; green and red pass through unchanged.
void DropBlue(const PlaneSetView& band, const RecipeStep&) {
  for (int y = 0; y < band.blue.height; ++y)
    for (int x = 0; x < band.blue.width; ++x) band.blue.At(x, y) = 0;
}

// kHalve fills only the fourth member, the whole-picture function, leaving the two per-pixel ones
// null; kInvert and kDropBlue fill only the per-pixel one.
const StepTransform kHalve{{"test.halve", {}}, nullptr, nullptr, LeftHalf};
const StepTransform kInvert{{"test.invert", {}}, Invert};
const StepTransform kDropBlue{{"test.drop_blue", {}}, DropBlue};

// Each channel from the coordinates, kept within 0..255 by % 256; at (1, 2) that is 13, 12, 42.
ColorRef Varied(int x, int y) {
  return Rgb((x * 7 + y * 3) % 256, (x * 2 + y * 5) % 256, (x * y + 40) % 256);
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// On a failed decode the test is marked failed and an empty Dib comes back, so the size checks
// after it fail too.
Dib Decoded(const std::filesystem::path& path) {
  Result<FullSizePicture> picture = DecodeFullSizePicture(FileBytes(path));
  EXPECT_TRUE(picture.ok()) << picture.error();
  return picture ? std::move(picture.value().upright) : Dib{};
}

TEST(ExportStages, StepsBeforeAndAfterAWholeStepRunOnTheRightPictures) {
  TempFolder folder;
  const std::filesystem::path input = folder / "photo.png";
  WriteBytes(input.string(), EncodeRgbPng(50, 150, Varied));
  const Dib original = Decoded(input);
  // Invert runs before the halving and DropBlue after it, so each output pixel must have blue 0
  // and green and red the inverse of the original at the same place.
  const std::vector<BoundStep> steps{{&kInvert, {}}, {&kHalve, {}}, {&kDropBlue, {}}};
  ASSERT_TRUE(HasWholePictureStep(steps));
  // One thread runs every band on the caller; two add one worker beside it.
  for (const int threads : {1, 2}) {
    WorkerPool workers(threads);
    Result<FullSizePicture> picture = DecodeFullSizePicture(FileBytes(input));
    ASSERT_TRUE(picture.ok());
    std::vector<std::pair<int, int>> reports;
    const std::filesystem::path output = folder / "out.png";
    const Result<void> written = WriteStagedExport({picture.value(), steps, workers,
                                                    [&](int done, int total) {
                                                      reports.push_back({done, total});
                                                    }},
                                                   output, {.type = ExportType::Png});
    ASSERT_TRUE(written.ok()) << written.error();
    const Dib got = Decoded(output);
    // The halved size: 50 / 2 = 25 columns, the 150 rows kept.
    ASSERT_EQ(got.width, 25);
    ASSERT_EQ(got.height, 150);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 25; ++x) {
        const std::uint8_t* was = original.ScreenRow(y) + x * 3;
        const std::uint8_t* now = got.ScreenRow(y) + x * 3;
        ASSERT_EQ(now[0], 0) << x << "," << y;
        ASSERT_EQ(now[1], 255 - was[1]) << x << "," << y;
        ASSERT_EQ(now[2], 255 - was[2]) << x << "," << y;
      }
    ASSERT_FALSE(reports.empty());
    // Pairs sort on done first, and the next check holds every total equal, so this says done
    // never goes back.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back().first, reports.back().second);
    EXPECT_TRUE(std::all_of(reports.begin(), reports.end(),
                            [&](auto r) { return r.second == reports.back().second; }));
  }
}

TEST(ExportStages, AWholeStepThatRefusesNamesItselfAndWritesNothing) {
  TempFolder folder;
  const std::filesystem::path input = folder / "thin.png";
  // A 1 x 4 picture: halving leaves 0 columns, so the step refuses.
  WriteBytes(input.string(), EncodeRgbPng(1, 4, Varied));
  Result<FullSizePicture> picture = DecodeFullSizePicture(FileBytes(input));
  ASSERT_TRUE(picture.ok());
  WorkerPool workers(1);
  const std::vector<BoundStep> steps{{&kHalve, {}}};
  const std::filesystem::path output = folder / "out.png";
  const Result<void> written =
      WriteStagedExport({picture.value(), steps, workers, {}}, output, {.type = ExportType::Png});
  ASSERT_FALSE(written.ok());
  // The error carries both the step's name and the step's own message.
  EXPECT_NE(written.error().find("test.halve"), std::string::npos) << written.error();
  EXPECT_NE(written.error().find("too narrow"), std::string::npos) << written.error();
  EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace korvel::testing
