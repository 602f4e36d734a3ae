// The light core and the colour power on small pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "image/luminance.h"
#include "image/plane_view.h"
#include "pages/filter/color_power.h"
#include "pages/filter/light_core.h"

namespace korvel {
namespace {

// A 4 x 4 picture whose blue, green and red planes hold the given values,
// row-major from row 0.
struct Picture {
  // Builds a fresh view of the owned planes on each call, so writes through any view land in the
  // same planes.
  OwnedPlanes planes{4, 4};
  PlaneSetView View() { return planes.View(); }

  // Index i maps to x = i % 4 and y = i / 4, and the same value goes to all three channels.
  void FillChannels(const std::array<int, 16>& values) {
    for (int c = 0; c < 3; ++c) {
      for (int i = 0; i < 16; ++i) planes.View().Channel(c).At(i % 4, i / 4) = values[i];
    }
  }
  void SetPixel(int x, int y, int r, int g, int b) {
    View().red.At(x, y) = r;
    View().green.At(x, y) = g;
    View().blue.At(x, y) = b;
  }
  int At(int channel, int i) { return View().Channel(channel).At(i % 4, i / 4); }
};

// The values sit at and beside the range edges used below (49/50/51, 99/100/101, 127/128, 176/177,
// 254/255).
constexpr std::array<int, 16> kRamp{0,   10,  49,  50,  51,  99,  100, 101,
                                    127, 128, 176, 177, 200, 250, 254, 255};

// The gain is 255 divided by the width with integer division: 255/1 = 255, 255/2 = 127, 255/127 =
// 2, 255/128 = 1.
TEST(LightCoreGain, IntegerGainOfTheRangeWidth) {
  struct Case {
    int start, end, gain;
  };
  const Case cases[] = {{100, 101, 255}, {100, 102, 127}, {0, 100, 2}, {50, 177, 2},
                        {50, 178, 1},    {0, 255, 1},     {50, 250, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(LightCoreGain(c.start, c.end), c.gain) << c.start << ".." << c.end;
}

TEST(LightCore, MapsEveryChannelByGainAndStart) {
  struct Case {
    int start, end;
    std::array<int, 16> expected;
  };
  // Each value becomes (v - start) * gain clamped to 0 to 255. For 50 to 177 with gain 2: 51 gives
  // 2, 100 gives 100, 177 gives 254 and 200 gives 300, which clamps to 255. For 100 to 101 with
  // gain 255, only values above 100 turn white.
  const Case cases[] = {
      {0, 255, kRamp},  // gain 1: unchanged
      {50, 250, {0, 0, 0, 0, 1, 49, 50, 51, 77, 78, 126, 127, 150, 200, 204, 205}},  // only shifted
      {50, 177, {0, 0, 0, 0, 2, 98, 100, 102, 154, 156, 252, 254, 255, 255, 255, 255}},
      {100, 101, {0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255}},  // threshold
  };
  for (const Case& c : cases) {
    Picture p;
    p.FillChannels(kRamp);
    LightCore(p.View(), c.start, c.end);
    for (int channel = 0; channel < 3; ++channel) {
      for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(p.At(channel, i), c.expected[i])
            << c.start << ".." << c.end << " value " << kRamp[i];
      }
    }
  }
}

// Every value is at most 100, so the threshold would leave the picture all black. That result is
// replaced by 1 in every channel.
TEST(LightCore, AllBlackResultBecomesOneEverywhere) {
  Picture p;
  p.FillChannels({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 5, 5, 5, 5});
  LightCore(p.View(), 100, 101);
  for (int channel = 0; channel < 3; ++channel) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p.At(channel, i), 1) << i;
  }
}

// One value of 101 makes the result not all black, so the zeros stay 0 and only that red sample
// becomes 255.
TEST(LightCore, OneBrightValueKeepsTheRestBlack) {
  Picture p;
  p.FillChannels({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 5, 5, 5, 5});
  p.View().red.At(3, 3) = 101;
  LightCore(p.View(), 100, 101);
  EXPECT_EQ(p.View().red.At(3, 3), 255);
  EXPECT_EQ(p.View().red.At(0, 0), 0);
  EXPECT_EQ(p.View().blue.At(3, 3), 0);
}

// The samples are reduced to a byte before mapping: 300 - 256 = 44 and -1 becomes 255. Gain 1 from
// start 0 then leaves them as they are.
TEST(LightCore, ReadsTheByteAValueWouldBeStoredAs) {
  Picture p;
  p.FillChannels(kRamp);
  p.View().green.At(0, 0) = 300;  // stored as 44
  p.View().green.At(1, 0) = -1;   // stored as 255
  LightCore(p.View(), 0, 255);
  EXPECT_EQ(p.View().green.At(0, 0), 44);
  EXPECT_EQ(p.View().green.At(1, 0), 255);
}

// The table is 0 at both ends and 1 at 75, and never exceeds 1. The spot values are checked to
// within 0.0006.
TEST(ToneWeights, TellingValues) {
  const ToneWeights& w = ToneWeightTable();
  EXPECT_EQ(w[0], 0.0);
  EXPECT_EQ(w[75], 1.0);
  EXPECT_EQ(w[255], 0.0);
  struct Case {
    int l;
    double w;
  };
  for (const Case& c :
       {Case{10, 0.575}, {50, 0.962}, {124, 0.897}, {128, 0.882}, {200, 0.464}, {250, 0.047}}) {
    EXPECT_NEAR(w[static_cast<std::size_t>(c.l)], c.w, 0.0006) << c.l;
  }
  for (double v : w) EXPECT_LE(v, 1.0);
}

// The pixel (200, 100, 50) has luminance 124. Power 100 moves each channel a little from it, power
// 1000 clamps to 255, 0 and 0, and power 1 leaves only the luminance.
TEST(ColorPower, PixelAtStandardAndTenfoldPower) {
  struct Case {
    int power;
    int r, g, b;
  };
  for (const Case& c : {Case{100, 192, 103, 58}, {1000, 255, 0, 0}, {1, 124, 124, 124}}) {
    Picture p;
    p.SetPixel(2, 1, 200, 100, 50);
    ColorPower(p.View(), {c.power, c.power, c.power});
    EXPECT_EQ(p.View().red.At(2, 1), c.r) << c.power;
    EXPECT_EQ(p.View().green.At(2, 1), c.g) << c.power;
    EXPECT_EQ(p.View().blue.At(2, 1), c.b) << c.power;
  }
  // Before clamping the tenfold power gives 805, -91 and -540.
  EXPECT_EQ(PoweredChannel(200, 124, 1000), 805);
  EXPECT_EQ(PoweredChannel(100, 124, 1000), -91);
  EXPECT_EQ(PoweredChannel(50, 124, 1000), -540);
}

// Greys have no colour distance, so they are unchanged at 400. The pixel (1, 0, 0) truncates to
// luminance 0, and the weight there is 0, so red drops to 0.
TEST(ColorPower, GreysAndTheEndsOfTheToneScaleStayGrey) {
  Picture p;
  p.SetPixel(0, 0, 90, 90, 90);
  p.SetPixel(1, 0, 255, 255, 255);
  p.SetPixel(2, 0, 0, 0, 0);
  p.SetPixel(3, 0, 1, 0, 0);  // luminance 0: no colour distance survives
  ColorPower(p.View(), {400, 400, 400});
  EXPECT_EQ(p.View().red.At(0, 0), 90);
  EXPECT_EQ(p.View().blue.At(1, 0), 255);
  EXPECT_EQ(p.View().green.At(2, 0), 0);
  EXPECT_EQ(p.View().red.At(3, 0), 0);
}

// The same pixel as above shows that each channel takes its own power: red at 1000 clamps to 255,
// green at 100 gives 103 as in the single-power case, and blue at 1 falls to the luminance of 124.
TEST(ColorPower, EachColourUsesItsOwnPower) {
  Picture p;
  p.SetPixel(0, 0, 200, 100, 50);
  ColorPower(p.View(), {1000, 100, 1});
  EXPECT_EQ(p.View().red.At(0, 0), 255);
  EXPECT_EQ(p.View().green.At(0, 0), 103);
  EXPECT_EQ(p.View().blue.At(0, 0), 124);
}

// The per-pixel results match the one-pixel formulas over a spread of
// colours, including values outside the byte range.
TEST(ColorPower, PictureMatchesThePixelFormula) {
  // The odd sizes and the modular patterns give a spread of colours on a non-square picture. Two
  // samples are set outside the byte range afterwards.
  OwnedPlanes planes(37, 23);
  PlaneSetView v = planes.View();
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 37; ++x) {
      v.red.At(x, y) = (x * 53 + y * 7) % 256;
      v.green.At(x, y) = (x * 11 + y * 31) % 256;
      v.blue.At(x, y) = (x * 3 + y * 89) % 256;
    }
  }
  v.red.At(5, 5) = 300;
  v.green.At(6, 6) = -20;
  // ColorPower works in place, so the inputs are copied first for computing the expected values.
  OwnedPlanes before = planes;
  ColorPower(v, {250, 250, 250});
  // std::as_const picks the const View overload, so the reference picture cannot be written by
  // mistake.
  const ConstPlaneSetView old = std::as_const(before).View();
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 37; ++x) {
      const int r = old.red.At(x, y), g = old.green.At(x, y), b = old.blue.At(x, y);
      const int l = LuminanceTruncated(r, g, b);
      // The expectation combines the one-pixel formula with a clamp to a byte. ASSERT stops the
      // test at the first mismatch instead of reporting up to 851 pixels.
      auto expect = [&](int c) { return std::clamp(PoweredChannel(c, l, 250), 0, 255); };
      ASSERT_EQ(v.red.At(x, y), expect(r)) << x << "," << y;
      ASSERT_EQ(v.green.At(x, y), expect(g)) << x << "," << y;
      ASSERT_EQ(v.blue.At(x, y), expect(b)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace korvel
