// Control tables: hit rectangles from the box unless written out, first
// match wins, and a code missing from the table stops a test build.
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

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

}  // namespace
}  // namespace korvel
