// Control tables: hit rectangles from the box unless written out, first
// match wins, widgets take only the clicks they answer, and each step of a
// paint draws its own rows in table order.
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/fake_fonts.h"
#include "tests/support/page_harness.h"
#include "ui/control_rows.h"

namespace korvel {
namespace {

struct Clicks {
  int first = 0;
  int second = 0;
  int widget = 0;
  std::vector<int> drawn;  // the widgets' codes, in the order they were drawn
};

void CountFirst(PageContext&, Clicks& c) {
  ++c.first;
}
void CountSecond(PageContext&, Clicks& c) {
  ++c.second;
}
// A widget that answers only the left half of its area.
bool LeftHalfOnly(PageContext&, Clicks& c, int x, int) {
  if (x >= 150) return false;
  ++c.widget;
  return true;
}

using Make = Rows<Clicks>;

const std::array<ControlRow<Clicks>, 5> kRows = {{
    Make::Label(1, "一", "one", 4, 40, 88, kWhite).Does(CountFirst),
    // Overlaps the first row's box: the first row in the table wins.
    Make::HitArea(2, {0, 30, 100, 90}, CountSecond),
    Make::Heading(3, "見出し", "heading", 4, 100),
    Make::Mark(10, 120, 0, {4, 120, 92, 150}, CountSecond),
    // Answers only its left half; a click on the other half goes on down the table.
    Make::Widget(nullptr, {100, 0, 200, 50}, LeftHalfOnly),
}};

using ControlsFixture = testing::PageHarness<Clicks>;

struct ClickFixture : ::testing::Test {
  ControlsFixture harness;
  Clicks& clicks = harness.page;
  bool Click(int x, int y) { return ClickControls<Clicks>(harness.context, clicks, kRows, x, y); }
};

TEST(ControlRows, HitRectangleIsTheBoxUnlessWrittenOut) {
  EXPECT_EQ(kRows[0].HitRect().left, 4);
  EXPECT_EQ(kRows[0].HitRect().top, 40);
  EXPECT_EQ(kRows[0].HitRect().right, 92);
  EXPECT_EQ(kRows[0].HitRect().bottom, 60);
  EXPECT_EQ(kRows[1].HitRect().top, 30);
  EXPECT_EQ(kRows[1].HitRect().bottom, 90);
}

TEST_F(ClickFixture, FirstRowInTableOrderWinsAndEdgesHitNothing) {
  EXPECT_TRUE(Click(50, 45));  // inside both: the first row
  EXPECT_EQ(clicks.first, 1);
  EXPECT_EQ(clicks.second, 0);
  EXPECT_TRUE(Click(50, 70));  // only the second row's written rectangle
  EXPECT_EQ(clicks.second, 1);
  EXPECT_FALSE(Click(50, 90));   // on the written rectangle's bottom edge
  EXPECT_FALSE(Click(50, 105));  // a heading without an action is never hit
  EXPECT_TRUE(Click(20, 130));   // the reset glyph by its written rectangle
  EXPECT_EQ(clicks.second, 2);
}

TEST_F(ClickFixture, AWidgetTakesOnlyTheClicksItAnswers) {
  EXPECT_TRUE(Click(120, 20));
  EXPECT_EQ(clicks.widget, 1);
  EXPECT_FALSE(Click(170, 20));  // inside its area, but declined
  EXPECT_FALSE(Click(220, 20));  // outside its area: never asked
  EXPECT_EQ(clicks.widget, 1);
}

template <int Code>
void DrawWidget(PagePaint&, Clicks& c) {
  c.drawn.push_back(Code);
}

const std::array<ControlRow<Clicks>, 5> kPhasedRows = {{
    Make::Widget(DrawWidget<1>),
    Make::Widget(DrawWidget<2>).DrawnAt(DrawPhase::AfterCanvas),
    Make::Widget(DrawWidget<3>).DrawnAt(DrawPhase::BeforeCanvasAndLast),
    Make::Widget(DrawWidget<4>).DrawnAt(DrawPhase::AfterTabRow),
    Make::Widget(DrawWidget<5>),
}};

struct PaintFixture : ::testing::Test {
  ControlsFixture harness;
  Surface surface{200, 200};
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  Painter painter{surface, fonts};
  Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  const Dib picture;
  LabelTextBuffer labels;
  PagePaint paint{harness.context, painter, canvas, picture, labels};

