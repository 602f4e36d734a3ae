// Fitting, area averaging and turning upright of decoded photographs.
#include "platform/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// Units: a source pixel spans target.width units and a target pixel spans
// source.width units, so every overlap is a whole number of units.
void PlanColumns(int source, int target, std::vector<int>& first,
                 std::vector<std::uint32_t>& share) {
  // Each source column gets the target column its left edge falls in and how many units of that
  // column it covers. Because target is at most source, a source pixel, target units wide, never
  // spans more than two target columns. Example: with source 5 and target 2, column 2 starts at
  // unit 4 in target column 0 (units 0..4), covers 1 unit there, and its other unit goes to column
  // 1.
  first.resize(static_cast<std::size_t>(source));
  share.resize(static_cast<std::size_t>(source));
  for (int i = 0; i < source; ++i) {
    const std::int64_t start = std::int64_t{i} * target;
    const auto column = static_cast<int>(start / source);
    const std::int64_t columnEnd = std::int64_t{column + 1} * source;
    first[i] = column;
    // The last source column starts at (source-1)*target, which leaves exactly target units, so
    // its whole share lands in the last target column and AddRow never writes past the row.
    share[i] = static_cast<std::uint32_t>(std::min<std::int64_t>(target, columnEnd - start));
  }
}

// Adding half the divisor first rounds the mean to nearest with halves up, so 5 over 2 units gives
// 3.
std::uint8_t RoundedMean(std::uint64_t sum, std::uint64_t units) {
  return static_cast<std::uint8_t>((sum + units / 2) / units);
}

}  // namespace

std::string PictureSizeRefusal(std::int64_t width, std::int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) return "the picture's size " + size + " is empty";
  // The sides are checked before the product is formed, so when it is reached both are at most
  // 65535 and the 64-bit product cannot overflow.
  if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
    return "the picture is " + size + " pixels, more than the " +
           std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels (and " +
           std::to_string(kMaxPictureSide) + " pixels a side) that can be opened";
  }
  return {};
}

PictureExtent FittedExtent(PictureExtent picture, PictureExtent box) {
  if (picture.width <= box.width && picture.height <= box.height) return picture;
  const std::int64_t w = picture.width;
  const std::int64_t h = picture.height;
  // Wider than the box's proportions: the width fills the box.
  if (w * box.height >= h * box.width) {
    // The other side is h * box.width / w rounded half up: 4000 x 3000 into an 800 x 800 box gives
    // (3000*800*2 + 4000) / 8000 = 600.
    const auto height = static_cast<int>((h * box.width * 2 + w) / (w * 2));
    return {box.width, std::max(1, height)};
  }
  const auto width = static_cast<int>((w * box.height * 2 + h) / (h * 2));
  return {std::max(1, width), box.height};
}

bool SwapsSides(int orientation) {
  return orientation >= 5 && orientation <= 8;
}

PictureExtent StoredTarget(PictureExtent stored, int orientation, PictureExtent box) {
  if (!SwapsSides(orientation)) return FittedExtent(stored, box);
  // Fits the upright proportions and then swaps back: a stored 3000 x 4000 frame with orientation
  // 6 shows as 4000 x 3000, fits an 800 x 600 box as 800 x 600, and is reduced while stored to 600
  // x 800.
  const PictureExtent upright = FittedExtent({stored.height, stored.width}, box);
  return {upright.height, upright.width};
}

// Clamping keeps each target side in 1..source, which the two-column split of PlanColumns relies
// on; rowSums_, current_ and next_ hold three channels per target column.
AreaReducer::AreaReducer(PictureExtent source, PictureExtent target)
    : source_(source),
      target_(
          {std::clamp(target.width, 1, source.width), std::clamp(target.height, 1, source.height)}),
      rowSums_(static_cast<std::size_t>(target_.width) * 3),
      current_(rowSums_.size()),
      next_(rowSums_.size()),
      result_(Dib::Create(target_.width, target_.height)) {
  PlanColumns(source_.width, target_.width, columnTarget_, columnShare_);
}

