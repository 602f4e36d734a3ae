// The Fruit composition: stretch targets, light and taste, the saturation stage
// with its truncation towards zero, the plain shift of degenerate statistics,
// and equality with the per-pixel formula on a photo-like picture.
#include "pages/fruit/fruit_composition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/photo_like.h"

namespace korvel {
namespace {

// The luminance weights are double constants, widened before they multiply.
constexpr long double kRed = 0.299, kGreen = 0.587, kBlue = 0.114;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Statistics with the same low and high point in every channel.
ChannelStats Points(int low, int high) {
  ChannelStats stats;
  stats.lowB = stats.lowG = stats.lowR = low;
  stats.highB = stats.highG = stats.highR = high;
  return stats;
}

// With low 10 and high 245 the standard contrast maps every value onto itself,
// so light, taste and saturation show on their own.
const ChannelStats kIdentityStretch = Points(10, 245);

Rgb ComposeOne(Rgb in, const ChannelStats& stats, const FruitPageState& settings) {
  OwnedPlanes picture(1, 1);
  PlaneSetView v = picture.View();
  v.red.At(0, 0) = in.r;
  v.green.At(0, 0) = in.g;
  v.blue.At(0, 0) = in.b;
  FruitComposition(v, stats, settings);
  return {v.red.At(0, 0), v.green.At(0, 0), v.blue.At(0, 0)};
}

FruitPageState Apricot(int contrast = 0) {
  return {.FruitType = kFruitTypeApricot, .FruitContrast = contrast};
}

FruitPageState Null() {
  return {.FruitType = kFruitTypeNull};
}

TEST(FruitComposition, ApricotMapsEachContrastTargetOntoTheStatisticsPoints) {
  // Greys keep their luminance through the saturation stage, so they show the
  // stretch itself: (c - 20) * scale / 200 + offset.
  const struct {
    int contrast, at20, at120, at220;
  } cases[] = {{-2, 30, 127, 225}, {-1, 20, 127, 235}, {0, 10, 127, 245}, {1, 0, 127, 255}};
  for (const auto& c : cases) {
    const auto grey = [&](int v) {
      return ComposeOne({v, v, v}, Points(20, 220), Apricot(c.contrast)).g;
    };
    EXPECT_EQ(grey(20), c.at20) << "contrast " << c.contrast;
    EXPECT_EQ(grey(120), c.at120) << "contrast " << c.contrast;
    EXPECT_EQ(grey(220), c.at220) << "contrast " << c.contrast;
  }
  // Below the low point the line continues and the clamp stops it at black.
  EXPECT_EQ(ComposeOne({0, 0, 0}, Points(20, 220), Apricot()), (Rgb{0, 0, 0}));
}

TEST(FruitComposition, LightShiftFollowsTheToneWeight) {
  const struct {
    int type, light, grey, expected;
  } cases[] = {
      {kFruitTypeApricot, 3, 16, 28},    // trunc(32 * 0.3825) = 12
      {kFruitTypeApricot, 3, 128, 160},  // full shift in the mid-tones
      {kFruitTypeApricot, 3, 240, 252},  // fading again towards white
      {kFruitTypeNull, 3, 240, 255},     // clamped
      {kFruitTypeApricot, 1, 16, 4},     // trunc(-12.2) = -12
      {kFruitTypeApricot, 1, 128, 96},
      {kFruitTypeApricot, 3, 0, 0},  // W[0] = 0: black stays black
      {kFruitTypeNull, 3, 16, 48},   // null shifts every level fully
      {kFruitTypeNull, 1, 20, 0},
  };
  for (const auto& c : cases) {
    const FruitPageState settings{.FruitType = c.type, .FruitLight = c.light};
    EXPECT_EQ(ComposeOne({c.grey, c.grey, c.grey}, kIdentityStretch, settings),
              (Rgb{c.expected, c.expected, c.expected}))
        << "type " << c.type << " light " << c.light << " grey " << c.grey;
  }
}

TEST(FruitComposition, EachTasteAddsItsOffsets) {
  // Grey 100 under null: the small offsets leave the saturation stage unchanged.
  const struct {
    int taste;
    Rgb expected;
  } cases[] = {{0, {100, 100, 100}}, {1, {100, 100, 110}}, {2, {100, 110, 100}},
               {3, {110, 100, 100}}, {4, {105, 105, 95}},  {5, {95, 105, 105}},
               {6, {105, 95, 105}},  {7, {105, 100, 95}}};
  for (const auto& c : cases) {
    FruitPageState settings = Null();
    settings.FruitTaste = c.taste;
    EXPECT_EQ(ComposeOne({100, 100, 100}, kIdentityStretch, settings), c.expected)
        << "taste " << c.taste;
  }
}

TEST(FruitComposition, NullWithLightAndRedTasteOnGrey) {
  FruitPageState settings = Null();
  settings.FruitLight = 3;
  settings.FruitTaste = 3;
  // The contrast has no effect on null.
  for (int contrast : {-2, 0, 1}) {
    settings.FruitContrast = contrast;
    EXPECT_EQ(ComposeOne({100, 100, 100}, Points(20, 220), settings), (Rgb{142, 132, 132}));
  }
}

TEST(FruitComposition, SaturationScalesAroundTheLuminanceTruncatingTowardsZero) {
  // (150, 100, 100) has luminance 114: red lies 36 above it, green and blue 14 below.
  const struct {
    int power;
    Rgb expected;
  } cases[] = {
      {1, {139, 105, 105}},  // 36 * 0.71 = 25.56, -14 * 0.71 = -9.94
      {2, {150, 100, 100}},
      {3, {164, 95, 95}},  // 36 * 1.41 = 50.76, -14 * 1.41 = -19.74
  };
  for (const auto& c : cases) {
    FruitPageState settings = Null();
    settings.FruitPower = c.power;
    EXPECT_EQ(ComposeOne({150, 100, 100}, kIdentityStretch, settings), c.expected)
        << "power " << c.power;
  }
  // Under apricot a colour whose new luminance is 0 loses its colour (W[0] = 0):
  // blue 24 stretches to 5 with full contrast, red and green to 0.
  EXPECT_EQ(ComposeOne({20, 20, 24}, Points(20, 220), Apricot(1)), (Rgb{0, 0, 0}));
}

TEST(FruitComposition, DegenerateStatisticsOnlyShiftByTheLowPoints) {
  ChannelStats stats = Points(20, 220);
  stats.lowG = 90;
  stats.highG = 90;  // one flat channel is enough
  FruitPageState strong{.FruitType = kFruitTypeApricot,
                        .FruitPower = 2,
                        .FruitLight = 3,
                        .FruitTaste = 1,
                        .FruitContrast = 1};
  // No light, no taste, no stretch; (200, 90, 200) - (20, 90, 20) is
  // (180, 0, 180), luminance 74, which the saturation stage keeps at power mid.
  EXPECT_EQ(ComposeOne({200, 90, 200}, stats, strong), (Rgb{180, 0, 180}));
  strong.FruitType = kFruitTypeNull;
  EXPECT_EQ(ComposeOne({100, 90, 100}, stats, strong), (Rgb{80, 0, 80}));
  // Below the low point the shift is clamped at 0.
  EXPECT_EQ(ComposeOne({10, 10, 10}, stats, Null()), (Rgb{0, 0, 0}));
}

TEST(FruitComposition, FlatPictureWithItsOwnStatisticsIsOnlyShifted) {
  // A flat colour: each channel's points all sit one below its value.
  auto planes = std::make_unique<PlaneSet>();
  constexpr int kSide = 10;  // 100 counted pixels
  const Rgb flat{120, 80, 50};
  PlaneSetView view = ViewOf(*planes, kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      view.red.At(x, y) = flat.r;
      view.green.At(x, y) = flat.g;
      view.blue.At(x, y) = flat.b;
    }
  }
  ChannelStats stats;
  RefreshChannelStats(stats, *planes, kSide, kSide);
  ASSERT_EQ(stats.lowB, stats.highB);
  FruitComposition(view, stats, Apricot());
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      ASSERT_EQ((Rgb{view.red.At(x, y), view.green.At(x, y), view.blue.At(x, y)}), (Rgb{1, 1, 1}));
    }
  }
}

