// Adding colour along the gray values: the interpolated colour of each
// segment, the soft, middle and hard mixes, narrow and empty ranges, the
// level clicks against the accumulating add, the level belt and the resets.
#include "pages/add/add_colour.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "image/luminance.h"

namespace korvel {
namespace {

// The defaulted == and the operator<< below let EXPECT_EQ compare Pixel values and vectors of
// them, and print them on failure.
struct Pixel {
  int red, green, blue;
  bool operator==(const Pixel&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.red << ", " << p.green << ", " << p.blue << ")";
}

// A one-row picture of the given pixels.
struct Picture {
  OwnedPlanes planes;

  // One row, as wide as the pixel list; x indexes the list directly.
  explicit Picture(const std::vector<Pixel>& pixels) : planes(static_cast<int>(pixels.size()), 1) {
    const PlaneSetView v = planes.View();
    for (int x = 0; x < v.Width(); ++x) {
      const Pixel& p = pixels[static_cast<std::size_t>(x)];
      v.red.At(x, 0) = p.red;
      v.green.At(x, 0) = p.green;
      v.blue.At(x, 0) = p.blue;
    }
  }
  Pixel At(int x) const {
    const ConstPlaneSetView v = planes.View();
    return {v.red.At(x, 0), v.green.At(x, 0), v.blue.At(x, 0)};
  }
  std::vector<Pixel> All() const {
    std::vector<Pixel> all;
    for (int x = 0; x < planes.View().Width(); ++x) all.push_back(At(x));
    return all;
  }
};

// Arguments in order: f, t, own weight, colour weight; the nod colours are always the first
// built-in set.
AddColourSettings SetA(int f, int t, int wo, int wc) {
  return {f, t, wo, wc, BuiltInNodColourSets()[0]};
}

Pixel Added(Pixel pixel, const AddColourSettings& settings) {
  Picture picture{{pixel}};
  AddColour(picture.planes.View(), settings);
  return picture.At(0);
}

// Index 6 is white in every set. Node k of a range takes colour k, so gray 255 at the top of
// 0..255 mixes toward white.
TEST(NodColourTest, BuiltInSets) {
  const auto& sets = BuiltInNodColourSets();
  EXPECT_EQ(sets[0][0], (NodColour{255, 0, 0}));
  EXPECT_EQ(sets[0][5], (NodColour{128, 128, 255}));
  EXPECT_EQ(sets[1][5], (NodColour{255, 128, 128}));
  EXPECT_EQ(sets[2][3], (NodColour{255, 0, 255}));
  for (const auto& set : sets) EXPECT_EQ(set[6], (NodColour{255, 255, 255}));
}

// Range 0..255: q = 42, nodes 0, 42, 84, 126, 168, 210, 255.
TEST(AddColourTest, MixesOnTheFullRange) {
  // Hard is 0:1, so the nod colour replaces the pixel. Soft 7:1 on gray 100 with colour (0, 255,
  // 97) gives 700 / 8 = 87, 955 / 8 = 119 and 797 / 8 = 99.
  const int kSoft[] = {7, 1}, kMiddle[] = {3, 1}, kHard[] = {0, 1};
  const struct {
    Pixel pixel;
    const int* weights;
    Pixel expected;
  } cases[] = {
      {{100, 100, 100}, kSoft, {87, 119, 99}},  // segment 2: colour (0, 255, 97)
      {{100, 100, 100}, kMiddle, {75, 138, 99}},
      {{100, 100, 100}, kHard, {0, 255, 97}},
      // 255 + (-255 * 8) div 42 truncates towards zero: 207, not 206.
      {{50, 50, 50}, kHard, {207, 255, 0}},
      {{50, 50, 50}, kSoft, {69, 75, 43}},
      {{0, 0, 0}, kSoft, {31, 0, 0}},
      {{0, 0, 0}, kMiddle, {63, 0, 0}},
      {{0, 0, 0}, kHard, {255, 0, 0}},
      {{255, 255, 255}, kSoft, {255, 255, 255}},
      {{255, 255, 255}, kHard, {255, 255, 255}},
      {{200, 50, 50}, kSoft, {175, 75, 52}},  // gray 95
      {{42, 42, 42}, kHard, {255, 255, 0}},   // a node takes its nod colour exactly
      {{210, 210, 210}, kHard, {128, 128, 255}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Added(c.pixel, SetA(0, 255, c.weights[0], c.weights[1])), c.expected)
        << c.pixel << " weights " << c.weights[0] << ":" << c.weights[1];
  }
}

// The last segment runs from f + 6q to t. With f 100 and t 103, q = 3 / 6 = 0, so gray 101 gets
// 128 + 127 / 3 = 170. Grays 99 and 104 lie outside the range and stay as they are.
TEST(AddColourTest, NarrowAndEmptyRanges) {
  const std::vector<Pixel> grays = {
      {99, 99, 99}, {100, 100, 100}, {101, 101, 101}, {103, 103, 103}, {104, 104, 104}};
  const struct {
    const char* what;
    int f, t;
    std::vector<Pixel> expected;
  } cases[] = {
      {"q = 0: one segment from nod colour 6 to 7",
       100,
       103,
       {{99, 99, 99}, {128, 128, 255}, {170, 170, 255}, {255, 255, 255}, {104, 104, 104}}},
      {"f = t: the single gray takes nod colour 6",
       100,
       100,
       {{99, 99, 99}, {128, 128, 255}, {101, 101, 101}, {103, 103, 103}, {104, 104, 104}}},
      {"t below f: nothing changes", 103, 100, grays},
      {"nothing appointed yet", 255, 0, grays},
  };
  for (const auto& c : cases) {
    Picture picture{grays};
    AddColour(picture.planes.View(), SetA(c.f, c.t, 0, 1));
    EXPECT_EQ(picture.All(), c.expected) << c.what;
  }
}

// Grays of 300 and -40 lie outside 0..255, so no segment holds them and the pixel is left
// unchanged.
TEST(AddColourTest, ValuesOffTheByteScaleLeaveTheRangeAlone) {
  EXPECT_EQ(Added({300, 300, 300}, SetA(0, 255, 0, 1)), (Pixel{300, 300, 300}));
  EXPECT_EQ(Added({-40, -40, -40}, SetA(0, 255, 0, 1)), (Pixel{-40, -40, -40}));
}

// Every weight split the page can set, on every gray and a spread of
// colours: the mix is (own * wo + colour * wc) div (wo + wc) exactly.
TEST(AddColourTest, MixMatchesThePlainDivisionForEveryWeightSplit) {
  std::vector<Pixel> pixels;
  // A fixed linear congruential sequence gives the same 1024 colours every run; the 256 grays are
  // added after them.
  unsigned seed = 7;
  for (int i = 0; i < 1024; ++i) {
    seed = seed * 1103515245u + 12345u;
    pixels.push_back({static_cast<int>(seed >> 8) & 255, static_cast<int>(seed >> 16) & 255,
                      static_cast<int>(seed >> 24) & 255});
  }
  for (int v = 0; v < 256; ++v) pixels.push_back({v, v, v});
  std::vector<std::pair<int, int>> weights = {{7, 1}, {3, 1}, {0, 1}};
  // For x from 9 to 91 the weights are 92 - x and x - 8, which always sum to 84, the same split
  // the belt gives at x.
  for (int x = 9; x < 92; ++x) weights.push_back({92 - x, x - 8});
  for (auto [wo, wc] : weights) {
    const AddColourSettings settings = SetA(20, 230, wo, wc);
    Picture picture{pixels};
    AddColour(picture.planes.View(), settings);
    int wrong = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      const Pixel& p = pixels[i];
      NodColour c;
      Pixel expected = p;
      // When InterpolatedColour returns false, the gray lies outside 20..230, and the pixel is
      // expected to stay unchanged.
      if (InterpolatedColour(settings, LuminanceRounded(p.red, p.green, p.blue), c)) {
        expected = {(p.red * wo + c.red * wc) / (wo + wc),
                    (p.green * wo + c.green * wc) / (wo + wc),
                    (p.blue * wo + c.blue * wc) / (wo + wc)};
      }
      // Only the first two wrong pixels of a split are printed; the count covers them all.
      if (picture.At(static_cast<int>(i)) != expected && ++wrong < 3) {
        ADD_FAILURE() << p << " weights " << wo << ":" << wc;
      }
    }
    EXPECT_EQ(wrong, 0) << wo << ":" << wc;
  }
}

// What a paint of the page does with the requests, on a one-row picture whose
// base image stands in for keep slot 6.
struct AddPageFixture : ::testing::Test {
  // Every base reload in Paint rebuilds work from these four pixels.
  const std::vector<Pixel> base = {{100, 100, 100}, {50, 50, 50}, {200, 50, 50}, {0, 0, 0}};
  Picture work{base};
  AddColourState state;
  AppointReadout readout;

