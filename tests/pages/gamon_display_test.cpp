// The composed Gamon display: what each view scale shows where.
#include "pages/gamon/gamon_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace korvel {
namespace {

class GamonDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A mid-gray picture with a dark spot at the bottom-left plane corner.
    for (int c = 0; c < 3; ++c) planes->work.Channel(c).fill(100);
    for (int c = 0; c < 3; ++c) planes->work.Channel(c)[0] = 10;
  }
  GamonView Compose(int viewScale) {
    return ComposeGamonDisplay(*planes, bytes, *tables, area, fineMove,
                               {viewScale, kCanvasWidth, kCanvasHeight}, GamonState{});
  }
  int Blue(int column, int row) const {
    return bytes[(static_cast<std::size_t>(row) * kCanvasWidth + column) * 3];
  }
  // Pixels of the upper right quadrant that are not white.
  int QuadrantNonWhite() const {
    int n = 0;
    for (int row = 336; row < 656; ++row) {
      for (int column = 480; column < 960; ++column) {
        const std::uint8_t* p = &bytes[(static_cast<std::size_t>(row) * kCanvasWidth + column) * 3];
        n += !(p[0] == 255 && p[1] == 255 && p[2] == 255);
      }
    }
    return n;
  }

  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  std::unique_ptr<GamonTables> tables = std::make_unique<GamonTables>();
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kCanvasBytes, 0);
  ViewArea area{80, 440, 480, 320};
  FineMove fineMove = FineMove::None;
};

TEST_F(GamonDisplayTest, AtOneTheUpperRightQuadrantStaysWhite) {
  const GamonView view = Compose(1);
  EXPECT_EQ(QuadrantNonWhite(), 0);
  EXPECT_EQ(view.W * view.H, kCanvasPixels);
  // The half-size view shows the picture; every pixel was counted.
  EXPECT_EQ(Blue(100, 400), 100);
  EXPECT_EQ(tables->histograms.blue[100] + tables->histograms.blue[10], kCanvasPixels);
}

TEST_F(GamonDisplayTest, AtTwoTheQuadrantShowsTheAreaAndOnlyItIsCounted) {
  area = {0, 336, 0, 0};  // bottom-left of the view: plane rows 0..319
  const GamonView view = Compose(2);
  EXPECT_EQ(view.Y, 352);
  EXPECT_EQ(QuadrantNonWhite(), 480 * 320);
  EXPECT_EQ(Blue(480, 336), 10);  // the dark plane corner
  EXPECT_EQ(Blue(481, 336), 100);
  EXPECT_EQ(tables->histograms.blue[10], 1);
  EXPECT_EQ(tables->histograms.blue[100], 480 * 320 - 1);
  EXPECT_EQ(tables->counts.blue[GamonGray(10, 10, 10)][10], 1);
  // Everything between the views and the graphs is white again.
  EXPECT_EQ(Blue(700, 300), 255);
  EXPECT_EQ(Blue(10, 10), 255);
}

TEST_F(GamonDisplayTest, FineMoveIsServedOnce) {
  fineMove = FineMove::Right;
  EXPECT_EQ(Compose(2).X, 192);
  EXPECT_EQ(fineMove, FineMove::None);
  EXPECT_EQ(Compose(2).X, 192);
}

}  // namespace
}  // namespace korvel
