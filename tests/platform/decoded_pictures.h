// Decoding a picture file in a test, and comparing the colours it gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/picture_loader.h"
#include "tests/platform/bmp_test_builder.h"

namespace korvel::testing {

// Four flat quadrants' colours, as stored in a file.
inline constexpr ColorRef kQuadrantRed = Rgb(220, 30, 30);
inline constexpr ColorRef kQuadrantGreen = Rgb(30, 200, 40);
inline constexpr ColorRef kQuadrantBlue = Rgb(30, 40, 210);
inline constexpr ColorRef kQuadrantYellow = Rgb(230, 220, 40);

// The colour at (x, y) of a picture of four flat quadrants, as stored: red,
// green on top; blue, yellow below.
inline ColorRef QuadrantColour(int x, int y, int width, int height) {
  const bool right = x >= width / 2;
  const bool bottom = y >= height / 2;
  return bottom ? (right ? kQuadrantYellow : kQuadrantBlue)
                : (right ? kQuadrantGreen : kQuadrantRed);
}

// Colour in the form the Dib holds it.
inline Colour ColourOf(ColorRef c) {
  return {static_cast<std::uint8_t>(BlueOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
          static_cast<std::uint8_t>(RedOf(c))};
}

inline ::testing::AssertionResult Near(Colour actual, Colour expected, int tolerance) {
  const bool close = std::abs(actual.red - expected.red) <= tolerance &&
                     std::abs(actual.green - expected.green) <= tolerance &&
                     std::abs(actual.blue - expected.blue) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got rgb(" << int(actual.red) << "," << int(actual.green) << "," << int(actual.blue)
         << "), want rgb(" << int(expected.red) << "," << int(expected.green) << ","
         << int(expected.blue) << ") within " << tolerance;
}

// The picture the loader makes of the file for the box (the canvas unless
// said), or an empty one after a failed expectation.
inline DecodedPicture Decoded(const std::vector<std::uint8_t>& file,
                              PictureExtent box = {960, 672}) {
  Result<DecodedPicture> picture = DecodePicture(file, box);
  EXPECT_TRUE(picture.ok()) << picture.error();
  return picture.ok() ? std::move(picture.value()) : DecodedPicture{};
}

}  // namespace korvel::testing
