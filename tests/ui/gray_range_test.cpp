// The gray range: which pixel the pointer reads, folding appointments, the
// belt and diamond clicks of both pages, the belt's band and the tidying after
// calculator entries.
#include "ui/gray_range.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/byte_triples.h"
#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

constexpr GrayBelt kContourBelt{.y0 = 154, .color = Rgb(128, 180, 192), .gap = 8};
constexpr GrayBelt kAddBelt{.y0 = 316, .color = Rgb(200, 200, 40), .gap = 7};

// A 4 x 4 picture shown at (100, 32): the pixel in display row y - 33 (plane
// row 4 - (y - 32)) is read, so the bottom display row never is.
struct ReadFixture : ::testing::Test {
  OwnedPlanes picture{4, 4};
  AppointReadout readout;

  void SetUp() override {
    const PlaneSetView v = picture.View();
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 4; ++column) {
        v.red.At(column, row) = 10 * row + column;  // tells which pixel was read
        v.green.At(column, row) = 10 * row + column;
        v.blue.At(column, row) = 10 * row + column;
      }
    }
  }
};

TEST_F(ReadFixture, ReadsThePixelOneRowAboveThePointer) {
  const struct {
    int x, y;
    bool read;
    int value;
  } cases[] = {
      {101, 33, true, 31},  // top display row: plane row 3
      {103, 35, true, 13},  // display row 2: plane row 1
      {102, 34, true, 22}, {100, 34, false, 0}, {104, 34, false, 0},
      {101, 32, false, 0}, {101, 36, false, 0},  // the bottom display row is never read
      {50, 200, false, 0},
  };
  for (const auto& c : cases) {
    readout = AppointReadout{};
    readout.readRed = readout.readGray = -1;  // a miss must leave the old values
    EXPECT_EQ(ReadAtPointer(readout, AsConst(picture.View()), c.x, c.y), c.read)
        << c.x << "," << c.y;
    EXPECT_EQ(readout.readRed, c.read ? c.value : -1) << c.x << "," << c.y;
    EXPECT_EQ(readout.readGray, c.read ? c.value : -1) << c.x << "," << c.y;
  }
}

TEST_F(ReadFixture, ReadsEachChannelAndTheRoundedGray) {
  picture.View().red.At(1, 3) = 0;
  picture.View().green.At(1, 3) = 12;
  picture.View().blue.At(1, 3) = 4;
  ASSERT_TRUE(ReadAtPointer(readout, AsConst(picture.View()), 101, 33));
  EXPECT_EQ(readout.readRed, 0);
  EXPECT_EQ(readout.readGreen, 12);
  EXPECT_EQ(readout.readBlue, 4);
  EXPECT_EQ(readout.readGray, 7);
}

struct FoldFixture : ::testing::Test {
  AppointReadout readout{.appointing = true};
  GrayRange range;

  void Appoint(int gray) {
    readout.readGray = gray;
    FoldAppointment(readout, range);
  }
};

TEST_F(FoldFixture, RangeCoversEveryAppointedGray) {
  Appoint(80);
  EXPECT_EQ(range.f, 80);
  EXPECT_EQ(range.t, 80);
  Appoint(140);
  Appoint(100);
  EXPECT_EQ(range.f, 80);
  EXPECT_EQ(range.t, 140);
}

TEST_F(FoldFixture, BlackNeverEntersAndNothingAppointedIsAnEmptyRange) {
  Appoint(0);
  EXPECT_EQ(range.f, 255);
  EXPECT_EQ(range.t, 0);
  Appoint(120);
  Appoint(0);
  EXPECT_EQ(range.f, 120);
  EXPECT_EQ(range.t, 120);
}

TEST_F(FoldFixture, FoldReplacesAnyOtherChangeOfTheRange) {
  Appoint(90);
  range.f = 95;  // a calculator entry while appointing
  FoldAppointment(readout, range);
  EXPECT_EQ(range.f, 90);
}

