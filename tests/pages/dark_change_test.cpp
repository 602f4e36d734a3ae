// The Dark change: the sine table, the nine weight windows, single pixels with
// known results, repeated passes, and the reset.
#include "pages/dark/dark_change.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace korvel {
namespace {

// Compares all three channels at once, so one EXPECT_EQ on an Rgb3 checks a whole pixel.
struct Rgb3 {
  int red, green, blue;
  bool operator==(const Rgb3&) const = default;
};

// gtest finds this overload by argument-dependent lookup in the same namespace, and uses it to
// print a failing Rgb3 as a readable triple.
void PrintTo(const Rgb3& p, std::ostream* os) {
  *os << "(" << p.red << ", " << p.green << ", " << p.blue << ")";
}

Rgb3 Grey(int v) {
  return {v, v, v};
}

// Changes a one-pixel picture `passes` times.
Rgb3 Change(int type, int level, Rgb3 pixel, int passes = 1) {
  OwnedPlanes picture(1, 1);
  const PlaneSetView v = picture.View();
  v.red.At(0, 0) = pixel.red;
  v.green.At(0, 0) = pixel.green;
  v.blue.At(0, 0) = pixel.blue;
  DarkState state;
  state.DarkType = type;
  state.DarkLevel = level;
  // Each pass reads the values the previous pass wrote, so the passes compound rather than each
  // starting from the input pixel.
  for (int i = 0; i < passes; ++i) DarkChange(v, state);
  return {v.red.At(0, 0), v.green.At(0, 0), v.blue.At(0, 0)};
}

TEST(DarkChange, SineTable) {
  const DarkSineTable a = MakeDarkSineTable();
  EXPECT_EQ(a[0], 0.0);
  EXPECT_NEAR(a[32], 0.7068, 1e-4);
  // a[64] falls just short of 1.0, so a shift at a peak truncates to one below the amplitude. At
  // level III, 32 × 0.9999997 = 31.99999, which becomes 31.
  EXPECT_NEAR(a[64], 0.9999997, 1e-7);
  EXPECT_LT(a[64], 1.0);  // why the largest change is one short of the amplitude
  EXPECT_NEAR(a[95], 0.7251, 1e-4);
  EXPECT_NEAR(a[127], 0.0261, 1e-4);
}

TEST(DarkChange, WeightWindows) {
  const struct {
    int type, first, last, peak;
    double sign;
  } cases[] = {
      {kDarkenQuarter1, 0, 95, 32, -1},     {kDarkenQuarter2, 32, 159, 96, -1},
      {kDarkenQuarter3, 96, 223, 160, -1},  {kDarkenQuarter4, 160, 255, 224, -1},
      {kBrightenQuarter1, 0, 95, 32, 1},    {kBrightenQuarter2, 32, 159, 96, 1},
      {kBrightenQuarter3, 96, 223, 160, 1}, {kBrightenQuarter4, 160, 255, 224, 1},
  };
  // Outside its window every weight must be exactly zero. Inside it, nonzero weights carry the
  // case's sign; a zero is allowed there, since a[0] is 0.
  for (const auto& c : cases) {
    const DarkWeights d = MakeDarkWeights(c.type);
    int peak = 0;
    for (int level = 0; level < 256; ++level) {
      if (level < c.first || level > c.last) {
        EXPECT_EQ(d[level], 0.0) << "type " << c.type << " level " << level;
      } else if (d[level] != 0.0) {
        EXPECT_EQ(std::copysign(1.0, d[level]), c.sign) << "type " << c.type << " level " << level;
      }
      // The strict greater-than keeps the first level of largest magnitude. Since peak starts at
      // 0, a table of all-zero weights would report peak 0.
      if (std::fabs(d[level]) > std::fabs(d[peak])) peak = level;
    }
    EXPECT_EQ(peak, c.peak) << "type " << c.type;
  }
  // The outer quarters reach the ends of the scale part-way up their wave.
  EXPECT_NEAR(MakeDarkWeights(kBrightenQuarter1)[0], 0.7068, 1e-4);
  EXPECT_NEAR(MakeDarkWeights(kDarkenQuarter4)[255], -0.7251, 1e-4);
  // The combined type is quarter 1 brightened and quarter 4 darkened.
  const DarkWeights both = MakeDarkWeights(kBrightenDarkestDarkenLightest);
  const DarkWeights up = MakeDarkWeights(kBrightenQuarter1);
  const DarkWeights down = MakeDarkWeights(kDarkenQuarter4);
  for (int level = 0; level < 256; ++level) {
    // Exact equality holds because quarter 1 (0..95) and quarter 4 (160..255) do not overlap, so
    // at every level one of the two terms is 0.0.
    EXPECT_EQ(both[level], up[level] + down[level]) << "level " << level;
  }
  EXPECT_EQ(MakeDarkWeights(kDarkNoType), DarkWeights{});
}

TEST(DarkChange, SinglePixels) {
  const struct {
    const char* what;
    int type, level;
    Rgb3 in, out;
  } cases[] = {
      {"quarter 1 darkened, II", kDarkenQuarter1, 2, Grey(30), Grey(15)},
      {"quarter 1 darkened, L >= 96", kDarkenQuarter1, 2, Grey(96), Grey(96)},
      {"quarter 1 darkened, last level", kDarkenQuarter1, 2, Grey(95), Grey(95)},
      {"quarter 2 brightened, III", kBrightenQuarter2, 3, Grey(100), Grey(131)},
      {"quarter 2 brightened, L = 64", kBrightenQuarter2, 3, Grey(64), Grey(86)},
      {"quarter 2 brightened, L = 128", kBrightenQuarter2, 3, Grey(128), Grey(150)},
      {"quarter 3 darkened at its peak, I", kDarkenQuarter3, 1, Grey(160), Grey(153)},
      {"quarter 3 brightened at its peak, II", kBrightenQuarter3, 2, Grey(160), Grey(175)},
      {"quarter 4 darkened, white", kDarkenQuarter4, 3, Grey(255), Grey(232)},
      {"combined, L = 32", kBrightenDarkestDarkenLightest, 1, Grey(32), Grey(39)},
      {"combined, L = 224", kBrightenDarkestDarkenLightest, 1, Grey(224), Grey(217)},
      {"combined, L = 96", kBrightenDarkestDarkenLightest, 1, Grey(96), Grey(96)},
      {"combined, L = 159", kBrightenDarkestDarkenLightest, 1, Grey(159), Grey(159)},
      {"no type", kDarkNoType, 3, {10, 200, 30}, {10, 200, 30}},
      // One shift for all three channels, each clamped on its own: L = 10.
      {"clamped at 0", kDarkenQuarter1, 3, {0, 10, 40}, {0, 0, 13}},
      {"clamped at 255", kBrightenQuarter4, 3, Grey(250), Grey(255)},
      // Values no picture holds: clamped, the level lies in no window.
      {"above 255", kDarkenQuarter4, 3, Grey(300), Grey(255)},
      {"below 0", kBrightenQuarter1, 3, Grey(-5), Grey(0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Change(c.type, c.level, c.in), c.out) << c.what;
  }
}

TEST(DarkChange, LargestChangeIsOneShortOfTheAmplitude) {
  for (int level = 1; level <= 3; ++level) {
    const DarkShifts shifts = MakeDarkShifts(kBrightenQuarter2, level);
    // Index 96 is quarter 2's peak, where the shift is largest, and the amplitude doubles from one
    // level to the next.
    EXPECT_EQ(shifts[96], DarkAmplitude(level) - 1) << "level " << level;
  }
  EXPECT_EQ(DarkAmplitude(1), 8);
  EXPECT_EQ(DarkAmplitude(2), 16);
  EXPECT_EQ(DarkAmplitude(3), 32);
}

TEST(DarkChange, RepeatedPassesSettle) {
  // The pixel climbs out of quarter 1 until the gain truncates to 0.
  const int expected[] = {63, 86, 93, 95, 95, 95};
  // The pixel follows the same climb as the plus-mode paints. 32 is quarter 1's peak, so the first
  // pass adds 31. Later passes add less and less as the pixel nears the window's last level, 95.
  for (int passes = 1; passes <= 6; ++passes) {
    EXPECT_EQ(Change(kBrightenQuarter1, 3, Grey(32), passes), Grey(expected[passes - 1]))
        << passes << " passes";
  }
}

TEST(DarkChange, Reset) {
  // Every field starts away from its reset value, so each expectation proves that the reset itself
  // wrote it.
  DarkState state{kDarkPlus, 3, kDarkenQuarter2};
  DarkSettingsReset(state);
  EXPECT_EQ(state.DarkPlus, kDarkOnly);
  EXPECT_EQ(state.DarkLevel, 2);
  EXPECT_EQ(state.DarkType, kDarkNoType);
}

TEST(DarkChange, StaysInsideTheView) {
  OwnedPlanes picture(4, 4, 30);
  const PlaneSetView whole = picture.View();
  PlaneSetView view = whole;
  // Only the view shrinks to 3 × 3 while the buffer stays 4 × 4, so the fourth row and column must
  // keep 30. The expected 15 matches the level-II result for grey 30.
  for (PlaneView* p : {&view.blue, &view.green, &view.red}) p->width = p->height = 3;
  DarkState state;
  state.DarkType = kDarkenQuarter1;
  DarkChange(view, state);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(whole.green.At(x, y), (x < 3 && y < 3) ? 15 : 30) << x << ", " << y;
    }
  }
}

