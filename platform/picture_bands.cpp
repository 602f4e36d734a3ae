// Bands of rows from memory, and the checks and loop every encoder shares.
#include "platform/picture_bands.h"

#include <algorithm>
#include <cstring>

namespace korvel {

RgbBands BandsOfPicture(std::span<const std::uint8_t> rgb, int width, int height, int bandRows) {
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  return {width, height, bandRows,
          [rgb, rowBytes](int firstRow, int rowCount, std::span<std::uint8_t> band) {
            const std::size_t from = static_cast<std::size_t>(firstRow) * rowBytes;
            const std::size_t size = static_cast<std::size_t>(rowCount) * rowBytes;
            // The `from > rgb.size()` test comes first, so `rgb.size() - from` cannot wrap around.
            // For example, width 10 gives 30-byte rows, so rows 2 to 4 need bytes 60 to 149 and a
            // span of at least 150.
            if (from > rgb.size() || rgb.size() - from < size || band.size() < size) return false;
            std::memcpy(band.data(), rgb.data() + from, size);
            return true;
          }};
}

ByteSink AppendingTo(std::vector<std::uint8_t>& out) {
  return [&out](std::span<const std::uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
  };
}

// Checks run in order, and the first one that fails gives the refusal. An empty text means the
// bands are accepted.
std::string BandsRefusal(const RgbBands& bands, int largestSide) {
  if (!bands.fill) return "there are no rows to write";
  if (bands.width <= 0 || bands.height <= 0) {
    return "cannot write a picture of " + std::to_string(bands.width) + " x " +
           std::to_string(bands.height) + " pixels";
  }
  if (bands.width > largestSide || bands.height > largestSide) {
    return "cannot write a picture of " + std::to_string(bands.width) + " x " +
           std::to_string(bands.height) + " pixels in this format: at most " +
           std::to_string(largestSide) + " on a side";
  }
  if (bands.bandRows <= 0) return "bands must hold at least one row";
  return {};
}

// The buffer holds at most `height` rows: a 64-row band over a 10-row picture allocates 10 rows.
BandReader::BandReader(const RgbBands& bands)
    : bands_(bands),
      rowBytes_(static_cast<std::size_t>(std::max(bands.width, 0)) * 3),
      bandRows_(std::clamp(bands.bandRows, 1, std::max(bands.height, 1))),
      band_(rowBytes_ * static_cast<std::size_t>(bandRows_)) {}

bool BandReader::Next() {
  if (failed_ || next_ >= bands_.height) return false;
  // The last band takes what remains: height 150 with 64-row bands gives 64, 64, then 22.
  rows_ = std::min(bandRows_, bands_.height - next_);
  const std::span<std::uint8_t> filled(band_.data(), rowBytes_ * static_cast<std::size_t>(rows_));
  if (!bands_.fill(next_, rows_, filled)) {
    // The failure sticks, so every later `Next` returns false and `SourceFailed` tells it apart
    // from the normal end.
    failed_ = true;
    return false;
  }
  next_ += rows_;
  return true;
}

}  // namespace korvel