  // Each test starts as if the page had just been entered.
  void SetUp() override { ResetAddPage(state, readout); }

  // Follows the order of a page paint: nod colours first, then a base reload if one was requested,
  // then the add. EndAddPaint comes last, and the tests show addRequest back at 0 and the level at
  // none after it.
  void Paint() {
    LoadNodColours(state);
    if (state.baseReloadRequest == 1) {
      work = Picture{base};
      state.baseReloadRequest = 0;
    }
    if (state.addRequest == 1) {
      ApplyLevelWeights(state);
      AddColour(work.planes.View(), AddColourSettingsOf(state));
    }
    EndAddPaint(state);
  }
};

// A level click reloads the base before the mix, so two soft clicks leave the same picture.
// ClickAddAgain mixes the current picture again, so the changes pile up.
TEST_F(AddPageFixture, LevelClicksStartFromTheBaseAndAddAccumulates) {
  ClickAddLevel(state, kAddLevelSoft);
  Paint();
  const std::vector<Pixel> once = work.All();
  EXPECT_EQ(once[0], (Pixel{87, 119, 99}));

  ClickAddLevel(state, kAddLevelSoft);
  Paint();
  EXPECT_EQ(work.All(), once);  // a second soft click equals one

  ClickAddAgain(state);
  Paint();
  Picture twice{once};
  AddColour(twice.planes.View(), SetA(0, 255, 7, 1));
  EXPECT_EQ(work.All(), twice.All());  // the add mixes once more, with soft weights
  EXPECT_NE(work.All(), once);
}

TEST_F(AddPageFixture, WeightsAndTheLevelBeltIndicator) {
  const struct {
    int level, wo, wc, indicator;
  } cases[] = {{kAddLevelSoft, 7, 1, 10}, {kAddLevelMiddle, 3, 1, 21}, {kAddLevelHard, 0, 1, 84}};
  for (const auto& c : cases) {
    ClickAddLevel(state, c.level);
    Paint();
    EXPECT_EQ(state.ownWeight, c.wo) << c.level;
    EXPECT_EQ(state.colourWeight, c.wc) << c.level;
    EXPECT_EQ(LevelBeltIndicator(state), c.indicator) << c.level;
    EXPECT_EQ(state.level, kAddLevelNone);
    EXPECT_EQ(state.addRequest, 0);
  }
  // Unlike a level click, the belt sets its weights at once: x 50 gives 50 - 8 = 42 and 92 - 50 =
  // 42.
  ClickLevelBelt(state, 50);  // half and half
  EXPECT_EQ(state.colourWeight, 42);
  EXPECT_EQ(state.ownWeight, 42);
  Paint();
  EXPECT_EQ(state.colourWeight, 42);
  EXPECT_EQ(LevelBeltIndicator(state), 42);  // drawn at x 8 + 42 = 50
  // Black has gray 0 and takes colour (255, 0, 0), so red is (0 * 42 + 255 * 42) / 84 = 127.
  EXPECT_EQ(work.At(3), (Pixel{127, 0, 0}));
}

// A level click, a belt click and an again click each clear the selected value box.
TEST_F(AddPageFixture, LevelClicksDeselectTheValueBox) {
  state.range.selectedValue = kSelectedF;
  ClickAddLevel(state, kAddLevelHard);
  EXPECT_EQ(state.range.selectedValue, kSelectedNone);
  state.range.selectedValue = kSelectedT;
  ClickLevelBelt(state, 20);
  EXPECT_EQ(state.range.selectedValue, kSelectedNone);
  state.range.selectedValue = kSelectedT;
  ClickAddAgain(state);
  EXPECT_EQ(state.range.selectedValue, kSelectedNone);
}

TEST_F(AddPageFixture, ResetMarksBringBackTheBase) {
  state.range = {40, 90, kSelectedNone};
  ClickAddLevel(state, kAddLevelHard);
  Paint();
  ASSERT_NE(work.All(), base);
  state.range.selectedValue = kSelectedT;
  readout = {1, 10, 20, 30, 19, 15, 200};

  // The mode reset brings back the base and restarts appointing, but keeps the range 40..90 and
  // the selected box.
  ModeResetAdd(state, readout);
  Paint();
  EXPECT_EQ(work.All(), base);
  EXPECT_EQ(state.range.f, 40);
  EXPECT_EQ(state.range.t, 90);
  EXPECT_EQ(state.range.selectedValue, kSelectedT);
  EXPECT_TRUE(readout.appointing);
  EXPECT_EQ(readout.appointedMin, 255);
  EXPECT_EQ(readout.readGray, 0);

  ClickAddAgain(state);
  Paint();
  // The full reset also returns the range to 0..255, clears the selected box and stops appointing.
  FullResetAdd(state, readout);
  Paint();
  EXPECT_EQ(work.All(), base);
  EXPECT_EQ(state.range.f, 0);
  EXPECT_EQ(state.range.t, 255);
  EXPECT_EQ(state.range.selectedValue, kSelectedNone);
  EXPECT_FALSE(readout.appointing);
  EXPECT_EQ(state.ownWeight, 0);  // neither mark changes the weights
}

// After entry, selectedSet 1 loads the first built-in set, index 0, so set numbers count from 1.
TEST(AddPageResetTest, EntryWritesTheBaseAndKeepsTheWeights) {
  AddColourState state;
  EXPECT_EQ(state.setClass, 1);  // until the page is first entered
  state.ownWeight = 3;
  state.baseReloadRequest = 0;
  AppointReadout readout{1, 10, 20, 30, 19, 15, 200};
  ResetAddPage(state, readout);
  EXPECT_EQ(state.baseSaveRequest, 1);
  EXPECT_EQ(state.baseReloadRequest, 0);
  EXPECT_EQ(state.setClass, 2);
  EXPECT_EQ(state.selectedSet, 1);
  EXPECT_EQ(state.ownWeight, 3);
  EXPECT_FALSE(readout.appointing);
  EXPECT_EQ(readout.appointedMin, 255);
  LoadNodColours(state);
  EXPECT_EQ(state.nodColours, BuiltInNodColourSets()[0]);
}

}  // namespace
}  // namespace korvel