// Paints of the page on a 4 x 4 picture held in the full planes: the snapshot
// is grey 32, and each paint runs what the page does to the planes.
class DarkPaintPassTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 4;
  DarkPaintPassTest() {
    // The snapshot fills the saved planes with 32, and RestoreWorkPlanes brings that picture into
    // the work planes before the first paint.
    for (int c = 0; c < 3; ++c) planes->saved.Channel(c).fill(32);
    RestoreWorkPlanes(*planes, kSide, kSide);
    state.DarkType = kBrightenQuarter1;  // a click on a type ...
    state.DarkLevel = 3;
  }
  int Paint(bool keepOrSavePending = false) {
    DarkPaintPass(*planes, kSide, kSide, state, transformActive, keepOrSavePending);
    return Shown();
  }
  int Shown(int x = kSide - 1, int y = kSide - 1) {
    // Rows in the full planes are kCanvasWidth apart, not kSide, so the 4 × 4 picture sits in the
    // top-left corner of a canvas-sized buffer.
    return planes->work.green[y * kCanvasWidth + x];
  }

  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  DarkState state;
  bool transformActive = true;  // ... which also switches the change on
};

// In only mode every paint starts again from the grey-32 snapshot, so each one shows 63, that is
// 32 + 31. A pending keep or save leaves the change switched on.
TEST_F(DarkPaintPassTest, OnlyModeStartsFromTheSnapshotEveryPaint) {
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Paint(), 63);
  EXPECT_EQ(Paint(true), 63);
  EXPECT_TRUE(transformActive);
}

