// Belt, double-belt and diamond switches and the value box: the values a
// click sets, the limits, and what the drawing covers.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/shared_fonts.h"
#include "ui/belt_switch.h"
#include "ui/diamond_switch.h"
#include "ui/value_box.h"

namespace korvel {
namespace {

constexpr ColorRef kBand = Rgb(128, 180, 192);
// The drawing test fits a left edge of 24, a top row of 107 and 52 columns holding values 0..255.
constexpr BeltSwitch kBelt{24, 107, 52, kBand};

// The expectations fit mark = 24 + trunc(middle*52/256), where middle is (start+end)/2. For
// 98..100 that is 24 + trunc(99*52/256) = 44. They also fit value = trunc((x-24)*256/52): column
// 44 gives 20*256/52 = 98.
TEST(BeltSwitch, MiddleMarkAndValueUnderAColumn) {
  EXPECT_EQ(kBelt.MiddleMark(98, 100), 44);
  EXPECT_EQ(kBelt.MiddleMark(0, 255), 49);
  EXPECT_EQ(kBelt.MiddleMark(254, 255), 75);
  EXPECT_EQ(kBelt.ValueAt(25), 4);
  EXPECT_EQ(kBelt.ValueAt(44), 98);
  EXPECT_EQ(kBelt.ValueAt(75), 251);
}

struct BeltClickCase {
  BeltRange before;
  int x;
  BeltRange after;
};

TEST(BeltSwitch, ClickMovesStartLeftOfTheMarkAndEndElsewhere) {
  // A click left of the mark sets the start, and one on or right of it sets the end. At {0, 255}
  // column 30, the start becomes trunc(6*256/52) = 29. At {98, 100} column 43, the start becomes
  // 93.
  const BeltClickCase cases[] = {
      {{98, 100}, 44, {97, 98}},  // the end would fall to the start: start = end - 1
      {{98, 100}, 43, {93, 100}},  {{0, 255}, 30, {29, 255}},
      {{0, 255}, 49, {0, 123}},                           // on the mark itself the end moves
      {{200, 255}, 30, {29, 255}}, {{0, 1}, 24, {0, 1}},  // end 0 would pull the start below 0
  };
  for (const BeltClickCase& c : cases) {
    BeltRange range = c.before;
    // The mark comes from the range before the click, not after it.
    ClickBelt(kBelt, range, c.x, kBelt.MiddleMark(c.before.start, c.before.end));
    EXPECT_EQ(range.start, c.after.start) << c.before.start << ".." << c.before.end << " x " << c.x;
    EXPECT_EQ(range.end, c.after.end) << c.before.start << ".." << c.before.end << " x " << c.x;
  }
}

struct WidgetDrawing : ::testing::Test {
  Surface surface{120, 140};
  Painter painter{surface, testing::SharedFonts()};
  ColorRef At(int x, int y) const { return surface.At(x, y); }
};

TEST_F(WidgetDrawing, BeltBandCoversStartToEndInclusive) {
  // The band covers columns 44 to 64, which is 24+20 to 24+40 inclusive, and rows 107 to 126.
  DrawBelt(painter, kBelt, {100, 200});
  // trunc(100 * 52 / 256) = 20, trunc(200 * 52 / 256) = 40.
  EXPECT_EQ(At(43, 107), kBeltOutline);  // the band covers the outline's top row
  EXPECT_EQ(At(44, 107), kBand);
  EXPECT_EQ(At(43, 115), kWhite);
  EXPECT_EQ(At(44, 115), kBand);
  EXPECT_EQ(At(64, 115), kBand);
  EXPECT_EQ(At(65, 115), kWhite);
  // Column 76 is 24+52, the right outline, and row 127 is the bottom outline just below the band's
  // last row.
  EXPECT_EQ(At(76, 115), kBeltOutline);
  EXPECT_EQ(At(50, 127), kBeltOutline);
  EXPECT_EQ(At(50, 126), kBand);
}

constexpr DoubleBeltSwitch kPower{2, 238, Rgb(200, 100, 100)};

TEST(DoubleBeltSwitch, ValuesAtTheEndsOfBothBars) {
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  // Row 243 reads the upper bar (1 to 98) and row 253 the lower bar (109 to 990). Columns 2 and
  // 98, row 248 between the bars, and rows 238 and 258 all read nothing.
  const Case cases[] = {
      {3, 243, 1},
      {97, 243, 98},
      {3, 253, 109},
      {97, 253, 990},
      {50, 243, 50},
      {2, 243, std::nullopt},
      {98, 253, std::nullopt},
      {50, 248, std::nullopt},
      {50, 238, std::nullopt},
      {50, 258, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DoubleBeltValueAt(kPower, c.x, c.y), c.value) << c.x << "," << c.y;
  }
}

TEST_F(WidgetDrawing, DoubleBeltFillLengths) {
  constexpr DoubleBeltSwitch belt{2, 100, Rgb(200, 100, 100)};
  struct Case {
    int value;
    int upperLast;  // last filled column of the upper bar
    int lowerLast;  // last filled column of the lower bar, -1 for none
  };
  // Values up to 90 fill only the upper bar, and the lower bar starts filling from 91. The upper
  // fill stops at column 98 = 2+96, and 1000 fills both bars to that column.
  const Case cases[] = {
      {50, 2 + 48, -1}, {90, 2 + 86, -1},      {91, 2 + 87, 2},
      {100, 2 + 96, 2}, {550, 2 + 96, 2 + 48}, {1000, 2 + 96, 2 + 96},
  };
  for (const Case& c : cases) {
    surface.Fill(kWhite);
    DrawDoubleBeltUpper(painter, belt, c.value);
    DrawDoubleBeltLower(painter, belt, c.value);
    EXPECT_EQ(At(c.upperLast, 105), belt.color) << c.value;
    if (c.upperLast < 97) {
      EXPECT_EQ(At(c.upperLast + 1, 105), kWhite) << c.value;
    }
    // With no lower fill, the bar's first column keeps the outline colour.
    if (c.lowerLast < 0) {
      EXPECT_EQ(At(2, 115), kBeltOutline) << c.value;
    } else {
      EXPECT_EQ(At(c.lowerLast, 115), belt.color) << c.value;
      if (c.lowerLast < 97) {
        EXPECT_EQ(At(c.lowerLast + 1, 115), kWhite) << c.value;
      }
    }
  }
}

// With the flag set, value 1 still fills the first lower column, where a plain belt would show its
// outline there.
TEST_F(WidgetDrawing, PerColourBeltAlwaysShowsItsFirstLowerLine) {
  DoubleBeltSwitch belt{2, 100, Rgb(255, 200, 200)};
  belt.lowerShowsFirstLineAlways = true;
  DrawDoubleBeltLower(painter, belt, 1);
  EXPECT_EQ(At(2, 115), belt.color);
  EXPECT_EQ(At(3, 115), kWhite);
}

TEST(DiamondSwitch, HalvesAndTheLineBetween) {
  constexpr DiamondSwitch d{78, 205, kBlack};
  // Across the diamond at x 78, columns 79 to 87 give -1, column 88 is the line between, and 89 to
  // 97 give 1. Column 98 and the top row 205 give 0. Down column 88, row 206 gives 1, row 215 is
  // the line, and row 216 gives -1.
  EXPECT_EQ(LeftRightDirectionAt(d, 79, 215), -1);
  EXPECT_EQ(LeftRightDirectionAt(d, 87, 215), -1);
  EXPECT_EQ(LeftRightDirectionAt(d, 88, 215), 0);
  EXPECT_EQ(LeftRightDirectionAt(d, 89, 215), 1);
  EXPECT_EQ(LeftRightDirectionAt(d, 97, 224), 1);
  EXPECT_EQ(LeftRightDirectionAt(d, 98, 215), 0);
  EXPECT_EQ(LeftRightDirectionAt(d, 89, 205), 0);
  EXPECT_EQ(UpDownDirectionAt(d, 88, 206), 1);
  EXPECT_EQ(UpDownDirectionAt(d, 88, 215), 0);
  EXPECT_EQ(UpDownDirectionAt(d, 88, 216), -1);
}

TEST(DiamondSwitch, StepWithinKeepsTheLimits) {
  // Read as value, direction, step, lowest and highest: 96+4 stops at 98, 4-4 stops at 2, and 8±4
  // stays within the limits unchanged.
  EXPECT_EQ(StepWithin(98, 1, 4, 2, 98), 98);
  EXPECT_EQ(StepWithin(96, 1, 4, 2, 98), 98);
  EXPECT_EQ(StepWithin(4, -1, 4, 2, 98), 2);
  EXPECT_EQ(StepWithin(8, -1, 4, 2, 98), 4);
  EXPECT_EQ(StepWithin(8, 1, 4, 2, 98), 12);
}

TEST(ValueBox, Formats) {
  EXPECT_EQ(FormatValue(ValueFormat::Width3, 5), "  5");
  EXPECT_EQ(FormatValue(ValueFormat::Width3, 255), "255");
  EXPECT_EQ(FormatValue(ValueFormat::Width4, 100), " 100");
  EXPECT_EQ(FormatValue(ValueFormat::Width4, 1000), "1000");
  EXPECT_EQ(FormatValue(ValueFormat::SpaceWidth2, 8), "  8");
  EXPECT_EQ(FormatValue(ValueFormat::SpaceWidth2, 98), " 98");
  // A minus sign counts toward the width, so -15 fills three places.
  EXPECT_EQ(FormatValue(ValueFormat::Width3, -15), "-15");
}

TEST(ValueBox, HitFollowsTheBoxUnlessGiven) {
  // Only the box is given, so the hit area is taken from it. Column 34 = 4+30 is outside, since
  // the test is strict.
  const ValueBox box{.box = {4, 133, 30, kBand}};
  EXPECT_TRUE(box.hit.ContainsStrict(5, 134));
  EXPECT_FALSE(box.hit.ContainsStrict(34, 140));
  EXPECT_FALSE(box.hit.ContainsStrict(10, 153));
}

TEST_F(WidgetDrawing, SelectedValueBoxIsDrawnPressed) {
  const ValueBox box{.box = {4, 20, 30, kBand}, .textColor = Rgb(128, 180, 196)};
  DrawValueBox(painter, box, 42, false);
  // At the box's right edge, column 34, an unpressed box shows its band and a pressed one shows
  // near-black.
  EXPECT_EQ(At(34, 30), kBand);
  DrawValueBox(painter, box, 42, true);
  EXPECT_EQ(At(34, 30), Rgb(16, 16, 16));
}

}  // namespace
}  // namespace korvel