// Starting again: the Contour page keeps the last read gray, which enters the
// fresh range at the next fold; the Add page starts from nothing.
TEST_F(FoldFixture, TurningAppointingOnAgain) {
  Appoint(80);
  Appoint(120);
  ToggleAppoint(readout, false);  // off: the range stays as folded
  EXPECT_FALSE(readout.appointing);
  EXPECT_EQ(readout.appointedMin, 80);

  ToggleAppoint(readout, false);  // Contour: on again
  FoldAppointment(readout, range);
  EXPECT_EQ(range.f, 120);
  EXPECT_EQ(range.t, 120);

  ToggleAppoint(readout, false);
  ToggleAppoint(readout, true);  // Add: on again, the read values cleared
  EXPECT_TRUE(readout.appointing);
  EXPECT_EQ(readout.readGray, 0);
  EXPECT_EQ(readout.readRed, 0);
  FoldAppointment(readout, range);
  EXPECT_EQ(range.f, 255);
  EXPECT_EQ(range.t, 0);
}

TEST(ClearAppointmentTest, ForgetsReadValuesAndExtremesButNotTheSwitch) {
  AppointReadout readout{1, 10, 20, 30, 19, 15, 200};
  ClearAppointment(readout);
  EXPECT_TRUE(readout.appointing);
  EXPECT_EQ(readout.readRed + readout.readGreen + readout.readBlue + readout.readGray, 0);
  EXPECT_EQ(readout.appointedMin, 255);
  EXPECT_EQ(readout.appointedMax, 0);
}

TEST(GrayBeltTest, ClicksMoveTheEnds) {
  const struct {
    const GrayBelt* belt;
    int f, t, x;
    BeltClick hit;
    int newF, newT;
  } cases[] = {
      // The belt: the end nearer the click moves; middle mark m = 50.
      {&kContourBelt, 0, 255, 30, BeltClick::Belt, 29, 255},
      {&kContourBelt, 0, 255, 60, BeltClick::Belt, 0, 176},
      {&kContourBelt, 0, 255, 50, BeltClick::BeltMiddle, 0, 255},
      {&kAddBelt, 0, 255, 75, BeltClick::Belt, 0, 250},
      // Left diamond: outer half down by 8 to 0, inner half up to t - gap.
      {&kContourBelt, 3, 255, 5, BeltClick::LeftDiamond, 0, 255},
      {&kContourBelt, 40, 255, 5, BeltClick::LeftDiamond, 32, 255},
      {&kContourBelt, 100, 105, 15, BeltClick::LeftDiamond, 97, 105},
      {&kAddBelt, 100, 105, 15, BeltClick::LeftDiamond, 98, 105},
      {&kAddBelt, 50, 105, 15, BeltClick::LeftDiamond, 58, 105},
      // Right diamond: inner half down to f + gap, outer half up to 255.
      {&kContourBelt, 100, 105, 80, BeltClick::RightDiamond, 100, 108},
      {&kAddBelt, 100, 105, 80, BeltClick::RightDiamond, 100, 107},
      {&kContourBelt, 0, 250, 95, BeltClick::RightDiamond, 0, 255},
      {&kContourBelt, 0, 200, 95, BeltClick::RightDiamond, 0, 208},
      // Edges and gaps of the row hit nothing.
      {&kContourBelt, 10, 200, 2, BeltClick::Missed, 10, 200},
      {&kContourBelt, 10, 200, 12, BeltClick::Missed, 10, 200},
      {&kContourBelt, 10, 200, 23, BeltClick::Missed, 10, 200},
      {&kContourBelt, 10, 200, 76, BeltClick::Missed, 10, 200},
      {&kContourBelt, 10, 200, 88, BeltClick::Missed, 10, 200},
      {&kContourBelt, 10, 200, 98, BeltClick::Missed, 10, 200},
  };
  for (const auto& c : cases) {
    GrayRange range{c.f, c.t, kSelectedT};
    AppointReadout readout{.appointing = true};
    const BeltClick hit = ClickGrayBelt(*c.belt, range, readout, c.x, c.belt->y0 + 10);
    const std::string where = std::to_string(c.f) + ".." + std::to_string(c.t) + " at " +
                              std::to_string(c.x) + " gap " + std::to_string(c.belt->gap);
    EXPECT_EQ(hit, c.hit) << where;
    EXPECT_EQ(range.f, c.newF) << where;
    EXPECT_EQ(range.t, c.newT) << where;
    EXPECT_EQ(readout.appointing, hit == BeltClick::Missed) << where;
    EXPECT_EQ(range.selectedValue, kSelectedT) << where;  // the pages decide about that
  }
}

