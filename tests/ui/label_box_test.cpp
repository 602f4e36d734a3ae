// Label text in a framed box: a text too wide for the box moves left, then
// takes a smaller size, and the paint's font is left as found; a heading the
// same within its room.
#include "ui/label_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

using testing::FakeFonts;

// Five characters advance 8 pixels each at height 12, 7 at 11, 6 at 10, 5
// at 9 and 4 at 8. A box x to x + w shows a text whole from x + 1 to x + w - 3.
constexpr std::string_view kFive = "aaaaa";

struct FitCase {
  FontSpec current;
  int boxWidth;
  int inset;
  int height;
};

TEST(LabelTextFit, MovesLeftFirstThenShrinksDownToTheSmallestHeight) {
  const FitCase cases[] = {
      {kSystemFont, 45, 2, 12},  // room to spare: the usual 2 pixels in
      {kSystemFont, 44, 2, 12},  // ends just before the heavy right edge
      {kSystemFont, 43, 1, 12},  // one pixel left
      {kSystemFont, 42, 2, 11},  // never onto the left edge: one pixel smaller
      {kSystemFont, 38, 1, 11},
      {kSystemFont, 37, 2, 10},
      {kSystemFont, 33, 1, 10},
      {kSystemFont, 32, 2, 9},
      {kSystemFont, 28, 1, 9},
      {kSystemFont, 27, 2, 12},            // fits in no way: as usual
      {{FaceKind::System, 8}, 22, 2, 8},   // never made larger to fit
      {{FaceKind::System, 8}, 23, 1, 8},   // below the smallest: moves only
      {{FaceKind::System, 9}, 27, 2, 9},   // already the smallest height
      {{FaceKind::Label, 12}, 39, 2, 11},  // the fixed-pitch face the same way
      {{FaceKind::Label, 12}, 43, 1, 12},
  };
  FakeFonts fonts{FakeFonts::Glyphs::Scaled};
  Surface surface{10, 10};
  Painter painter{surface, fonts};
  for (const FitCase& c : cases) {
    painter.SelectFont(c.current);
    const LabelTextPlace place = FitLabelText(painter, c.boxWidth, kFive);
    const std::string where =
        "height " + std::to_string(c.current.height) + ", box " + std::to_string(c.boxWidth);
    EXPECT_EQ(place.inset, c.inset) << where;
    EXPECT_EQ(place.font, (FontSpec{c.current.face, c.height})) << where;
    EXPECT_EQ(place.drop, c.current.height - c.height) << where;  // cells as high as the font
    EXPECT_EQ(painter.CurrentFont(), c.current) << where;
  }
}

// A heading has no frame: it may start at its own x and use its room to the
// last column.
TEST(LabelTextFit, HeadingsUseTheirWholeRoom) {
  struct HeadingCase {
    int room;
    int inset;
    int height;
  };
  const HeadingCase cases[] = {
      {44, 2, 12},                            // room to spare
      {41, 1, 12}, {40, 0, 12},               // from its very first column to its last
      {39, 2, 11}, {25, 0, 9},  {24, 2, 12},  // fits in no way: as usual
  };
  FakeFonts fonts{FakeFonts::Glyphs::Scaled};
  Surface surface{10, 10};
  Painter painter{surface, fonts};
  for (const HeadingCase& c : cases) {
    const LabelTextPlace place = FitHeadingText(painter, c.room, kFive);
    EXPECT_EQ(place.inset, c.inset) << "room " << c.room;
    EXPECT_EQ(place.font, (FontSpec{FaceKind::System, c.height})) << "room " << c.room;
    EXPECT_EQ(painter.CurrentFont(), kSystemFont) << "room " << c.room;
  }
}

struct DrawnRun {
  int x;
  int y;
  FontSpec font;
};

struct FittedDrawing : ::testing::Test {
  FakeFonts fonts{FakeFonts::Glyphs::Scaled};
  Surface surface{120, 40};
  Painter painter{surface, fonts};
  std::vector<DrawnRun> runs;
  FittedDrawing() {
    painter.SetTextListener([this](const TextRun& run) {
      runs.push_back({run.x, run.y, run.font});
    });
  }
};

TEST_F(FittedDrawing, FramedLooksFitTheirTextHeadingsDoNot) {
  const LabelBox box{10, 5, 39, kBlack};
  for (LabelLook look : {LabelLook::Raised, LabelLook::Pressed, LabelLook::Heading}) {
    DrawLabelBox(painter, box, kFive, look);
  }
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].x, 12);
  EXPECT_EQ(runs[0].y, 6);  // the 11-row cell ends where the 12-row one would
  EXPECT_EQ(runs[0].font, (FontSpec{FaceKind::System, 11}));
  EXPECT_EQ(runs[1].font, (FontSpec{FaceKind::System, 11}));
  EXPECT_EQ(runs[2].x, 12);
  EXPECT_EQ(runs[2].y, 5);
  EXPECT_EQ(runs[2].font, kSystemFont);
  // The next text without a font of its own is drawn in the font from before.
  EXPECT_EQ(painter.CurrentFont(), kSystemFont);
}

TEST_F(FittedDrawing, SmallerTextEndsBeforeTheHeavyRightEdge) {
  DrawLabelBox(painter, {10, 5, 39, kBlack}, kFive, LabelLook::Raised);
  // Five 7-pixel characters from x 12, each inked from its second column to
  // its sixth, end at 46; the heavy right edge covers x 47 to 51.
  for (int x = 12; x < 47; ++x) {
    const int column = (x - 12) % 7;
    const bool inked = column >= 1 && column <= 5;
    EXPECT_EQ(surface.At(x, 7), inked ? kLabelBoxText : kWhite) << "x " << x;
  }
  EXPECT_EQ(surface.At(47, 7), kBlack);
}

}  // namespace
}  // namespace korvel
