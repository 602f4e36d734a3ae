// Contour levels: the level colours
// and colour bar, the overlay of limit area and scan on the canvas bytes, the
// scan's wrap and label, the step and colour-type switches and the reset.
#include "pages/contour/contour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace korvel {
namespace {

// Channels are held as ints with a defaulted ==, so a ColorRef and a triple read back from canvas
// bytes compare channel by channel inside EXPECT_EQ.
struct Pixel {
  int red, green, blue;
  bool operator==(const Pixel&) const = default;
};

// GoogleTest finds this PrintTo through argument-dependent lookup, so a failing expectation prints
// the pixel as (red, green, blue) rather than as raw bytes.
void PrintTo(const Pixel& p, std::ostream* os) {
  *os << "(" << p.red << ", " << p.green << ", " << p.blue << ")";
}

Pixel PixelOf(ColorRef c) {
  return {RedOf(c), GreenOf(c), BlueOf(c)};
}

// A row of canvas bytes (blue, green, red per pixel).
struct Bytes {
  // Three bytes per pixel in blue, green, red order, which is the layout DrawContourOverlay is
  // handed.
  std::vector<std::uint8_t> data;

  explicit Bytes(const std::vector<Pixel>& pixels) {
    for (const Pixel& p : pixels) {
      data.push_back(static_cast<std::uint8_t>(p.blue));
      data.push_back(static_cast<std::uint8_t>(p.green));
      data.push_back(static_cast<std::uint8_t>(p.red));
    }
  }
  int Count() const { return static_cast<int>(data.size() / 3); }
  // At undoes the constructor's order: red sits at offset 2 and blue at offset 0 of each triple.
  Pixel At(int i) const {
    const auto b = static_cast<std::size_t>(3 * i);
    return {data[b + 2], data[b + 1], data[b]};
  }
  // The row is passed as an image Count() pixels wide and one high, so a pixel's index is also its
  // column.
  void Draw(const ContourState& state) { DrawContourOverlay(data, Count(), 1, state); }
};

std::vector<Pixel> Neutrals() {
  std::vector<Pixel> pixels;
  for (int v = 0; v < 256; ++v) pixels.push_back({v, v, v});
  return pixels;
}

// Builds a limit-area state with selectedValue 0; the overlay tests use it directly, and the scan
// tests switch its operation afterwards.
ContourState Limit(int f, int t, int s, int type) {
  ContourState state;
  state.range = {f, t, 0};
  state.drawStep = s;
  state.colourType = type;
  state.operation = kContourLimitArea;
  return state;
}

// k counts levels up from f in steps of s; with type 2 over 100..140 the yellow drops by 51 at
// each level, reaching black at k = 5.
TEST(ContourColourTest, LevelColoursOfEachType) {
  const struct {
    int f, t, s, type, k;
    Pixel colour;
  } cases[] = {
      {0, 255, 8, 6, 31, {248, 248, 248}},  // d = 8
      {100, 140, 8, 2, 0, {255, 255, 0}},   // n = 5, d = 51
      {100, 140, 8, 2, 1, {204, 204, 0}},
      {100, 140, 8, 2, 2, {153, 153, 0}},
      {100, 140, 8, 2, 3, {102, 102, 0}},
      {100, 140, 8, 2, 4, {51, 51, 0}},
      {100, 140, 8, 2, 5, {0, 0, 0}},
      {0, 15, 8, 4, 0, {255, 0, 0}},  // n = 1: d = 256 is clamped per channel
      {0, 15, 8, 4, 1, {0, 255, 255}},
      {0, 255, 8, 1, 20, {255, 0, 0}},
      {0, 255, 8, 3, 2, {0, 239, 239}},
      {0, 255, 8, 5, 2, {16, 255, 239}},
      {0, 255, 8, 7, 31, {7, 7, 7}},
      {100, 100, 8, 7, 0, {255, 255, 255}},  // n = 0: level 0 needs no spacing
  };
  // Each case asks only for the colour of level k and draws nothing, so colours can be checked for
  // levels that have no pixels.
  for (const auto& c : cases) {
    const ContourState state = Limit(c.f, c.t, c.s, c.type);
    EXPECT_EQ(PixelOf(ContourLevelColourOf(state, c.k)), c.colour)
        << "type " << c.type << " level " << c.k << " of " << c.f << ".." << c.t;
  }
}

// Type 1's bar is one column wider than the rest, and that 65th column, index 64, is pure red.
TEST(ContourColourTest, ColourBar) {
  EXPECT_EQ(ColourBarColumns(1), 65);
  EXPECT_EQ(PixelOf(ColourBarColour(1, 64)), (Pixel{255, 0, 0}));
  for (int type = 2; type <= 7; ++type) EXPECT_EQ(ColourBarColumns(type), 64);
  EXPECT_EQ(PixelOf(ColourBarColour(2, 0)), (Pixel{255, 255, 0}));
  EXPECT_EQ(PixelOf(ColourBarColour(2, 63)), (Pixel{3, 3, 0}));
  EXPECT_EQ(PixelOf(ColourBarColour(4, 10)), (Pixel{215, 40, 40}));
  EXPECT_EQ(PixelOf(ColourBarColour(6, 63)), (Pixel{252, 252, 252}));
}

// Defaults 0..255 step 8: levels 0, 8, .., 248; the white margin is no level.
TEST(ContourOverlayTest, LimitAreaMarksEveryLevelAndNothingElse) {
  Bytes bytes{Neutrals()};
  bytes.Draw(Limit(0, 255, 8, 1));
  for (int v = 0; v < 256; ++v) {
    const Pixel expected = v % 8 == 0 && v <= 248 ? Pixel{255, 0, 0} : Pixel{v, v, v};
    EXPECT_EQ(bytes.At(v), expected) << v;
  }
}

TEST(ContourOverlayTest, LimitAreaOnAnInnerRange) {
  Bytes bytes{Neutrals()};
  bytes.Draw(Limit(100, 140, 8, 2));
  for (int v = 0; v < 256; ++v) {
    const bool level = v >= 100 && v <= 140 && (v - 100) % 8 == 0;
    const int k = (v - 100) / 8;
    // Level 140 is k = 5, so 255 - 51 * 5 gives black there, matching the colour table above.
    const Pixel expected = level ? Pixel{255 - 51 * k, 255 - 51 * k, 0} : Pixel{v, v, v};
    EXPECT_EQ(bytes.At(v), expected) << v;
  }
}

// Gray 63, not 64: with step 1 and black to white the pixel shows level 63,
// its clamped luminance.
TEST(ContourOverlayTest, UsesTheClampedLuminanceOfEachPixel) {
  Bytes bytes{{{15, 101, 2}, {29, 201, 3}}};
  // Type 6 paints a level in its own gray, as the table's 248 for level 31 shows, so the value
  // written back tells which level each pixel was put on.
  bytes.Draw(Limit(0, 255, 1, 6));
  EXPECT_EQ(bytes.At(0), (Pixel{63, 63, 63}));
  EXPECT_EQ(bytes.At(1), (Pixel{126, 126, 126}));
}

TEST(ContourOverlayTest, DegenerateRanges) {
  const struct {
    const char* what;
    int f, t, s;
    std::vector<int> marked;
  } cases[] = {
      {"a single appointed gray: only level 0", 100, 100, 8, {100}},
      {"range narrower than the step", 100, 104, 8, {100}},
      {"nothing appointed yet (f above t)", 255, 0, 8, {}},
      {"t past the scale", 250, 257, 2, {250, 252, 254}},
  };
  // Every case starts from fresh neutrals and records only the indices whose bytes changed, so an
  // empty list means nothing was drawn.
  for (const auto& c : cases) {
    Bytes bytes{Neutrals()};
    bytes.Draw(Limit(c.f, c.t, c.s, 1));
    std::vector<int> marked;
    for (int v = 0; v < 256; ++v) {
      if (bytes.At(v) != Pixel{v, v, v}) marked.push_back(v);
    }
    EXPECT_EQ(marked, c.marked) << c.what;
  }
}

TEST(ContourOverlayTest, OperationOffLeavesTheBytes) {
  Bytes bytes{Neutrals()};
  ContourState state = Limit(0, 255, 8, 1);
  state.operation = kContourOff;
  bytes.Draw(state);
  for (int v = 0; v < 256; ++v) EXPECT_EQ(bytes.At(v), (Pixel{v, v, v}));
}

// n = 2: successive scans show levels 0, 1, 2 and then 0 again.
TEST(ContourScanTest, ScansEachLevelThenWrapsToTheFirst) {
  // Over 40..56 at step 8 the levels are 40, 48 and 56; the counter runs from 1 to 3, and its
  // fourth step wraps back to 1.
  ContourState state = Limit(40, 56, 8, 1);
  state.operation = kContourScan;
  EXPECT_EQ(ScanLabelValue(state), 32);  // before any scan: (0 - 1) * s + f
  const int shownLevels[] = {40, 48, 56, 40, 48};
  for (int shown : shownLevels) {
    // The counter is raised first and then wrapped, in the order a scan click uses, so the fourth
    // pass shows 40 again.
    ++state.scanCounter;  // the scan click
    WrapScanCounter(state);
    Bytes bytes{Neutrals()};
    bytes.Draw(state);
    for (int v = 0; v < 256; ++v) {
      EXPECT_EQ(bytes.At(v) != (Pixel{v, v, v}), v == shown) << "showing " << shown << " at " << v;
    }
    EXPECT_EQ(ScanLabelValue(state), shown);
  }
}

TEST(ContourScanTest, LabelIsNeverNegative) {
  ContourState state;
  EXPECT_EQ(ScanLabelValue(state), 0);  // f = 0, s = 8, no scan yet: 0, not -8
  state.range = {255, 0, 0};            // nothing appointed: the scan shows f
  state.operation = kContourScan;
  state.scanCounter = 5;
  // With f above t there are no levels, and a counter of 5 wraps to 1, the first level, whose
  // label is f.
  WrapScanCounter(state);
  EXPECT_EQ(state.scanCounter, 1);
  EXPECT_EQ(ScanLabelValue(state), 255);
}

TEST(ContourSwitchTest, StepAndColourType) {
  const struct {
    int from, up, down;
  } steps[] = {{2, 4, 1}, {1, 3, 1}, {31, 32, 29}, {32, 32, 30}, {8, 10, 6}, {3, 5, 1}};
  for (const auto& c : steps) {
    int s = c.from;
    StepUp(s);
    EXPECT_EQ(s, c.up) << "up from " << c.from;
    s = c.from;
    StepDown(s);
    EXPECT_EQ(s, c.down) << "down from " << c.from;
  }
  EXPECT_EQ(NextColourType(1), 2);
  EXPECT_EQ(NextColourType(6), 7);
  EXPECT_EQ(NextColourType(7), 1);
}

TEST(ContourResetTest, KeepsColourTypeAndAppointingFlag) {
  ContourState state = Limit(30, 90, 4, 5);
  state.range.selectedValue = kSelectedDrawStep;
  state.scanCounter = 3;
  // The reset keeps appointing on, but clears the read gray and sets the appointed bounds to the
  // empty 255..0, the same f-above-t pair the page shows when nothing is appointed yet.
  AppointReadout readout{1, 10, 20, 30, 19, 15, 200};
  ResetContour(state, readout);
  EXPECT_EQ(state.range.f, 0);
  EXPECT_EQ(state.range.t, 255);
  EXPECT_EQ(state.range.selectedValue, 0);
  EXPECT_EQ(state.drawStep, 8);
  EXPECT_EQ(state.operation, kContourOff);
  EXPECT_EQ(state.scanCounter, 0);
  // The colour type is the one setting the reset leaves alone, so the type chosen before the reset
  // stays in effect.
  EXPECT_EQ(state.colourType, 5);
  EXPECT_TRUE(readout.appointing);
  EXPECT_EQ(readout.readGray, 0);
  EXPECT_EQ(readout.appointedMin, 255);
  EXPECT_EQ(readout.appointedMax, 0);
}

}  // namespace
}  // namespace korvel
