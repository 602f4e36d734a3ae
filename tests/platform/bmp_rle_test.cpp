// RLE escapes decoded from hand-written streams: deltas, early ends, padding,
// alternating nibbles, and runs that overrun the row or the picture.
#include <gtest/gtest.h>

#include "platform/bmp_decoder.h"
#include "tests/platform/bmp_test_builder.h"

namespace korvel {
namespace {

using testing::BmpBuilder;
using testing::Colour;
using testing::DistinctColour;
using testing::PixelAt;

struct RleCase {
  const char* name;
  bool nibbles;
  std::vector<std::uint8_t> stream;
  // Screen rows from the top: '0'-'9' are palette entries, '.' is black.
  std::vector<std::string> expected;
};

// Ten palette entries, so index 15 lies beyond the palette.
constexpr int kPaletteSize = 10;

const std::vector<RleCase>& Cases() {
  static const std::vector<RleCase> cases = {
      {"DeltaAndEarlyEndLeaveEntryZero",
       false,
       {2, 1, 0, 2, 1, 1, 1, 2, 0, 1},
       {"0000", "0002", "1100"}},
      {"StreamWithoutEndMarkSimplyEnds", false, {3, 1, 0, 0, 2, 2}, {"2200", "1110"}},
      {"OddAbsoluteRunIsWordPadded", false, {0, 3, 1, 2, 3, 0, 2, 4, 0, 1}, {"12344"}},
      {"RunOverrunningRowIsClippedNotWrapped",
       false,
       {5, 1, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1},
       {"020", "111"}},
      {"AbsoluteRunOverrunningRowIsClipped",
       false,
       {0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 0, 1, 4, 0, 1},
       {"04", "12"}},
      {"RowsPastTheTopAreIgnored", false, {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 1}, {"11"}},
      {"DeltaBeyondPictureEndsIt", false, {1, 1, 0, 2, 200, 200, 1, 2, 0, 1}, {"00", "10"}},
      {"TruncatedAbsoluteRunKeepsWhatWasRead", false, {0, 4, 1, 2}, {"1200"}},
      {"TruncatedDeltaEnds", false, {1, 3, 0, 2, 1}, {"30"}},
      {"IndexBeyondPaletteIsBlack", false, {1, 15, 1, 200, 0, 1}, {"..0"}},
      {"Rle4RunAlternatesNibbles", true, {5, 0x12, 0, 1}, {"12121"}},
      {"Rle4EvenByteAbsoluteRunHasNoPadding", true, {0, 3, 0x34, 0x50, 3, 0x66}, {"345666"}},
      {"Rle4OddByteAbsoluteRunIsPadded", true, {0, 5, 0x12, 0x34, 0x50, 0, 2, 0x77}, {"1234577"}},
      {"Rle4DeltaThenRun", true, {0, 2, 2, 1, 2, 0x89, 0, 1}, {"0089", "0000"}},
      {"Rle4IndexBeyondPaletteIsBlack", true, {2, 0xF1, 0, 1}, {".1"}},
  };
  return cases;
}

class BmpRleTest : public ::testing::TestWithParam<RleCase> {};

TEST_P(BmpRleTest, DecodesStreamToExpectedPixels) {
  const RleCase& c = GetParam();
  BmpBuilder b;
  b.width = static_cast<std::int32_t>(c.expected[0].size());
  b.height = static_cast<std::int32_t>(c.expected.size());
  b.bitsPerPixel = c.nibbles ? 4 : 8;
  b.compression = c.nibbles ? 2 : 1;
  b.coloursUsed = kPaletteSize;
  for (int i = 0; i < kPaletteSize; ++i) b.palette.push_back(DistinctColour(i));
  b.pixels = c.stream;
  const Result<DecodedPicture> picture = DecodeBmp(b.Build(), 960, 672);
  ASSERT_TRUE(picture.ok()) << picture.error();
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const char want = c.expected[y][x];
      const Colour colour = want == '.' ? Colour{} : DistinctColour(want - '0');
      EXPECT_EQ(PixelAt(picture->topLeft, x, y), colour) << "pixel (" << x << ", " << y << ")";
    }
  }
  // Written over the bitmap of another picture, the stream gives the same bytes.
  Dib used = Dib::Create(7, 5);
  std::fill(used.bytes.begin(), used.bytes.end(), std::uint8_t{0xAB});
  const Result<DecodedPicture> over = DecodeBmp(b.Build(), 960, 672, std::move(used));
  ASSERT_TRUE(over.ok()) << over.error();
  EXPECT_EQ(over->topLeft.bytes, picture->topLeft.bytes);
}

INSTANTIATE_TEST_SUITE_P(Escapes, BmpRleTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A stream that cannot fill even the bottom row of a huge picture still
// returns the kept region, filled with entry 0, without walking every pixel.
TEST(BmpRle, TinyStreamForHugePictureGivesEntryZero) {
  BmpBuilder b;
  b.width = kMaxBmpDimension;
  b.height = kMaxBmpDimension;
  b.bitsPerPixel = 8;
  b.compression = 1;
  b.palette = {DistinctColour(0), DistinctColour(1)};
  b.coloursUsed = 2;
  b.pixels = {255, 1, 255, 1, 0, 0, 0, 2, 255, 255, 0, 1};
  const Result<DecodedPicture> picture = DecodeBmp(b.Build(), 960, 672);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->storedWidth, kMaxBmpDimension);
  EXPECT_EQ(picture->topLeft.width, 960);
  EXPECT_EQ(picture->topLeft.height, 672);
  EXPECT_EQ(PixelAt(picture->topLeft, 0, 0), DistinctColour(0));
  EXPECT_EQ(PixelAt(picture->topLeft, 959, 671), DistinctColour(0));
}

}  // namespace
}  // namespace korvel
