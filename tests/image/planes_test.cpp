// Plane conversions, margins and the half-size preview.
#include "image/planes.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace korvel {
namespace {

// Each test gets a fresh fixture: a heap-held ImagePlanes and a canvas byte buffer of kCanvasBytes
// zeros, so any byte a call writes shows up against the zeros.
struct PlanesFixture : ::testing::Test {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes, 0);

  // Stored rows are kCanvasWidth pixels apart whatever the picture's width, at three bytes a
  // pixel; for example, stored row 1, column 2 starts at byte (kCanvasWidth + 2) * 3.
  const std::uint8_t* Pixel(int storedRow, int col) const {
    return bytes.data() + (static_cast<std::size_t>(storedRow) * kCanvasWidth + col) * 3;
  }
  bool IsWhite(int storedRow, int col) const {
    const std::uint8_t* p = Pixel(storedRow, col);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
  }
};

// Store keeps only the low eight bits of each value, so 256 gives 0, -1 gives 255 and 300 gives
// 300 - 256 = 44; byte i * 3 + 2 is the red byte of pixel i.
TEST_F(PlanesFixture, StoreKeepsTheLowEightBits) {
  const int values[] = {256, -1, 300, 255, 0};
  const int expected[] = {0, 255, 44, 255, 0};
  for (int i = 0; i < 5; ++i) planes->work.red[i] = values[i];
  StoreWorkToBitmap(*planes, bytes, kCanvasWidth, kCanvasHeight);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bytes[i * 3 + 2], expected[i]) << "value " << values[i];
}

// Pixel 961's three bytes load into the blue, green and red planes in that order. Save must come
// before the overwrite to 99 for Restore to bring back 30.
TEST_F(PlanesFixture, LoadAndStoreRoundTripInByteOrderBlueGreenRed) {
  bytes[3 * 961 + 0] = 10;
  bytes[3 * 961 + 1] = 20;
  bytes[3 * 961 + 2] = 30;
  LoadWorkFromBitmap(*planes, bytes, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(planes->work.blue[961], 10);
  EXPECT_EQ(planes->work.green[961], 20);
  EXPECT_EQ(planes->work.red[961], 30);
  SaveWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  planes->work.red[961] = 99;
  RestoreWorkPlanes(*planes, kCanvasWidth, kCanvasHeight);
  EXPECT_EQ(planes->work.red[961], 30);
}

// The row loops run as vector clones in the optimised build; over random
// bytes and values, at widths with and without a vector tail, they give what
// one pixel at a time gives.
TEST_F(PlanesFixture, ConversionsMatchTheirDirectForm) {
  // A fixed seed makes every run see the same bytes and values, so a failure repeats.
  std::mt19937 random(26);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  // Rows stay kCanvasWidth apart even when narrower widths are loaded. The narrow widths use five
  // rows, and width 1 leaves no full vector block at all.
  for (const int width : {kCanvasWidth, kCanvasWidth - 3, 17, 1}) {
    const int height = width == kCanvasWidth ? kCanvasHeight : 5;
    LoadWorkFromBitmap(*planes, bytes, width, height);
    // Only the saved red plane is checked; it should read the same bytes as the work red plane.
    LoadSavedFromBitmap(*planes, bytes, width, height);
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < width; ++col) {
        const std::size_t at = static_cast<std::size_t>(row) * kCanvasWidth + col;
        ASSERT_EQ(planes->work.blue[at], bytes[3 * at]) << width << ": " << row << "," << col;
        ASSERT_EQ(planes->work.green[at], bytes[3 * at + 1]);
        ASSERT_EQ(planes->work.red[at], bytes[3 * at + 2]);
        ASSERT_EQ(planes->saved.red[at], bytes[3 * at + 2]);
      }
    }
    // Random 32-bit values include negatives and values far past 255, so the check below needs the
    // & 0xff masking.
    for (auto* plane : {&planes->work.blue, &planes->work.green, &planes->work.red}) {
      for (std::int32_t& value : *plane) value = static_cast<std::int32_t>(random());
    }
    // Filling with 0x5a shows that Store leaves every byte at or past the given width untouched in
    // each row.
    std::vector<std::uint8_t> stored(kCanvasBytes, 0x5a);
    StoreWorkToBitmap(*planes, stored, width, height);
    for (int row = 0; row < height; ++row) {
      for (int col = 0; col < kCanvasWidth; ++col) {
        const std::size_t at = static_cast<std::size_t>(row) * kCanvasWidth + col;
        const bool inside = col < width;
        ASSERT_EQ(stored[3 * at], inside ? (planes->work.blue[at] & 0xff) : 0x5a)
            << width << ": " << row << "," << col;
        ASSERT_EQ(stored[3 * at + 1], inside ? (planes->work.green[at] & 0xff) : 0x5a);
        ASSERT_EQ(stored[3 * at + 2], inside ? (planes->work.red[at] & 0xff) : 0x5a);
      }
    }
  }
}

// Stored row 192 is 672 - 480; stored rows count up from the bottom, so rows 0 to 192 turn white
// and row 193 does not.
TEST_F(PlanesFixture, WhitenMarginsBelowAndRightOfAPicture) {
  WhitenMargins(bytes, 640, 480, kCanvasWidth, kCanvasHeight);
  // Stored rows 0..192 are the rows under the picture plus its own last row.
  EXPECT_TRUE(IsWhite(0, 0));
  EXPECT_TRUE(IsWhite(192, 0));
  EXPECT_FALSE(IsWhite(193, 0));
  // Likewise column 639, the picture's own last column, turns white with the right margin, while
  // column 638 keeps its zero bytes.
  EXPECT_TRUE(IsWhite(671, 639));
  EXPECT_FALSE(IsWhite(671, 638));
  EXPECT_TRUE(IsWhite(500, 959));
}

// Pictures of 960 by 672 and larger both have no margin, so every byte stays zero.
TEST_F(PlanesFixture, WhitenMarginsLeavesACanvasSizedPictureAlone) {
  WhitenMargins(bytes, 960, 672, kCanvasWidth, kCanvasHeight);
  WhitenMargins(bytes, 1020, 800, kCanvasWidth, kCanvasHeight);
  for (std::uint8_t b : bytes) ASSERT_EQ(b, 0);
}

// A picture under 4 pixels in a direction has size 0 there: the whole
// canvas turns white and nothing outside it is touched (ASan watches).
TEST_F(PlanesFixture, WhitenMarginsOfAnEmptyPictureWhitensTheCanvas) {
  WhitenMargins(bytes, 0, 0, kCanvasWidth, kCanvasHeight);
  for (std::uint8_t b : bytes) ASSERT_EQ(b, 255);
}

// Blue sums to 1 + 2 + 2 + 2 = 7, and 7 / 4 truncates to 1.
TEST_F(PlanesFixture, HalfSizePreviewAveragesFourPixelsTowardsZero) {
  const int width = 4;
  planes->work.blue[0] = 1;
  planes->work.blue[1] = 2;
  planes->work.blue[width] = 2;
  planes->work.blue[width + 1] = 2;
  for (int i : {0, 1, width, width + 1}) planes->work.red[i] = 400;  // averages to 400
  HalfSizePreview(*planes, bytes, width, 2);
  const std::uint8_t* p = bytes.data() + static_cast<std::size_t>(320) * width * 3;
  EXPECT_EQ(p[0], 1);
  // The preview saturates at 255 instead of keeping the low eight bits, which would give 400 & 255
  // = 144.
  EXPECT_EQ(p[2], 255);
}

}  // namespace
}  // namespace korvel
