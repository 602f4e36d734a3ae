// Colour profiles: a Display P3 picture in any format comes out as the sRGB
// colour it means, a picture with an sRGB profile or none keeps its numbers,
// and a profile that cannot be used leaves the numbers and says why.
#include "platform/colour_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>

#include "platform/picture_loader.h"
#include "tests/platform/bmp_test_builder.h"
#include "tests/platform/decoded_pictures.h"
#include "tests/support/app_session.h"
#include "tests/support/photo_formats.h"
#include "tests/support/temp_folder.h"

namespace korvel {
namespace {

using testing::Bytes;
using testing::Colour;
using testing::PixelAt;

// The box every picture in this file is decoded for; the same 960 by 672 as the default in the
// shared decoding helper.
constexpr PictureExtent kCanvas{960, 672};

// ---- The colour a Display P3 triple means in sRGB, worked out here from
// the primaries, independently of the colour management library. ----

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

// Row-by-column product of a 3 by 3 matrix with a column vector.
Vector Times(const Matrix& m, const Vector& v) {
  return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
          m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
          m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Inverts by the adjugate over the determinant, the determinant expanded along the first row; the
// matrix must be invertible, which the primaries matrices built below are.
Matrix Inverse(const Matrix& m) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  Matrix r{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // a and b are the rows other than j, c and d the columns other than i, both taken
      // cyclically, so the cofactor of m[j][i] comes out with its sign already right and lands
      // transposed. For i = 0, j = 0 this gives m[1][1]*m[2][2] - m[1][2]*m[2][1].
      const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
      r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
    }
  }
  return r;
}

// Linear RGB to XYZ for primaries (x, y) and the D65 white.
Matrix ToXyz(const std::array<std::array<double, 2>, 3>& primaries) {
  // Each column starts as one primary's XYZ at luminance 1: X = x / y, Y = 1, Z = (1 - x - y) / y.
  Matrix columns{};
  for (int k = 0; k < 3; ++k) {
    const auto [x, y] = primaries[k];
    columns[0][k] = x / y;
    columns[1][k] = 1;
    columns[2][k] = (1 - x - y) / y;
  }
  // The D65 white point at chromaticity (0.3127, 0.3290), scaled to luminance 1 the same way as
  // the primaries.
  const Vector white{0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290};
  // Solving columns * scale = white fixes how much of each primary to take, so that linear RGB (1,
  // 1, 1) lands exactly on white once the columns are scaled.
  const Vector scale = Times(Inverse(columns), white);
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k) columns[r][k] *= scale[k];
  }
  return columns;
}

