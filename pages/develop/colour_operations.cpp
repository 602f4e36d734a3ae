// The table of colour operations and its pass over the image.
#include "pages/develop/colour_operations.h"

namespace korvel {
namespace {

// Reverses a byte as 255 - value when asked: 40 becomes 215, and 0 and 255 swap.
std::uint8_t Channel(std::uint8_t value, bool reverse) {
  return reverse ? static_cast<std::uint8_t>(255 - value) : value;
}

}  // namespace

const ColourOperationRow& ColourOperationOf(int operation) {
  // A number outside the table, such as -1 or 13, falls back to row 0, which takes each channel
  // from itself and reverses none.
  return kColourOperations[operation >= 0 && operation < kColourOperationCount ? operation : 0];
}

ShownColour ShowThrough(int operation, std::int32_t red, std::int32_t green, std::int32_t blue) {
  const ColourOperationRow& row = ColourOperationOf(operation);
  // The bytes are in the planes' order, so a row's From indices (blue 0, green 1, red 2) pick
  // straight from this array.
  const std::uint8_t bytes[3] = {static_cast<std::uint8_t>(blue & 0xff),
                                 static_cast<std::uint8_t>(green & 0xff),
                                 static_cast<std::uint8_t>(red & 0xff)};
  // For operation 1, shown red takes bytes[0] (blue), shown green takes red and shown blue takes
  // green.
  return {Channel(bytes[row.redFrom], row.reverseRed),
          Channel(bytes[row.greenFrom], row.reverseGreen),
          Channel(bytes[row.blueFrom], row.reverseBlue)};
}

void ColourOperation(ConstPlaneSetView work, int operation, CanvasBytes bytes) {
  const ColourOperationRow& row = ColourOperationOf(operation);
  const int width = work.Width();
  for (int y = 0; y < work.Height(); ++y) {
    const std::int32_t* from[3] = {work.blue.Row(y), work.green.Row(y), work.red.Row(y)};
    // Output rows lie width * 3 bytes apart with no padding; y is widened to size_t before the
    // multiply.
    std::uint8_t* out = bytes.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      const auto low = [&](int channel) {
        // Only the low 8 bits show, so 256 shows as 0 and -1 as 255.
        return static_cast<std::uint8_t>(from[channel][x] & 0xff);
      };
      out[3 * x] = Channel(low(row.blueFrom), row.reverseBlue);
      out[3 * x + 1] = Channel(low(row.greenFrom), row.reverseGreen);
      out[3 * x + 2] = Channel(low(row.redFrom), row.reverseRed);
    }
  }
}

void ApplyColourOperation(const PlaneSetView& view, int operation) {
  for (int y = 0; y < view.Height(); ++y) {
    std::int32_t* red = view.red.Row(y);
    std::int32_t* green = view.green.Row(y);
    std::int32_t* blue = view.blue.Row(y);
    for (int x = 0; x < view.Width(); ++x) {
      // Afterwards every channel holds a byte, so any high bits the planes held are dropped for
      // good.
      const ShownColour shown = ShowThrough(operation, red[x], green[x], blue[x]);
      red[x] = shown.red;
      green[x] = shown.green;
      blue[x] = shown.blue;
    }
  }
}

}  // namespace korvel
