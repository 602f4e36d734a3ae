// Fitting a photograph to the canvas: the size it gets, the area-averaging
// reduction that takes it there row by row, and turning it upright.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace korvel {

// Pictures are refused above these before any pixel memory is taken: far
// beyond any camera's, yet small enough that decoding stays within memory.
constexpr std::int64_t kMaxPicturePixels = 100'000'000;
constexpr int kMaxPictureSide = 65535;

// The refusal for a picture of this size, or an empty text when it may be
// decoded.
std::string PictureSizeRefusal(std::int64_t width, std::int64_t height);

struct PictureExtent {
  int width = 0;
  int height = 0;
  bool operator==(const PictureExtent&) const = default;
};

// The largest size with the picture's proportions (rounded to whole pixels,
// at least 1) that fits the box; the picture's own size when it fits already.
PictureExtent FittedExtent(PictureExtent picture, PictureExtent box);

// Orientations 5 to 8 turn the picture a quarter, swapping width and height.
bool SwapsSides(int orientation);

// What a decoder reduces the stored frame to so that, once turned upright,
// it fits the box.
PictureExtent StoredTarget(PictureExtent stored, int orientation, PictureExtent box);

// Reduces a picture by area averaging: each target pixel is the mean of the
// source area it covers, partly covered source pixels weighted by their
// share. Source rows arrive one at a time, top first, so a large picture is
// never held whole; the arithmetic is exact integer sums.
class AreaReducer {
 public:
  // target must be no larger than source in either direction.
  AreaReducer(PictureExtent source, PictureExtent target);

  // The next source row, top first: 3 bytes per pixel (any channel order,
  // which the result keeps).
  void AddRow(const std::uint8_t* pixels);
  int RowsAdded() const { return sourceRow_; }

  // The reduced picture as a bottom-up bitmap; call once all rows are added.
  Dib Finish();

 private:
  void FinishTargetRow();

  PictureExtent source_;
  PictureExtent target_;
  std::vector<int> columnTarget_;           // target column each source column starts in
  std::vector<std::uint32_t> columnShare_;  // its share of that column, in 1/target.width units
  std::vector<std::uint32_t> rowSums_;      // the current source row, summed per target column
  std::vector<std::uint64_t> current_;      // target row being filled
  std::vector<std::uint64_t> next_;         // the row after it, which a source row may reach into
  int sourceRow_ = 0;
  int targetRow_ = 0;
  Dib result_;
};

// The stored picture turned by its Exif orientation so that it shows upright.
Dib OrientUpright(const Dib& stored, int orientation);

}  // namespace korvel