// The sRGB transfer curve from encoded level to linear light; Display P3 uses the same curve, so
// it serves both spaces.
double Decode(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Clamping first maps any colour that falls outside the sRGB gamut to its nearest edge level
// instead of producing a level below 0 or above 255.
double Encode(double v) {
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

Colour P3AsSrgb(Colour p3) {
  // Display P3 and sRGB share the blue primary and the D65 white; only red and green differ.
  const Matrix fromP3 = ToXyz({{{0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}}});
  const Matrix fromSrgb = ToXyz({{{0.640, 0.330}, {0.300, 0.600}, {0.150, 0.060}}});
  const Vector linear{Decode(p3.red / 255.0), Decode(p3.green / 255.0), Decode(p3.blue / 255.0)};
  // P3 levels go to linear light, through XYZ, and back out of XYZ into linear sRGB.
  const Vector srgb = Times(Inverse(fromSrgb), Times(fromP3, linear));
  const auto level = [](double v) {
    return static_cast<std::uint8_t>(std::lround(Encode(v) * 255));
  };
  // Colour holds blue first, so the vector's red, green, blue order is reversed here.
  return {level(srgb[2]), level(srgb[1]), level(srgb[0])};
}

using testing::Near;

// Records a failed decode as a test failure but still returns an empty picture, so the calling
// test keeps running.
DecodedPicture Decoded(const Bytes& file) {
  Result<DecodedPicture> picture = DecodePicture(file, kCanvas);
  EXPECT_TRUE(picture.ok()) << picture.error();
  return picture.ok() ? std::move(picture.value()) : DecodedPicture{};
}

// A saturated orange and a dull teal, inside the sRGB gamut once converted.
const ColorRef kOrange = Rgb(200, 100, 80);
const ColorRef kTeal = Rgb(60, 150, 140);
// Columns 0 to 7 are orange and 8 to 15 teal; the tests sample x = 3 and x = 12, one from each
// half.
const auto kTwoColours = [](int x, int) { return x < 8 ? kOrange : kTeal; };

TEST(DisplayP3Jpeg, ItsKnownColourComesOutAsItsSrgbValue) {
  // Quality 100 keeps the decoded levels within 1 of those written, which the first check inside
  // the loop relies on.
  const Bytes plain = testing::EncodeJpeg(16, 8, kTwoColours, {.quality = 100});
  const Bytes p3 = testing::WithJpegProfile(plain, testing::DisplayP3Profile());
  const DecodedPicture stored = Decoded(plain);
  const DecodedPicture converted = Decoded(p3);
  // An empty note means the profile was accepted and applied.
  EXPECT_TRUE(converted.colourNote.empty()) << converted.colourNote;
  for (const int x : {3, 12}) {
    // The expected colour is built from the decode without a profile rather than from the written
    // numbers, so JPEG rounding is the same on both sides of the comparison.
    const Colour raw = PixelAt(stored.topLeft, x, 4);
    const ColorRef written = kTwoColours(x, 0);
    EXPECT_TRUE(Near(raw,
                     {std::uint8_t(BlueOf(written)), std::uint8_t(GreenOf(written)),
                      std::uint8_t(RedOf(written))},
                     1));
    // The converted pixel must match this file's own P3-to-sRGB arithmetic within 1 level per
    // channel.
    EXPECT_TRUE(Near(PixelAt(converted.topLeft, x, 4), P3AsSrgb(raw), 1)) << "x " << x;
  }
  // P3's orange is redder than sRGB's same numbers.
  EXPECT_GT(PixelAt(converted.topLeft, 3, 4).red, PixelAt(stored.topLeft, 3, 4).red + 8);
}

// Each format's way of carrying the profile; the file is made twice, with
// the profile and without, from the same pixels.
struct CarrierCase {
  const char* name;
  // Called with an empty profile to make the file with none, and with the P3 profile to make the
  // other.
  std::function<Bytes(const Bytes& profile)> make;
  // Allowed difference per channel, in levels.
  int tolerance;
};

// Lets googletest print a case by its name instead of dumping its bytes.
void PrintTo(const CarrierCase& c, std::ostream* out) {
  *out << c.name;
}

class ProfileCarriers : public ::testing::TestWithParam<CarrierCase> {};

TEST_P(ProfileCarriers, TurnDisplayP3IntoSrgb) {
  const CarrierCase& c = GetParam();
  const DecodedPicture stored = Decoded(c.make({}));
  const DecodedPicture converted = Decoded(c.make(testing::DisplayP3Profile()));
  EXPECT_TRUE(converted.colourNote.empty()) << converted.colourNote;
  for (const int x : {3, 12}) {
    const Colour raw = PixelAt(stored.topLeft, x, 4);
    EXPECT_TRUE(Near(PixelAt(converted.topLeft, x, 4), P3AsSrgb(raw), c.tolerance)) << "x " << x;
  }
}

// The final lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileCarriers,
    ::testing::Values(CarrierCase{"PngIccp",
                                  [](const Bytes& profile) {
                                    const Bytes png = testing::EncodeRgbPng(16, 8, kTwoColours);
                                    // An empty profile leaves the PNG without one, so the same
                                    // pixels serve both decodes.
                                    return profile.empty() ? png
                                                           : testing::WithPngProfile(png, profile);
                                  },
                                  1},
                      CarrierCase{"WebpIccp",
                                  [](const Bytes& profile) {
                                    // Lossless, so both decodes start from identical levels.
                                    return testing::EncodeWebp(
                                        16, 8, kTwoColours, {.lossless = true, .profile = profile});
                                  },
                                  1},
                      CarrierCase{"TiffTag34675",
                                  [](const Bytes& profile) {
                                    testing::TiffSpec spec = testing::RgbTiff(16, 8, kTwoColours);
                                    spec.profile = profile;
                                    return testing::EncodeTiff(spec);
                                  },
                                  1},
                      CarrierCase{"HeifColr",
                                  [](const Bytes& profile) {
                                    return testing::EncodeHeif(16, 8, kTwoColours,
                                                               {.profile = profile});
                                  },
                                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColourProfiles, AnSrgbProfileOrNoneLeavesTheNumbersAsTheyAre) {
  // At (5, 3) this gives red 80, green 96, blue 175, which is the Colour{175, 96, 80} checked
  // below with blue first.
  const auto gradient = [](int x, int y) { return Rgb(x * 16, y * 32, 255 - x * 16); };
  const Bytes png = testing::EncodeRgbPng(16, 8, gradient);
  const DecodedPicture plain = Decoded(png);
  const DecodedPicture srgb = Decoded(testing::WithPngProfile(png, testing::SrgbProfile()));
  EXPECT_TRUE(srgb.colourNote.empty()) << srgb.colourNote;
  // The sRGB profile must leave every byte as it is, not merely near it.
  EXPECT_EQ(srgb.topLeft.bytes, plain.topLeft.bytes);
  EXPECT_EQ(PixelAt(plain.topLeft, 5, 3), (Colour{175, 96, 80}));
}

TEST(ColourProfiles, AGreyProfileTurnsGreyLevelsIntoSrgbOnes) {
  // One row of three grey levels, 0, 128 and 255: black, the middle and white.
  testing::PngSpec grey{3, 1, 8, PNG_COLOR_TYPE_GRAY, false, {{0, 128, 255}}};
  const DecodedPicture picture =
      Decoded(testing::WithPngProfile(testing::EncodePng(grey), testing::Gamma18GreyProfile()));
  EXPECT_TRUE(picture.colourNote.empty()) << picture.colourNote;
  // 128 at gamma 1.8 is 29.2 % light, which sRGB writes as 147.
  const auto level = std::uint8_t(std::lround(Encode(std::pow(128 / 255.0, 1.8)) * 255));
  EXPECT_TRUE(Near(PixelAt(picture.topLeft, 1, 0), {level, level, level}, 1));
  // The ends of the range map to black and white exactly, with no tolerance allowed.
  EXPECT_EQ(PixelAt(picture.topLeft, 0, 0), (Colour{0, 0, 0}));
  EXPECT_EQ(PixelAt(picture.topLeft, 2, 0), (Colour{255, 255, 255}));
}

struct UnusableCase {
  const char* name;
  std::function<Bytes()> profile;
  // Only needs to appear somewhere in the note; the fixed opening of the note is checked
  // separately.
  std::string reason;  // part of the note
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
  *out << c.name;
}

class UnusableProfiles : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableProfiles, LeaveTheNumbersAndSayWhy) {
  const Bytes png = testing::EncodeRgbPng(16, 8, kTwoColours);
  const DecodedPicture plain = Decoded(png);
  // Both passes must give the unchanged pixels and the same note, so a cached result carries its
  // note as well.
  for (int time = 0; time < 2; ++time) {  // the second from the cache
    const DecodedPicture picture = Decoded(testing::WithPngProfile(png, GetParam().profile()));
    EXPECT_EQ(picture.topLeft.bytes, plain.topLeft.bytes);
    EXPECT_NE(picture.colourNote.find("its colour profile was not used"), std::string::npos);
    EXPECT_NE(picture.colourNote.find(GetParam().reason), std::string::npos) << picture.colourNote;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableProfiles,
    ::testing::Values(UnusableCase{"NotAProfile", [] { return Bytes(300, 0x41); }, "profile"},
                      UnusableCase{"Truncated",
                                   [] {
                                     Bytes profile = testing::DisplayP3Profile();
                                     // 200 bytes keep the start of a real profile but cut off the
                                     // rest of it.
                                     profile.resize(200);
                                     return profile;
                                   },
                                   "profile"},
                      UnusableCase{"ForCmyk", testing::CmykProfile, "CMYK"},
                      // A colour space signature no profile has, as a damaged file holds.
                      UnusableCase{"OddColourSpace",
                                   [] {
                                     Bytes profile = testing::SrgbProfile();
                                     // Byte 16 of an ICC profile header holds the data colour
                                     // space signature; all four of its bytes are overwritten.
                                     constexpr std::size_t kColourSpaceAt = 16;
                                     for (int i = 0; i < 4; ++i) profile[kColourSpaceAt + i] = 0xF1;
                                     return profile;
                                   },
                                   "profile"},
                      UnusableCase{"GreyOnColour", testing::Gamma18GreyProfile, "grey pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

// In the window: the picture shows, and the user is told once, however
// often it is painted again.
TEST(ColourProfiles, AnUnusableProfileIsSaidOnceAndThePictureShown) {
  testing::TempFolder folder;
  const std::string path = (folder / "odd.png").string();
  // The PNG carries the same 300 bytes that are not a profile as the first unusable case.
  testing::WriteBytes(
      path, testing::WithPngProfile(testing::EncodeRgbPng(16, 8, kTwoColours), Bytes(300, 0x41)));
  testing::AppSession session;
  // English, so the log can be searched for the English titles below.
  session.Shared().UiLanguage = Language::English;
  session.Start(path);
  // Painting twice is what would show a repeated message.
  session.Expose();
  session.Expose();
  // The window point (103, 35) falls in the picture's orange half, and shows the stored orange
  // unchanged.
  EXPECT_EQ(session.Pixel(100 + 3, 32 + 3), kOrange);
  const std::string log = session.log.str();
  const std::string title = "Colour profile not used";
  const auto first = log.find(title);
  ASSERT_NE(first, std::string::npos) << log;
  // Searching again from just past the first hit finds no second message.
  EXPECT_EQ(log.find(title, first + 1), std::string::npos) << log;
  EXPECT_NE(log.find("shown with its colours as stored"), std::string::npos) << log;
}

}  // namespace
}  // namespace korvel