void AreaReducer::AddRow(const std::uint8_t* pixels) {
  if (sourceRow_ >= source_.height) return;
  std::fill(rowSums_.begin(), rowSums_.end(), 0u);
  // A source pixel is target.width units wide, so whatever its share leaves goes to the next
  // target column.
  const std::uint32_t whole = static_cast<std::uint32_t>(target_.width);
  for (int i = 0; i < source_.width; ++i) {
    const std::size_t at = static_cast<std::size_t>(columnTarget_[i]) * 3;
    const std::uint32_t share = columnShare_[i];
    const std::uint32_t rest = whole - share;
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t value = pixels[3 * i + c];
      rowSums_[at + c] += share * value;
      if (rest != 0) rowSums_[at + 3 + c] += rest * value;
    }
  }
  // The same split down the rows: this source row's share of the current
  // target row, the rest going to the next.
  const std::int64_t start = std::int64_t{sourceRow_} * target_.height;
  const std::int64_t rowEnd = std::int64_t{targetRow_ + 1} * source_.height;
  // Down the rows a source row is target.height units tall and a target row source.height; share
  // is the part of this source row above rowEnd.
  const auto share =
      static_cast<std::uint64_t>(std::min<std::int64_t>(target_.height, rowEnd - start));
  const std::uint64_t rest = static_cast<std::uint64_t>(target_.height) - share;
  for (std::size_t k = 0; k < rowSums_.size(); ++k) {
    current_[k] += share * rowSums_[k];
    next_[k] += rest * rowSums_[k];
  }
  ++sourceRow_;
  // A source row ending exactly on the boundary completes the target row and leaves next_ empty.
  if (std::int64_t{sourceRow_} * target_.height >= rowEnd) FinishTargetRow();
}

void AreaReducer::FinishTargetRow() {
  if (targetRow_ >= target_.height) return;
  // Each target pixel gathers source.width column units times source.height row units, so dividing
  // by their product gives the weighted mean.
  const std::uint64_t units = std::uint64_t(source_.width) * std::uint64_t(source_.height);
  std::uint8_t* out = result_.ScreenRow(targetRow_);
  for (std::size_t k = 0; k < current_.size(); ++k) out[k] = RoundedMean(current_[k], units);
  // The overlap already gathered in next_ becomes the new current row, and the emptied vector
  // starts the row after.
  current_.swap(next_);
  std::fill(next_.begin(), next_.end(), 0u);
  ++targetRow_;
}

Dib AreaReducer::Finish() {
  return std::move(result_);
}

Dib OrientUpright(const Dib& stored, int orientation) {
  // Orientation 1 and any value outside 2..8 give the stored picture unchanged.
  if (orientation < 2 || orientation > 8) return stored;
  const int w = stored.width;
  const int h = stored.height;
  const bool swap = SwapsSides(orientation);
  // For orientations 5 to 8 the upright bitmap has the stored sides swapped, so x walks stored
  // rows and y stored columns.
  Dib upright = Dib::Create(swap ? h : w, swap ? w : h);
  for (int y = 0; y < upright.height; ++y) {
    std::uint8_t* out = upright.ScreenRow(y);
    for (int x = 0; x < upright.width; ++x) {
      // (column, row) of the stored pixel that shows at (x, y).
      int column = x;
      int row = y;
      switch (orientation) {
        case 2:
          column = w - 1 - x;
          break;
        case 3:
          column = w - 1 - x;
          row = h - 1 - y;
          break;
        case 4:
          row = h - 1 - y;
          break;
        case 5:
          column = y;
          row = x;
          break;
        case 6:
          column = y;
          row = h - 1 - x;
          break;
        case 7:
          column = w - 1 - y;
          row = h - 1 - x;
          break;
        case 8:
          column = w - 1 - y;
          row = x;
          break;
      }
      std::copy_n(stored.ScreenRow(row) + 3 * column, 3, out + 3 * x);
    }
  }
  return upright;
}

}  // namespace korvel
