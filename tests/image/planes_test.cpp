// Plane conversions, margins and the half-size preview.
#include "image/planes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korvel {
namespace {

struct PlanesFixture : ::testing::Test {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes, 0);

  const std::uint8_t* Pixel(int storedRow, int col) const {
    return bytes.data() + (static_cast<std::size_t>(storedRow) * kCanvasWidth + col) * 3;
  }
  bool IsWhite(int storedRow, int col) const {
    const std::uint8_t* p = Pixel(storedRow, col);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
  }
};

TEST_F(PlanesFixture, StoreKeepsTheLowEightBits) {
  const int values[] = {256, -1, 300, 255, 0};
  const int expected[] = {0, 255, 44, 255, 0};
  for (int i = 0; i < 5; ++i) planes->work.red[i] = values[i];
  StoreWorkToBitmap(*planes, bytes, kCanvasWidth, kCanvasHeight);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bytes[i * 3 + 2], expected[i]) << "value " << values[i];
}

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

TEST_F(PlanesFixture, WhitenMarginsBelowAndRightOfAPicture) {
  WhitenMargins(bytes, 640, 480, kCanvasWidth, kCanvasHeight);
  // Stored rows 0..192 are the rows under the picture plus its own last row.
  EXPECT_TRUE(IsWhite(0, 0));
  EXPECT_TRUE(IsWhite(192, 0));
  EXPECT_FALSE(IsWhite(193, 0));
  EXPECT_TRUE(IsWhite(671, 639));
  EXPECT_FALSE(IsWhite(671, 638));
  EXPECT_TRUE(IsWhite(500, 959));
}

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
  EXPECT_EQ(p[2], 255);
}

}  // namespace
}  // namespace korvel
