// Showing a photograph's colours as its camera or scanner meant them: the
// numbers of a picture with an embedded ICC profile are turned into sRGB,
// the colours the canvas and every saved BMP stand for.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace korvel {

struct ProfileTransform;

// How a decoded picture's numbers become sRGB numbers. The default converts
// nothing: pictures without a profile, or with an sRGB one, are shown exactly
// as their numbers say.
class ColourConversion {
 public:
  ColourConversion() = default;
  explicit ColourConversion(std::shared_ptr<const ProfileTransform> transform);

  bool Converts() const { return transform_ != nullptr; }

  // Converts count pixels of 3 bytes (blue, green, red) in place.
  void ConvertPixels(std::uint8_t* bgr, int count) const;

 private:
  std::shared_ptr<const ProfileTransform> transform_;
};

struct ProfileOutcome {
  ColourConversion conversion;
  // Why the profile was not used, the picture then being shown as its
  // numbers say; empty when it was used or there was none.
  std::string ignoredReason;
};

// The conversion for a picture that embeds these profile bytes (none when
// empty). greyPicture tells which kind of profile fits the picture's
// samples: a grey profile for grey samples, an RGB one for colour. The
// conversion uses perceptual intent with 8-bit output, and is made once per
// profile: a picture reloaded at every paint, or a folder of photographs
// from one camera, reuses it.
ProfileOutcome ConversionForProfile(std::span<const std::uint8_t> profile, bool greyPicture);

}  // namespace korvel
