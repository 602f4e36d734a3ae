// The Dyeing tint: single pixels with known results for each setting, the
// deepening of repeated passes, the tone windows, the resets, and the fast
// tables against the direct per-pixel form.
#include "pages/dyeing/dyeing_tint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "image/luminance.h"

namespace korvel {
namespace {

struct Rgb3 {
  int red, green, blue;
  bool operator==(const Rgb3&) const = default;
};

void PrintTo(const Rgb3& p, std::ostream* os) {
  *os << "(" << p.red << ", " << p.green << ", " << p.blue << ")";
}

Rgb3 Grey(int v) {
  return {v, v, v};
}

DyeingState Settings(int colour, int power = 2, int base = kDyeBaseKeep, int area = kDyeAreaAll,
                     int mode = kDyeAdd) {
  DyeingState s;
  s.DyeColour = colour;
  s.DyePower = power;
  s.DyeBase = base;
  s.DyeArea = area;
  s.DyeMode = mode;
  return s;
}

Rgb3 Pixel(const PlaneSetView& v, int x = 0, int y = 0) {
  return {v.red.At(x, y), v.green.At(x, y), v.blue.At(x, y)};
}

void SetPixel(const PlaneSetView& v, Rgb3 p, int x = 0, int y = 0) {
  v.red.At(x, y) = p.red;
  v.green.At(x, y) = p.green;
  v.blue.At(x, y) = p.blue;
}

// Tints a one-pixel picture `passes` times.
Rgb3 Tint(const DyeingState& settings, Rgb3 pixel, int passes = 1) {
  OwnedPlanes picture(1, 1);
  SetPixel(picture.View(), pixel);
  for (int i = 0; i < passes; ++i) DyeingTint(picture.View(), settings);
  return Pixel(picture.View());
}

TEST(DyeingTint, SinglePixels) {
  const struct {
    const char* what;
    DyeingState settings;
    Rgb3 in, out;
  } cases[] = {
      // A full component adds 15, not 16: k lies just below 16 / 255.
      {"red on grey", Settings(kDyeRed), Grey(100), {115, 100, 100}},
      {"lime on grey", Settings(kDyeLime), Grey(100), {100, 115, 100}},
      {"blue on grey", Settings(kDyeBlue), Grey(100), {100, 100, 115}},
      {"power I", Settings(kDyeRed, 1), Grey(100), {107, 100, 100}},
      {"power III", Settings(kDyeRed, 3), Grey(100), {123, 100, 100}},
      // -15.99... truncates towards zero.
      {"de-dye",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaAll, kDyeRemove),
       Grey(100),
       {85, 100, 100}},
      {"no colour yet", Settings(kDyeNoColour), Grey(100), Grey(100)},
      // Base zero turns the pixel grey at its luminance (76) first.
      {"zero base, red", Settings(kDyeRed, 2, kDyeBaseZero), {255, 0, 0}, {91, 76, 76}},
      {"zero base, lime", Settings(kDyeLime, 2, kDyeBaseZero), {255, 0, 0}, {76, 91, 76}},
      // L = 129; distances 71 and -29 scaled by a factor a hair below 1 or 0.71.
      {"keep base", Settings(kDyeRed), {200, 100, 100}, {214, 101, 101}},
      {"faint base", Settings(kDyeRed, 2, kDyeBaseFaint), {200, 100, 100}, {194, 109, 109}},
      {"faint base, de-dye",
       Settings(kDyeRed, 2, kDyeBaseFaint, kDyeAreaAll, kDyeRemove),
       {200, 100, 100},
       {164, 109, 109}},
      {"unlabelled base works as keep",
       Settings(kDyeRed, 2, kDyeBaseUnlabelled),
       {200, 100, 100},
       {214, 101, 101}},
      {"clamped at 255", Settings(kDyeRed, 3), Grey(250), {255, 250, 250}},
      {"clamped at 0",
       Settings(kDyeBlue, 2, kDyeBaseKeep, kDyeAreaAll, kDyeRemove),
       Grey(5),
       {5, 5, 0}},
      // Tone windows; a half weight gives 7, not 8, for the same reason as 15.
      {"dark area, L < 64",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaDark),
       Grey(40),
       {55, 40, 40}},
      {"dark area, L = 128",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaDark),
       Grey(128),
       {135, 128, 128}},
      {"dark area, L >= 192", Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaDark), Grey(192),
       Grey(192)},
      {"dark area, white", Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaDark), Grey(255), Grey(255)},
      {"middle area, L = 32",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaMiddle),
       Grey(32),
       {39, 32, 32}},
      {"middle area, L = 100",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaMiddle),
       Grey(100),
       {115, 100, 100}},
      {"middle area, L = 224",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaMiddle),
       Grey(224),
       {231, 224, 224}},
      {"light area, L = 32", Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaLight), Grey(32), Grey(32)},
      {"light area, L = 200",
       Settings(kDyeRed, 2, kDyeBaseKeep, kDyeAreaLight),
       Grey(200),
       {215, 200, 200}},
      // Values no picture holds: clamped, never read past the window.
      {"above 255", Settings(kDyeRed), Grey(300), Grey(255)},
      {"below 0", Settings(kDyeRed), Grey(-20), Grey(0)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tint(c.settings, c.in), c.out) << c.what;
  }
}

