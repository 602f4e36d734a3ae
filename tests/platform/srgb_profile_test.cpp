// The embedded sRGB profile, read by an independent colour engine (lcms2):
// a valid display profile that maps colours as its own sRGB does.
#include "platform/srgb_profile.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cstdlib>
#include <vector>

namespace korvel {
namespace {

// Lets unique_ptr<void> close an lcms2 profile handle when it goes out of scope.
struct ProfileClose {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};

TEST(SrgbIccProfile, IsAVersion2DisplayProfileOfRgb) {
  const std::span<const std::uint8_t> bytes = SrgbIccProfile();
  // The profile's length must be a multiple of four, and its first four bytes, read big-endian,
  // must equal the length.
  ASSERT_EQ(bytes.size() % 4, 0u);
  const std::uint32_t declared = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                 (std::uint32_t{bytes[2]} << 8) | bytes[3];
  EXPECT_EQ(declared, bytes.size());
  std::unique_ptr<void, ProfileClose> profile(
      cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(cmsGetDeviceClass(profile.get()), cmsSigDisplayClass);
  EXPECT_EQ(cmsGetColorSpace(profile.get()), cmsSigRgbData);
  EXPECT_EQ(cmsGetPCS(profile.get()), cmsSigXYZData);
  // lcms2 reports version 2.1 as the double 2.1.
  EXPECT_DOUBLE_EQ(cmsGetProfileVersion(profile.get()), 2.1);
  EXPECT_TRUE(cmsIsMatrixShaper(profile.get()));
  // The buffer is zeroed and its full size is passed, so the description lcms2 copies is compared
  // as a string.
  char description[64] = {};
  cmsGetProfileInfoASCII(profile.get(), cmsInfoDescription, "en", "US", description,
                         sizeof description);
  EXPECT_STREQ(description, "sRGB IEC61966-2.1");
}

// Every colour of a 16-step grid, and every grey, lands within one level of
// itself through the engine's own sRGB.
TEST(SrgbIccProfile, MapsColoursAsSrgbDoes) {
  const std::span<const std::uint8_t> bytes = SrgbIccProfile();
  std::unique_ptr<void, ProfileClose> ours(
      cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
  std::unique_ptr<void, ProfileClose> reference(cmsCreate_sRGBProfile());
  ASSERT_NE(ours, nullptr);
  // NOOPTIMIZE stops lcms2 from replacing the pipeline with a precomputed one, so each colour goes
  // through the profile's own curves and matrix, under both intents.
  for (cmsUInt32Number intent : {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC}) {
    cmsHTRANSFORM transform = cmsCreateTransform(ours.get(), TYPE_RGB_8, reference.get(),
                                                 TYPE_RGB_8, intent, cmsFLAGS_NOOPTIMIZE);
    ASSERT_NE(transform, nullptr);
    std::vector<std::uint8_t> in;
    // All 256 greys come first. After them comes a grid of 16 steps per channel (0, 17, …, 255),
    // which adds 4096 colours.
    for (int v = 0; v < 256; ++v)
      in.insert(in.end(), {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)});
    for (int r = 0; r < 256; r += 17) {
      for (int g = 0; g < 256; g += 17) {
        for (int b = 0; b < 256; b += 17) {
          in.insert(in.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
        }
      }
    }
    std::vector<std::uint8_t> out(in.size());
    // The pixel count is the byte count divided by three, since every colour takes three bytes.
    cmsDoTransform(transform, in.data(), out.data(), static_cast<cmsUInt32Number>(in.size() / 3));
    cmsDeleteTransform(transform);
    int largest = 0;
    // The bytes are promoted to int before subtracting, so a difference can be negative and abs
    // gives its size.
    for (std::size_t i = 0; i < in.size(); ++i)
      largest = std::max(largest, std::abs(in[i] - out[i]));
    EXPECT_LE(largest, 1) << "intent " << intent;
  }
}

}  // namespace
}  // namespace korvel