TEST(FruitComposition, TypeNoneChangesNothingAndOnlyTheViewIsTouched) {
  auto planes = std::make_unique<PlaneSet>();
  for (int c = 0; c < 3; ++c) std::fill_n(planes->Channel(c).begin(), 2 * kCanvasWidth, 100);
  FruitPageState settings = Null();
  settings.FruitLight = 3;
  FruitComposition(ViewOf(*planes, 4, 1), kIdentityStretch, FruitPageState{});
  EXPECT_EQ(planes->red[0], 100) << "type none leaves the picture as it is";
  FruitComposition(ViewOf(*planes, 4, 1), kIdentityStretch, settings);
  EXPECT_EQ(planes->red[3], 132);
  EXPECT_EQ(planes->red[4], 100) << "past the view's last column";
  EXPECT_EQ(planes->red[kCanvasWidth], 100) << "past the view's last row";
}

TEST(FruitComposition, ValuesOutsideTheByteRangeReadAsTheNearestEnd) {
  EXPECT_EQ(ComposeOne({300, 300, 300}, kIdentityStretch, Null()), (Rgb{255, 255, 255}));
  EXPECT_EQ(ComposeOne({-40, -40, -40}, kIdentityStretch, Null()), (Rgb{0, 0, 0}));
}

// The composition written pixel by pixel, as plainly as the formula reads.
Rgb DirectFormula(Rgb in, const ChannelStats& st, const FruitPageState& s, const ToneWeights& w) {
  const auto lum = [](int r, int g, int b) {
    return static_cast<int>(static_cast<double>(kRed * r + kGreen * g + kBlue * b));
  };
  const int light = FruitLightShift(s.FruitLight);
  const TasteOffsets d = FruitTasteOffsets(s.FruitTaste);
  const StretchTarget t = FruitContrastTarget(s.FruitContrast);
  int b1, g1, r1;
  if (st.highB - st.lowB >= 1 && st.highG - st.lowG >= 1 && st.highR - st.lowR >= 1) {
    const int shift = static_cast<int>(light * static_cast<long double>(w[lum(in.r, in.g, in.b)]));
    if (s.FruitType == kFruitTypeApricot) {
      b1 = shift + BalanceStretch(in.b, st.lowB, st.highB, t.scale, t.offset) + d.blue;
      g1 = shift + BalanceStretch(in.g, st.lowG, st.highG, t.scale, t.offset) + d.green;
      r1 = shift + BalanceStretch(in.r, st.lowR, st.highR, t.scale, t.offset) + d.red;
    } else {
      b1 = in.b + shift + d.blue;
      g1 = in.g + shift + d.green;
      r1 = in.r + shift + d.red;
    }
  } else {
    b1 = in.b - st.lowB;
    g1 = in.g - st.lowG;
    r1 = in.r - st.lowR;
  }
  b1 = std::clamp(b1, 0, 255);
  g1 = std::clamp(g1, 0, 255);
  r1 = std::clamp(r1, 0, 255);
  const int l2 = lum(r1, g1, b1);
  const long double p = FruitPowerFactor(s.FruitPower);
  const auto out = [&](int x1) {
    return std::clamp(static_cast<int>((x1 - l2) * p * w[l2]) + l2, 0, 255);
  };
  return {out(r1), out(g1), out(b1)};
}