TEST(DyeingTint, RepeatedPassesDeepenTheColour) {
  // Each pass raises the luminance, and the keep factor just below 1 pulls
  // green and blue up with it.
  const Rgb3 expected[] = {{115, 100, 100}, {129, 101, 101}, {143, 102, 102}, {157, 103, 103}};
  for (int passes = 1; passes <= 4; ++passes) {
    EXPECT_EQ(Tint(Settings(kDyeRed), Grey(100), passes), expected[passes - 1])
        << passes << " passes";
  }
}

TEST(DyeingTint, StrengthLiesJustBelowItsFraction) {
  const struct { int power, steps; } cases[] = {{1, 8}, {2, 16}, {3, 24}};
  for (const auto& c : cases) {
    const double k = DyeStrength(c.power);
    EXPECT_LT(k, c.steps / 255.0L) << "power " << c.power;
    EXPECT_EQ(static_cast<int>(255.0L * k), c.steps - 1) << "power " << c.power;
  }
}

TEST(DyeingTint, BaseFactors) {
  const double k = DyeStrength(2);
  EXPECT_EQ(DyeBaseFactor(kDyeBaseZero, kDyeAdd, k), 0.0);
  EXPECT_EQ(DyeBaseFactor(kDyeBaseZero, kDyeRemove, k), 0.0);
  EXPECT_LT(DyeBaseFactor(kDyeBaseKeep, kDyeAdd, k), 1.0);
  EXPECT_GT(DyeBaseFactor(kDyeBaseKeep, kDyeRemove, k), 1.0);
  EXPECT_LT(DyeBaseFactor(kDyeBaseFaint, kDyeAdd, k), 0.71);
  EXPECT_GT(DyeBaseFactor(kDyeBaseFaint, kDyeRemove, k), 0.71);
  EXPECT_DOUBLE_EQ(DyeBaseFactor(kDyeBaseKeep, kDyeAdd, k), 1.0 - k / 256);
  EXPECT_EQ(DyeBaseFactor(kDyeBaseUnlabelled, kDyeRemove, k),
            DyeBaseFactor(kDyeBaseKeep, kDyeRemove, k));
}

TEST(DyeingTint, ToneWindows) {
  const struct {
    int area, level;
    double weight;
  } cases[] = {
      {kDyeAreaAll, 0, 1.0},      {kDyeAreaAll, 255, 1.0},
      {kDyeAreaDark, 63, 1.0},    {kDyeAreaDark, 64, 1.0},
      {kDyeAreaDark, 128, 0.5},   {kDyeAreaDark, 191, 1 / 128.0},
      {kDyeAreaDark, 192, 0.0},   {kDyeAreaDark, 255, 0.0},
      {kDyeAreaMiddle, 0, 0.0},   {kDyeAreaMiddle, 63, 63 / 64.0},
      {kDyeAreaMiddle, 64, 1.0},  {kDyeAreaMiddle, 191, 1.0},
      {kDyeAreaMiddle, 192, 1.0}, {kDyeAreaMiddle, 255, 1 / 64.0},
      {kDyeAreaLight, 0, 0.0},    {kDyeAreaLight, 64, 0.0},
      {kDyeAreaLight, 128, 0.5},  {kDyeAreaLight, 191, 127 / 128.0},
      {kDyeAreaLight, 192, 1.0},  {kDyeAreaLight, 255, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeDyeToneWindow(c.area)[c.level], c.weight)
        << "area " << c.area << " level " << c.level;
  }
}

