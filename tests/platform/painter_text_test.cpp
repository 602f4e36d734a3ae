// Text cells of the drawing context: background, blending, clipping, fonts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/painter.h"
#include "tests/support/fake_fonts.h"

namespace korvel {
namespace {

// The blue background shows which pixels a text cell overwrote, because cells are painted white
// wherever there is no ink.
constexpr ColorRef kBackground = Rgb(0, 0, 255);
constexpr ColorRef kText = Rgb(200, 100, 0);

class PainterText : public ::testing::Test {
 protected:
  // The surface is filled before each test, so pixels outside the drawn cell read as kBackground.
  PainterText() : surface_(12, 10), painter_(surface_, fonts_) {
    surface_.Fill(kBackground);
    painter_.SetTextColor(kText);
  }

  // Checks every pixel: inside the cell it is what `cell` says, outside the
  // cell the untouched background.
  void ExpectCell(int left, int top, int width,
                  const std::function<ColorRef(int, int)>& cell) const {
    // With a width of 0, no pixel counts as inside, so the whole surface must still be background.
    for (int y = 0; y < surface_.height; ++y) {
      for (int x = 0; x < surface_.width; ++x) {
        const bool inside =
            x >= left && x < left + width && y >= top && y < top + testing::FakeFonts::kCellHeight;
        ASSERT_EQ(surface_.At(x, y), inside ? cell(x - left, y - top) : kBackground)
            << "at " << x << "," << y;
      }
    }
  }

  // fonts_ and surface_ are declared before painter_, so they are already built when the
  // constructor hands them to it. Members are built in declaration order.
  testing::FakeFonts fonts_;
  Surface surface_;
  Painter painter_;
};

TEST_F(PainterText, CellIsWhiteWhereThereIsNoInk) {
  painter_.TextOut(3, 2, "a");
  // 'a' inks a 2 x 2 block at (1, 1) of its 4-wide cell.
  ExpectCell(3, 2, 4,
             [](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2 ? kText : kWhite; });
}

TEST_F(PainterText, PartialCoverageBlendsTextColourOverWhite) {
  painter_.TextOut(0, 0, "ab");
  // 'b' sits at pen 4 with coverage 128 on its row 2:
  // 255 * (1 - 128 / 255) + text * 128 / 255, rounded.
  ExpectCell(0, 0, 7, [](int x, int y) {
    if (x >= 1 && x <= 2 && y >= 1 && y <= 2) return kText;
    if (x >= 4 && x <= 5 && y == 2) return Rgb(227, 177, 127);
    return kWhite;
  });
}

TEST_F(PainterText, InkOutsideTheCellIsCutOff) {
  painter_.TextOut(5, 1, "c");  // 'c' overhangs its 2 x 6 cell on three sides
  // Only the 2 x 6 cell is written, and the test font's ink fills it completely.
  ExpectCell(5, 1, 2, [](int, int) { return kText; });
}

TEST_F(PainterText, OverlappingInkKeepsTheStrongerCoverage) {
  painter_.TextOut(0, 0, "ae");  // 'e' lays coverage 64 over 'a' at (2, 1)
  // Keeping the larger coverage, 255 from 'a', leaves the pixel in full text colour rather than
  // blending 'e' over it.
  EXPECT_EQ(surface_.At(2, 1), kText);
}

TEST_F(PainterText, ClippedAtSurfaceEdgesKeepsVisiblePixels) {
  constexpr int kOffset = 20;
  // The starts lie off the top-left, off the bottom-right and far to the left. The copy drawn 20
  // pixels further in on the larger surface serves as the reference.
  for (const auto& [x, y] : {std::pair{-5, -2}, std::pair{9, 7}, std::pair{-30, 4}}) {
    Surface small(12, 10);
    Surface large(60, 60);
    Painter clipped(small, fonts_);
    Painter whole(large, fonts_);
    clipped.SetTextColor(kText);
    whole.SetTextColor(kText);
    clipped.TextOut(x, y, "abcab");
    whole.TextOut(x + kOffset, y + kOffset, "abcab");
    for (int row = 0; row < small.height; ++row) {
      for (int column = 0; column < small.width; ++column) {
        ASSERT_EQ(small.At(column, row), large.At(column + kOffset, row + kOffset))
            << "text at " << x << "," << y;
      }
    }
  }
}

TEST_F(PainterText, EmptyTextDrawsNothing) {
  painter_.TextOut(2, 2, "");
  ExpectCell(0, 0, 0, [](int, int) { return kWhite; });
}

TEST_F(PainterText, MalformedUtf8ShowsReplacementCharacters) {
  // The expected total counts three replacement glyphs, each 5 wide, besides 'a' at 4.
  EXPECT_EQ(painter_.TextWidth("\xFF"
                               "a\xE3\x81"),
            5 + 4 + 5 + 5);
  // Clearing the record first leaves only the characters this TextOut asks for.
  fonts_.requested.clear();
  painter_.TextOut(0, 0,
                   "\xFF"
                   "a");
  EXPECT_EQ(fonts_.requested, (std::vector<char32_t>{0xFFFD, U'a'}));
}

TEST_F(PainterText, WidthIsTheSumOfAdvances) {
  EXPECT_EQ(painter_.TextWidth("abc"), 4 + 3 + 2);
  EXPECT_EQ(painter_.TextWidth(""), 0);
}

TEST_F(PainterText, SelectedFontStaysCurrentUntilReplaced) {
  // A new painter starts with kSystemFont as its current font.
  EXPECT_EQ(painter_.CurrentFont(), korvel::kSystemFont);
  painter_.TextOut(0, 0, "a");
  EXPECT_EQ(fonts_.lastFont, korvel::kSystemFont);
  painter_.SelectFont({FaceKind::Label, 12});
  painter_.TextOut(0, 0, "a");
  painter_.TextOut(0, 5, "b");
  EXPECT_EQ(fonts_.lastFont, (FontSpec{FaceKind::Label, 12}));
  EXPECT_EQ(painter_.CurrentFont(), (FontSpec{FaceKind::Label, 12}));
}

TEST_F(PainterText, ListenerHearsEveryTextOutWithItsCellAndFont) {
  struct Heard {
    int x, y, width, height;
    FontSpec font;
    std::string text;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;
  painter_.SetTextListener([&heard](const TextRun& run) {
    heard.push_back({run.x, run.y, run.width, run.height, run.font, std::string(run.text)});
  });
  painter_.TextOut(3, 2, "ab");
  // Measuring reports nothing to the listener, so only the two TextOut calls are heard. Each run's
  // width is the sum of its advances, 4 + 3 for "ab".
  EXPECT_EQ(painter_.TextWidth("abc"), 9);  // measuring is not drawing
  painter_.SelectFont({FaceKind::Label, 12});
  painter_.TextOut(-50, -50, "c");  // wholly off the surface, still placed
  // Each run carries the font current at its own call, so the Label font selected before 'c'
  // appears only in the second entry.
  const std::vector<Heard> expected = {
      {3, 2, 4 + 3, testing::FakeFonts::kCellHeight, kSystemFont, "ab"},
      {-50, -50, 2, testing::FakeFonts::kCellHeight, {FaceKind::Label, 12}, "c"},
  };
  EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace korvel