TEST(FruitComposition, EqualsThePerPixelFormulaOnAPhotoLikePicture) {
  auto planes = std::make_unique<PlaneSet>();
  sample::FillPhotoLike(*planes, kCanvasWidth, kCanvasHeight);
  ChannelStats stats;
  RefreshChannelStats(stats, *planes, kCanvasWidth, kCanvasHeight);
  ASSERT_GT(stats.highB, stats.lowB);
  const FruitPageState variants[] = {
      {.FruitType = kFruitTypeApricot, .FruitPower = 3, .FruitLight = 3, .FruitTaste = 4},
      {.FruitType = kFruitTypeApricot,
       .FruitPower = 1,
       .FruitLight = 1,
       .FruitTaste = 6,
       .FruitContrast = -2},
      {.FruitType = kFruitTypeNull, .FruitPower = 3, .FruitLight = 1, .FruitTaste = 7},
      {.FruitType = kFruitTypeApricot, .FruitPower = 3, .FruitContrast = 1}};  // no light shift
  for (const FruitPageState& settings : variants) {
    const ToneWeights weights = FruitToneWeights(settings.FruitType);
    auto work = std::make_unique<PlaneSet>(*planes);
    FruitComposition(ViewOf(*work), stats, settings);
    // Every fifth pixel each way still meets every region of the picture.
    for (int y = 0; y < kCanvasHeight; y += 5) {
      for (int x = 0; x < kCanvasWidth; x += 5) {
        const int at = y * kCanvasWidth + x;
        const Rgb in{planes->red[at], planes->green[at], planes->blue[at]};
        ASSERT_EQ((Rgb{work->red[at], work->green[at], work->blue[at]}),
                  DirectFormula(in, stats, settings, weights))
            << "at (" << x << ", " << y << ") type " << settings.FruitType;
      }
    }
  }
}

}  // namespace
}  // namespace korvel