// In plus mode each paint builds on the last result: 32 → 63 → 86. A pending keep shows 86 without
// one more change and switches the change off, so the next paint also shows 86. Switching it back
// on gives 93, and a return to only mode restarts from the snapshot at 63.
TEST_F(DarkPaintPassTest, PlusModeAccumulatesUntilAKeepOrSave) {
  state.DarkPlus = kDarkPlus;
  EXPECT_EQ(Paint(), 63);
  EXPECT_EQ(Paint(), 86);
  EXPECT_EQ(Paint(true), 86);
  EXPECT_FALSE(transformActive);
  EXPECT_EQ(Paint(), 86);
  transformActive = true;
  EXPECT_EQ(Paint(), 93);
  state.DarkPlus = kDarkOnly;
  EXPECT_EQ(Paint(), 63);
}

// The reset mark copies the snapshot back at once, at both corners, and clears the type and
// transformActive, so the paint after it still shows 32.
TEST_F(DarkPaintPassTest, ResetMarkRestoresTheSnapshotAtOnce) {
  state.DarkPlus = kDarkPlus;
  Paint();
  DarkResetMark(*planes, kSide, kSide, state, transformActive);
  EXPECT_EQ(Shown(), 32);
  EXPECT_EQ(Shown(0, 0), 32);
  EXPECT_FALSE(transformActive);
  EXPECT_EQ(state.DarkType, kDarkNoType);
  EXPECT_EQ(Paint(), 32);
}

}  // namespace
}  // namespace korvel