TEST(DyeingTint, Resets) {
  DyeingState changed = Settings(kDyeLime, 3, kDyeBaseZero, kDyeAreaLight, kDyeRemove);
  changed.DyePlus = kDyePlus;

  DyeingState mark = changed;
  DyeingMarkReset(mark);
  EXPECT_EQ(mark.DyeMode, kDyeRemove);  // the mark keeps dye / de-dye
  EXPECT_EQ(mark.DyePlus, kDyeOnly);
  EXPECT_EQ(mark.DyePower, 2);
  EXPECT_EQ(mark.DyeBase, kDyeBaseKeep);
  EXPECT_EQ(mark.DyeArea, kDyeAreaAll);
  EXPECT_EQ(mark.DyeColour, kDyeNoColour);

  DyeingState entry = changed;
  DyeingEntryReset(entry);
  EXPECT_EQ(entry.DyeMode, kDyeAdd);
  EXPECT_EQ(entry.DyePower, 2);
  EXPECT_EQ(entry.DyeColour, kDyeNoColour);
  EXPECT_EQ(entry.DyePlus, kDyeOnly);
}

TEST(DyeingTint, StaysInsideTheView) {
  // A 3 x 3 view onto a 4 x 4 picture: the fourth column and row keep their grey.
  OwnedPlanes picture(4, 4, 100);
  PlaneSetView whole = picture.View();
  PlaneSetView view = whole;
  for (PlaneView* p : {&view.blue, &view.green, &view.red}) p->width = p->height = 3;
  DyeingTint(view, Settings(kDyeRed));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Rgb3 expected = (x < 3 && y < 3) ? Rgb3{115, 100, 100} : Grey(100);
      EXPECT_EQ(Pixel(whole, x, y), expected) << x << ", " << y;
    }
  }
}

// The tint written out per pixel, straight from its definition.
Rgb3 DirectTint(const DyeingState& s, Rgb3 p) {
  const double k = DyeStrength(s.DyePower);
  const double f = DyeBaseFactor(s.DyeBase, s.DyeMode, k);
  const int level = LuminanceTruncated(p.red, p.green, p.blue);
  const double t = MakeDyeToneWindow(s.DyeArea)[level];
  const DyeColourParts colour = DyeColourOf(s.DyeColour);
  auto one = [&](int c, int cc) {
    const int v = static_cast<int>((c - level) * static_cast<long double>(f)) + level +
                  static_cast<int>(cc * static_cast<long double>(k) * t * s.DyeMode);
    return std::clamp(v, 0, 255);
  };
  return {one(p.red, colour.red), one(p.green, colour.green), one(p.blue, colour.blue)};
}

