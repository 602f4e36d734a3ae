// The shared view area: sizing, re-centring, fine moves and clamps, its frame
// on the window and the list of frame colours.
#include "ui/view_area.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/shared_fonts.h"

namespace korvel {

std::ostream& operator<<(std::ostream& out, const ViewArea& a) {
  // Lets failure messages print an area, as the comparison in the update test does.
  return out << "(" << a.x0 << ", " << a.y0 << ", " << a.W << " x " << a.H << ")";
}

namespace {

bool Same(const ViewArea& a, const ViewArea& b) {
  // Compares all four fields, position and size.
  return a.x0 == b.x0 && a.y0 == b.y0 && a.W == b.W && a.H == b.H;
}

struct UpdateCase {
  const char* name;
  ViewArea before;
  FineMove fineMove;
  int viewScale;
  int sourceWidth;
  int sourceHeight;
  ViewArea after;
};

class ViewAreaUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(ViewAreaUpdateTest, SizesCentresMovesAndClamps) {
  const UpdateCase& c = GetParam();
  ViewArea area = c.before;
  FineMove request = c.fineMove;
  // The update changes the area and consumes the request: every case expects the request back at
  // None.
  ViewAreaUpdate(area, request, c.viewScale, c.sourceWidth, c.sourceHeight);
  EXPECT_TRUE(Same(area, c.after)) << area << " expected " << c.after;
  EXPECT_EQ(request, FineMove::None);
}

// The clamps in these cases keep x0 within 0..960-W and y0 within 0..672-H, with y counted upward.
// For example, at 240 x 160, 900 becomes 720 and 600 becomes 512. At x1 a 640 x 480 picture sits
// at y0 192, which reaches the top at 672.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewAreaUpdateTest,
    ::testing::Values(
        // The area starts as all zeros: the first x4 paint puts 240 x 160 at
        // the canvas's bottom-left corner.
        UpdateCase{"FirstVisitAtX4", {0, 0, 0, 0}, FineMove::None, 4, 640, 480, {0, 0, 240, 160}},
        // x4 after x1 centres the smaller area on the picture's centre.
        UpdateCase{"X4AfterX1KeepsTheCentre",
                   {0, 192, 640, 480},
                   FineMove::None,
                   4,
                   640,
                   480,
                   {200, 352, 240, 160}},
        UpdateCase{"X1CoversThePicture",
                   {200, 352, 240, 160},
                   FineMove::None,
                   1,
                   640,
                   480,
                   {0, 192, 640, 480}},
        UpdateCase{
            "X1CapsALargePicture", {0, 0, 0, 0}, FineMove::None, 1, 1280, 1024, {0, 0, 960, 672}},
        // A fine move at x1 shows for one paint only: the next paint starts
        // again from the whole picture.
        UpdateCase{"X1FineMoveRight",
                   {0, 192, 640, 480},
                   FineMove::Right,
                   1,
                   640,
                   480,
                   {32, 192, 640, 480}},
        UpdateCase{"X1FineMoveClampedAtTheTop",
                   {0, 192, 640, 480},
                   FineMove::Up,
                   1,
                   640,
                   480,
                   {0, 192, 640, 480}},
        UpdateCase{"RightEdgeAtX4",
                   {900, 100, 240, 160},
                   FineMove::None,
                   4,
                   640,
                   480,
                   {720, 100, 240, 160}},
        UpdateCase{
            "TopEdgeAtX4", {10, 600, 240, 160}, FineMove::None, 4, 640, 480, {10, 512, 240, 160}},
        UpdateCase{"NegativeCornerAtX4",
                   {-50, -9, 240, 160},
                   FineMove::None,
                   4,
                   640,
                   480,
                   {0, 0, 240, 160}},
        UpdateCase{"UpAtX4", {100, 100, 240, 160}, FineMove::Up, 4, 640, 480, {100, 108, 240, 160}},
        UpdateCase{
            "LeftAtX4", {100, 100, 240, 160}, FineMove::Left, 4, 640, 480, {92, 100, 240, 160}},
        UpdateCase{
            "RightAtX4", {100, 100, 240, 160}, FineMove::Right, 4, 640, 480, {108, 100, 240, 160}},
        UpdateCase{
            "DownAtX4", {100, 100, 240, 160}, FineMove::Down, 4, 640, 480, {100, 92, 240, 160}},
        UpdateCase{"DownStopsAtTheBottom",
                   {100, 4, 240, 160},
                   FineMove::Down,
                   4,
                   640,
                   480,
                   {100, 0, 240, 160}},
        UpdateCase{"RightStopsAtTheRightEdge",
                   {716, 4, 240, 160},
                   FineMove::Right,
                   4,
                   640,
                   480,
                   {720, 4, 240, 160}},
        // x2: half the developed size and a step of 16; the re-centred
        // x0 of -20 is clamped before the move.
        UpdateCase{"X2", {100, 100, 240, 160}, FineMove::Right, 2, 640, 480, {16, 20, 480, 320}}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// A click near the bottom leaves y0 at 32; each down arrow then takes 8.
TEST(ViewAreaFineMove, DownArrowsReachTheBottomInFourSteps) {
  ViewArea area{180, 32, 240, 160};
  // Starting from y0 32, steps of 8 give 24, 16, 8 and 0, and a fifth press stays at 0.
  for (int expected : {24, 16, 8, 0, 0}) {
    FineMove request = FineMove::Down;
    ViewAreaUpdate(area, request, 4, 640, 480);
    EXPECT_EQ(area.y0, expected);
  }
}

TEST(ViewAreaFineMove, StepAndUnknownRequests) {
  // The step is 32, 16 and 8 for scales 1, 2 and 4, and scale 0 also gets 32. Requests outside the
  // enum leave the area untouched but still clear the pending move.
  EXPECT_EQ(FineMoveStep(1), 32);
  EXPECT_EQ(FineMoveStep(2), 16);
  EXPECT_EQ(FineMoveStep(4), 8);
  EXPECT_EQ(FineMoveStep(0), 32);
  for (FineMove request : {FineMove::None, static_cast<FineMove>(5), static_cast<FineMove>(-1)}) {
    ViewArea area{10, 20, 30, 40};
    FineMove pending = request;
    ApplyFineMove(area, pending, 8);
    EXPECT_TRUE(Same(area, ViewArea{10, 20, 30, 40})) << static_cast<int>(request);
    EXPECT_EQ(pending, FineMove::None);
  }
}

TEST(FrameColours, TableNamesAndOutOfRange) {
  // Indexes 6 and -1 are outside the six colours and get index 0's red.
  EXPECT_EQ(FrameColourOf(0), Rgb(255, 0, 0));
  EXPECT_EQ(FrameColourOf(5), Rgb(64, 0, 255));
  EXPECT_EQ(FrameColourOf(6), Rgb(255, 0, 0));
  EXPECT_EQ(FrameColourOf(-1), Rgb(255, 0, 0));
  EXPECT_EQ(FrameColourName(2, Language::Japanese), "空の青");
  EXPECT_EQ(FrameColourName(4, Language::English), "pink white");
  EXPECT_EQ(FrameColourName(5, Language::English), "blue");
}

TEST(FrameColours, ListRowsAreOpenIntervals) {
  struct Case {
    int x, y, row;
  };
  // Rows are 20 pixels apart, with separators at 538, 558 and so on. Row 0 covers y 539 to 557,
  // row 5 ends at 657, and the columns run from 5 to 91.
  for (const Case& c : {Case{50, 539, 0}, Case{50, 538, -1}, Case{50, 557, 0}, Case{50, 558, -1},
                        Case{50, 559, 1}, Case{50, 657, 5}, Case{50, 658, -1}, Case{4, 540, -1},
                        Case{5, 540, 0}, Case{91, 540, 0}, Case{92, 540, -1}}) {
    EXPECT_EQ(FrameColourListRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
  }
}

struct DrawingFixture : ::testing::Test {
  Surface surface{kClientWidth, kClientHeight};
  Painter painter{surface, testing::SharedFonts()};
};

// The area of a click at (400, 300) at x4: window x 280 .. 520, y 220 .. 380.
TEST_F(DrawingFixture, ViewFrameSurroundsTheArea) {
  const ColorRef ink = FrameColourOf(3);
  // Canvas y grows upward: y0 324 lands on window row 380, the bottom edge, and y0 + 160 lands on
  // row 220. The frame covers its edge pixels inclusively, while one pixel beyond them and the
  // centre stay white.
  ViewFrame(painter, ViewArea{180, 324, 240, 160}, ink);
  for (auto [x, y] : {std::pair{280, 380},
                      {520, 380},
                      {520, 220},
                      {280, 220},
                      {400, 380},
                      {400, 220},
                      {280, 300},
                      {520, 300}}) {
    EXPECT_EQ(surface.At(x, y), ink) << x << "," << y;
  }
  for (auto [x, y] : {std::pair{279, 380}, {521, 380}, {400, 219}, {400, 381}, {400, 300}}) {
    EXPECT_EQ(surface.At(x, y), kWhite) << x << "," << y;
  }
}

TEST_F(DrawingFixture, FrameColourListBoxLinesAndNames) {
  for (Language language : {Language::Japanese, Language::English}) {
    const bool english = language == Language::English;
    surface.Fill(kWhite);
    const ColorRef text = Rgb(64, 64, 64);
    painter.SetTextColor(text);
    FrameColourList(painter, language);
    // The outer box runs from x 8 to 92 and y 538 to 658, with grey separators between rows.
    const ColorRef grey = Rgb(200, 200, 200);
    // The names' cells start on the separator lines and cover them where
    // the text runs, so the lines are looked at right of the short names.
    for (auto [x, y] : {std::pair{8, 538},
                        {92, 538},
                        {92, 658},
                        {8, 658},
                        {8, 600},
                        {91, 558},
                        {91, 578},
                        {91, 638}}) {
      EXPECT_EQ(surface.At(x, y), grey) << english << " " << x << "," << y;
    }
    // Columns 7 and 93, just outside the box, must stay white.
    EXPECT_EQ(surface.At(7, 558), kWhite);
    EXPECT_EQ(surface.At(93, 558), kWhite);
    // Each row's interior, columns 9 to 91 and 19 rows tall, must hold at least one pixel of text
    // colour, so every name is drawn in its own row.
    for (int k = 0; k < kFrameColourCount; ++k) {
      int inked = 0;
      for (int y = 539 + 20 * k; y < 558 + 20 * k; ++y) {
        for (int x = 9; x < 92; ++x) inked += surface.At(x, y) == text;
      }
      EXPECT_GT(inked, 0) << "row " << k << (english ? " English" : " Japanese");
    }
  }
}

}  // namespace
}  // namespace korvel
