// Rows of the save-as region, turned from stored order (bottom row first,
// blue green red planes) into the encoders' order (top row first, RGB).
#include "image/save_as_bands.h"

#include <cstddef>

namespace korvel {

RgbBands SaveAsBands(const ImagePlanes& planes, const SaveRegion& region) {
  RgbBands bands;
  bands.width = region.x1 - region.x0;
  bands.height = region.y1 - region.y0;
  bands.fill = [&planes, region](int firstRow, int rowCount, std::span<std::uint8_t> rgb) {
    const int width = region.x1 - region.x0;
    std::uint8_t* out = rgb.data();
    for (int r = firstRow; r < firstRow + rowCount; ++r) {
      const int stored = region.y1 - 1 - r;
      const std::size_t start = static_cast<std::size_t>(stored) * kCanvasWidth + region.x0;
      for (int c = 0; c < width; ++c) {
        *out++ = static_cast<std::uint8_t>(planes.work.red[start + c] & 0xff);
        *out++ = static_cast<std::uint8_t>(planes.work.green[start + c] & 0xff);
        *out++ = static_cast<std::uint8_t>(planes.work.blue[start + c] & 0xff);
      }
    }
    return true;
  };
  return bands;
}

}  // namespace korvel