TEST(GrayBeltTest, ClicksOutsideTheRowMiss) {
  for (int y : {154, 174, 100}) {
    GrayRange range;
    AppointReadout readout{.appointing = true};
    EXPECT_EQ(ClickGrayBelt(kContourBelt, range, readout, 30, y), BeltClick::Missed) << y;
    EXPECT_EQ(range.f, 0);
    EXPECT_TRUE(readout.appointing);
  }
}

TEST(GrayBeltTest, BandColumns) {
  const struct {
    int f, t, first, last;
  } cases[] = {
      {0, 255, 24, 75}, {100, 100, 44, 44}, {29, 176, 29, 59}, {255, 0, 0, -1}, {120, 119, 0, -1},
  };
  for (const auto& c : cases) {
    const BeltBand band = BeltBandOf({c.f, c.t});
    EXPECT_EQ(band.first, c.first) << c.f << ".." << c.t;
    EXPECT_EQ(band.last, c.last) << c.f << ".." << c.t;
  }
}

TEST(GrayBeltTest, DrawsOutlineBandAndDiamonds) {
  Surface surface{110, 400};
  Painter painter{surface, testing::SharedFonts()};
  const ColorRef outline = Rgb(192, 192, 192);
  DrawGrayBelt(painter, kContourBelt, {100, 140});
  const int y = kContourBelt.y0;
  EXPECT_EQ(surface.At(24, y), outline);
  EXPECT_EQ(surface.At(76, y + 20), outline);
  EXPECT_EQ(surface.At(43, y + 10), kWhite);  // left of the band: 24 + 5200 / 256 = 44
  EXPECT_EQ(surface.At(44, y + 10), kContourBelt.color);
  EXPECT_EQ(surface.At(52, y + 10), kContourBelt.color);  // 24 + 7280 / 256 = 52
  EXPECT_EQ(surface.At(53, y + 10), kWhite);
  EXPECT_EQ(surface.At(2, y), kContourBelt.color);   // left diamond's corner
  EXPECT_EQ(surface.At(98, y), kContourBelt.color);  // right diamond's corner

  Surface empty{110, 400};
  Painter emptyPainter{empty, testing::SharedFonts()};
  DrawGrayBelt(emptyPainter, kAddBelt, {255, 0});  // nothing appointed yet
  EXPECT_EQ(empty.At(24, kAddBelt.y0), outline);
  EXPECT_EQ(empty.At(50, kAddBelt.y0 + 10), kWhite);
}

TEST(NormaliseTest, ContourKeepsTheRangeOrderedAndTheStepInside) {
  const struct {
    int f, t, s, newF, newT, newS;
  } cases[] = {
      {0, 255, 8, 0, 255, 8},     {-5, 300, 8, 0, 255, 8},    {100, 100, 8, 100, 102, 2},
      {120, 90, 8, 120, 122, 2},  {100, 103, 8, 100, 103, 3}, {100, 101, 8, 100, 101, 1},
      {0, 255, 40, 0, 255, 32},   {0, 255, 0, 0, 255, 1},     {0, 255, -7, 0, 255, 1},
      {255, 255, 8, 255, 257, 2},  // t may pass 255 here; the levels above it find no pixel
  };
  for (const auto& c : cases) {
    GrayRange range{c.f, c.t, kSelectedF};
    int s = c.s;
    NormaliseContourRange(range, s);
    EXPECT_EQ(range.f, c.newF) << c.f << ".." << c.t << " s " << c.s;
    EXPECT_EQ(range.t, c.newT) << c.f << ".." << c.t << " s " << c.s;
    EXPECT_EQ(s, c.newS) << c.f << ".." << c.t << " s " << c.s;
  }
}

TEST(NormaliseTest, AddKeepsTheRangeOnTheScale) {
  const struct {
    int f, t, newF, newT;
  } cases[] = {
      {0, 255, 0, 255},     {-3, 50, 0, 50},    {100, 90, 100, 107},
      {250, 240, 249, 255}, {0, 0, 0, 7},       {-10, -20, 0, 7},
      {100, 100, 100, 100}, {30, 400, 30, 255}, {255, 255, 249, 255},
  };
  for (const auto& c : cases) {
    GrayRange range{c.f, c.t, kSelectedT};
    NormaliseAddRange(range);
    EXPECT_EQ(range.f, c.newF) << c.f << ".." << c.t;
    EXPECT_EQ(range.t, c.newT) << c.f << ".." << c.t;
  }
}

}  // namespace
}  // namespace korvel