TEST(DyeingTint, TablesMatchTheDirectFormOnEverySetting) {
  constexpr int kSide = 8;
  std::uint32_t seed = 7;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>(seed >> 24);
  };
  std::vector<Rgb3> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Every third pixel grey: whole-number luminances take the careful path.
      const Rgb3 p = (x % 3 == 0) ? Grey(next()) : Rgb3{next(), next(), next()};
      pixels.push_back(p);
    }
  }
  int failures = 0;
  for (int mode : {kDyeAdd, kDyeRemove}) {
    for (int power = 1; power <= 3; ++power) {
      for (int base = kDyeBaseZero; base <= kDyeBaseUnlabelled; ++base) {
        for (int area = kDyeAreaAll; area <= kDyeAreaLight; ++area) {
          for (int colour : {kDyeRed, kDyeLime, kDyeBlue}) {
            const DyeingState s = Settings(colour, power, base, area, mode);
            OwnedPlanes picture(kSide, kSide);
            for (int i = 0; i < kSide * kSide; ++i)
              SetPixel(picture.View(), pixels[i], i % kSide, i / kSide);
            DyeingTint(picture.View(), s);
            for (int i = 0; i < kSide * kSide; ++i) {
              const Rgb3 got = Pixel(picture.View(), i % kSide, i / kSide);
              if (got != DirectTint(s, pixels[i]) && ++failures <= 5) {
                ADD_FAILURE() << "mode " << mode << " power " << power << " base " << base
                              << " area " << area << " colour " << colour << " pixel "
                              << ::testing::PrintToString(pixels[i]);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// Paints of the page on a 4 x 4 picture held in the full planes: the snapshot
// is grey 100, and each paint runs what the page does to the planes.
class DyeingPaintPassTest : public ::testing::Test {
 protected:
  static constexpr int kSide = 4;
  DyeingPaintPassTest() {
    for (int c = 0; c < 3; ++c) planes->saved.Channel(c).fill(100);
    RestoreWorkPlanes(*planes, kSide, kSide);
    state.DyeColour = kDyeRed;  // a click on "red" ...
  }
  Rgb3 Paint(bool keepOrSavePending = false) {
    DyeingPaintPass(*planes, kSide, kSide, state, transformActive, keepOrSavePending);
    return Shown();
  }
  Rgb3 Shown(int x = kSide - 1, int y = kSide - 1) {
    return Pixel(ViewOf(planes->work, kSide, kSide), x, y);
  }

  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  DyeingState state;
  bool transformActive = true;  // ... which also switches the tint on
};

TEST_F(DyeingPaintPassTest, OnlyModeStartsFromTheSnapshotEveryPaint) {
  for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Paint(), (Rgb3{115, 100, 100}));
  // A keep in "only" mode keeps the tinted image and leaves the tint on.
  EXPECT_EQ(Paint(true), (Rgb3{115, 100, 100}));
  EXPECT_TRUE(transformActive);
  transformActive = false;
  EXPECT_EQ(Paint(), Grey(100));
}

TEST_F(DyeingPaintPassTest, PlusModeAccumulatesUntilAKeepOrSave) {
  state.DyePlus = kDyePlus;
  EXPECT_EQ(Paint(), (Rgb3{115, 100, 100}));
  EXPECT_EQ(Paint(), (Rgb3{129, 101, 101}));
  EXPECT_EQ(Paint(), (Rgb3{143, 102, 102}));
  // The keep or save takes the image on screen, without one more tint ...
  EXPECT_EQ(Paint(true), (Rgb3{143, 102, 102}));
  EXPECT_FALSE(transformActive);
  // ... and the tint stays off until a colour is clicked again.
  EXPECT_EQ(Paint(), (Rgb3{143, 102, 102}));
  transformActive = true;
  EXPECT_EQ(Paint(), (Rgb3{157, 103, 103}));
  // Back to "only": the source again, tinted once.
  state.DyePlus = kDyeOnly;
  EXPECT_EQ(Paint(), (Rgb3{115, 100, 100}));
}

TEST_F(DyeingPaintPassTest, ResetMarkRestoresTheSnapshotAtOnce) {
  state.DyePlus = kDyePlus;
  state.DyeMode = kDyeRemove;
  Paint();
  Paint();
  DyeingResetMark(*planes, kSide, kSide, state, transformActive);
  EXPECT_EQ(Shown(), Grey(100));
  EXPECT_EQ(Shown(0, 0), Grey(100));
  EXPECT_FALSE(transformActive);
  EXPECT_EQ(state.DyePlus, kDyeOnly);
  EXPECT_EQ(state.DyeColour, kDyeNoColour);
  EXPECT_EQ(state.DyeMode, kDyeRemove);
  EXPECT_EQ(Paint(), Grey(100));
}

}  // namespace
}  // namespace korvel
