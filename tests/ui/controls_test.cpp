// Control tables: hit rectangles from the box unless written out, first
// match wins, and a code missing from the table stops a test build.
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "tests/support/fake_fonts.h"
#include "tests/support/message_recorder.h"
#include "tests/support/no_links.h"

namespace korvel {
namespace {

struct Clicks {
  int first = 0;
  int second = 0;
};

void CountFirst(PageContext&, Clicks& c) {
  ++c.first;
}
void CountSecond(PageContext&, Clicks& c) {
  ++c.second;
}

const std::array<ControlRow<Clicks>, 4> kRows = {{
    {.code = 1, .japanese = "一", .english = "one", .x = 4, .y = 40, .action = CountFirst},
    // Overlaps the first row's box: the first row in the table wins.
    {.code = 2, .x = 4, .y = 50, .hit = {0, 30, 100, 90}, .action = CountSecond},
    {.code = 3, .japanese = "見出し", .english = "heading", .x = 4, .y = 100},
    {.code = kResetMarkCode, .x = 10, .y = 120, .hit = {4, 120, 92, 150}, .action = CountSecond},
}};

struct ControlsFixture : ::testing::Test {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  SharedState shared;
  ChannelStats stats;
  testing::MessageRecorder host;
  testing::NoLinks links;
  PageContext context{shared, *planes, stats, host, links};
  Clicks clicks;

  bool Click(int x, int y) { return ClickControls<Clicks>(context, clicks, kRows, x, y); }
};

TEST(ControlRows, HitRectangleIsTheBoxUnlessWrittenOut) {
  EXPECT_EQ(kRows[0].HitRect().left, 4);
  EXPECT_EQ(kRows[0].HitRect().top, 40);
  EXPECT_EQ(kRows[0].HitRect().right, 92);
  EXPECT_EQ(kRows[0].HitRect().bottom, 60);
  EXPECT_EQ(kRows[1].HitRect().top, 30);
  EXPECT_EQ(kRows[1].HitRect().bottom, 90);
}

TEST_F(ControlsFixture, FirstRowInTableOrderWinsAndEdgesHitNothing) {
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

TEST_F(ControlsFixture, DrawingACodeTheTableLacksStopsATestBuild) {
  Surface surface{200, 200};
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Blocks};
  Painter painter{surface, fonts};
  Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  const Dib picture;
  LabelTextBuffer labels;
  WorkerPool workers{1};
  PagePaint paint{context, painter, canvas, picture, labels, workers};
  DrawControls<Clicks>(paint, clicks, kRows, {1, 3});
  EXPECT_EQ(labels.text, "見出し");
  shared.UiLanguage = Language::English;
  DrawControls<Clicks>(paint, clicks, kRows, {1});
  EXPECT_EQ(labels.text, "one");
#ifndef NDEBUG
  EXPECT_DEATH(DrawControls<Clicks>(paint, clicks, kRows, {7}), "label code missing");
#endif
}

bool AlwaysPressed(const SharedState&, const Clicks&) {
  return true;
}

// Five characters of the scaled fake font: 8 pixels each at height 12, too
// wide for a 39-pixel box.
const std::array<ControlRow<Clicks>, 5> kTightRows = {{
    {.code = 1, .japanese = "aaaaa", .english = "aaaaa", .x = 10, .y = 5, .width = 39},
    {.code = 2,
     .japanese = "aaaaa",
     .english = "aaaaa",
     .x = 10,
     .y = 30,
     .width = 39,
     .box = BoxStyle::Heading},
    {.code = 3,
     .japanese = "aaaaa",
     .english = "aaaaa",
     .x = 10,
     .y = 55,
     .width = 39,
     .box = BoxStyle::Heading,
     .pressed = AlwaysPressed},
    {.code = 4,
     .japanese = "aaaaa",
     .english = "aaaaa",
     .x = 10,
     .y = 80,
     .width = 39,
     .font = LabelFont::Height14},
    {.code = 5, .japanese = "aaaaa", .english = "aaaaa", .x = 10, .y = 105, .width = 80},
}};

TEST_F(ControlsFixture, FramedLabelsFitTheirTextAndLeaveTheFontToTheNextLabel) {
  Surface surface{200, 200};
  testing::FakeFonts fonts{testing::FakeFonts::Glyphs::Scaled};
  Painter painter{surface, fonts};
  std::vector<FontSpec> drawnIn;
  painter.SetTextListener([&drawnIn](const TextRun& run) { drawnIn.push_back(run.font); });
  Dib canvas = Dib::Create(kCanvasWidth, kCanvasHeight);
  const Dib picture;
  LabelTextBuffer labels;
  WorkerPool workers{1};
  PagePaint paint{context, painter, canvas, picture, labels, workers};
  DrawControls<Clicks>(paint, clicks, kTightRows, {1, 2, 3, 4, 5});
  const std::vector<FontSpec> expected = {
      {FaceKind::System, 11},  // raised: one pixel smaller
      kSystemFont,             // a heading has no box to fit
      {FaceKind::System, 11},  // a pressed heading has its frame
      {FaceKind::Label, 14},   // the fixed-pitch label face is not fitted
      {FaceKind::Label, 14},   // and stays for the next label
  };
  EXPECT_EQ(drawnIn, expected);
}

}  // namespace
}  // namespace korvel