  std::vector<int> Drawn(DrawPhase step) {
    harness.page.drawn.clear();
    DrawRows<Clicks>(paint, harness.page, kPhasedRows, step);
    return harness.page.drawn;
  }
};

TEST_F(PaintFixture, EachStepDrawsItsOwnRowsInTableOrder) {
  EXPECT_EQ(Drawn(DrawPhase::BeforeCanvas), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(Drawn(DrawPhase::AfterCanvas), (std::vector<int>{2}));
  EXPECT_EQ(Drawn(DrawPhase::AfterTabRow), (std::vector<int>{4}));
  EXPECT_EQ(Drawn(DrawPhase::Last), (std::vector<int>{3}));
}

TEST_F(PaintFixture, LabelsKeepTheirTextInTheSharedBufferInTheCurrentLanguage) {
  DrawRows<Clicks>(paint, harness.page, kRows, DrawPhase::BeforeCanvas);
  EXPECT_EQ(labels.text, "見出し");  // the last label drawn; the mark writes no text
  harness.shared.UiLanguage = Language::English;
  DrawRow(paint, harness.page, kRows[0]);
  EXPECT_EQ(labels.text, "one");
}

bool AlwaysPressed(const SharedState&, const Clicks&) {
  return true;
}

// Five characters of the scaled fake font: 8 pixels each at height 12, too
// wide for a 39-pixel box, and for the 39 columns a heading has before a box
// beside it at x 50 (whose left edge covers x 48 and 49).
const std::array<ControlRow<Clicks>, 7> kTightRows = {{
    Make::Label(1, "aaaaa", "aaaaa", 10, 5, 39, kWhite),
    Make::Heading(2, "aaaaa", "aaaaa", 10, 30, 39),
    Make::Heading(3, "aaaaa", "aaaaa", 10, 55, 39).PressedWhen(AlwaysPressed),
    Make::Heading(6, "aaaaa", "aaaaa", 10, 130, 88),
    Make::Label(7, "a", "a", 50, 126, 30, kWhite),
    Make::Label(4, "aaaaa", "aaaaa", 10, 80, 39, kWhite).InFont(LabelFont::Height14),
    Make::Label(5, "aaaaa", "aaaaa", 10, 105, 80, kWhite),
}};

TEST_F(ClickFixture, FramedLabelsFitTheirTextAndLeaveTheFontToTheNextLabel) {
  Surface surface{200, 200};
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Scaled};
  Painter painter{surface, fonts};
  std::vector<FontSpec> drawnIn;
  painter.SetTextListener([&drawnIn](const TextRun& run) { drawnIn.push_back(run.font); });
  Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  const Dib picture;
  LabelTextBuffer labels;
  PagePaint paint{harness.context, painter, canvas, picture, labels};
  DrawRows<Clicks>(paint, clicks, kTightRows, DrawPhase::BeforeCanvas);
  const std::vector<FontSpec> expected = {
      {FaceKind::System, 11},  // raised: one pixel smaller
      kSystemFont,             // a heading with nothing beside it has room
      {FaceKind::System, 11},  // a pressed heading has its frame
      {FaceKind::System, 11},  // a heading with a box beside it
      kSystemFont,             // the box beside it
      {FaceKind::Label, 11},   // the fixed-pitch label face is fitted too
      {FaceKind::Label, 14},   // and stays for the next label
  };
  EXPECT_EQ(drawnIn, expected);
}

}  // namespace
}  // namespace korvel
