// The two receivers of decoded rows: fitted for the canvas, whole for export.
#include "platform/picture_rows.h"

#include <algorithm>
#include <utility>

namespace korvel {

std::string PictureMemoryRefusal(PictureExtent size, std::uint64_t bytes, std::uint64_t budget) {
  if (bytes <= budget) return {};
  constexpr std::uint64_t kMegabyte = 1 << 20;
  return "decoding the " + std::to_string(size.width) + " x " + std::to_string(size.height) +
         " picture would take " + std::to_string((bytes + kMegabyte - 1) / kMegabyte) +
         " MB of memory, more than the " + std::to_string(budget / kMegabyte) +
         " MB a picture may take";
}

std::uint8_t OverWhite(std::uint8_t colour, std::uint8_t alpha) {
  if (alpha == 255) return colour;  // most pixels of most pictures
  const unsigned mixed = unsigned{colour} * alpha + 255u * (255u - alpha);
  return static_cast<std::uint8_t>((mixed + 127) / 255);
}

Result<PictureExtent> FittingReceiver::Start(const PictureHeader& header) {
  orientation_ = header.orientation;
  profile_ = ConversionForProfile(header.iccProfile, header.grey);
  target_ = StoredTarget(header.stored, orientation_, box_);
  return Result<PictureExtent>::Ok(target_);
}

void FittingReceiver::Begin(PictureExtent rows) {
  reducer_.emplace(rows, target_);
}

void FittingReceiver::AddRow(std::uint8_t* bgr) {
  reducer_->AddRow(bgr);
}

// The colours are converted once the picture is fitted: a canvas-sized
// picture costs far less to convert than the rows of a large one, and a
// fitted pixel, the mean of its area's numbers, converts to within a level
// or two of the mean of the area's converted colours.
Dib FittingReceiver::Finish() {
  Dib fitted = reducer_->Finish();
  if (profile_.conversion.Converts()) {
    for (int y = 0; y < fitted.height; ++y) {
      profile_.conversion.ConvertPixels(fitted.ScreenRow(y), fitted.width);
    }
  }
  return OrientUpright(fitted, orientation_);
}

Result<PictureExtent> FullSizeReceiver::Start(const PictureHeader& header) {
  orientation_ = header.orientation;
  // The stored rows, and as much again when they are turned upright.
  const std::uint64_t bytes = std::uint64_t(Dib::RowStrideFor(header.stored.width)) *
                              std::uint64_t(header.stored.height) *
                              (orientation_ == kUprightOrientation ? 1 : 2);
  const std::string refusal = PictureMemoryRefusal(header.stored, bytes);
  if (!refusal.empty()) return Result<PictureExtent>::Fail(refusal);
  profile_ = ConversionForProfile(header.iccProfile, header.grey);
  return Result<PictureExtent>::Ok(header.stored);
}

void FullSizeReceiver::Begin(PictureExtent rows) {
  stored_ = Dib::Create(rows.width, rows.height);
  nextRow_ = 0;
}

void FullSizeReceiver::AddRow(std::uint8_t* bgr) {
  if (nextRow_ >= stored_.height) return;
  profile_.conversion.ConvertPixels(bgr, stored_.width);
  std::copy_n(bgr, std::size_t(stored_.width) * 3, stored_.ScreenRow(nextRow_++));
}

Dib FullSizeReceiver::Finish() {
  if (orientation_ == kUprightOrientation) return std::move(stored_);
  return OrientUpright(stored_, orientation_);
}

// Left and right swapped: each row is turned on its own.
constexpr int kMirroredOrientation = 2;

bool RowsComeUpright(int orientation) {
  return orientation == kUprightOrientation || orientation == kMirroredOrientation;
}

Result<PictureExtent> StreamedRowReceiver::Start(const PictureHeader& header) {
  if (!RowsComeUpright(header.orientation)) {
    return Result<PictureExtent>::Fail("the picture's rows must be turned as a whole");
  }
  mirrored_ = header.orientation == kMirroredOrientation;
  profile_ = ConversionForProfile(header.iccProfile, header.grey);
  return Result<PictureExtent>::Ok(header.stored);
}

void StreamedRowReceiver::Begin(PictureExtent rows) {
  rows_ = rows;
  rowsTaken_ = 0;
}

void StreamedRowReceiver::AddRow(std::uint8_t* bgr) {
  if (rowsTaken_ >= rows_.height) return;
  profile_.conversion.ConvertPixels(bgr, rows_.width);
  if (mirrored_) {
    for (int left = 0, right = rows_.width - 1; left < right; ++left, --right) {
      std::swap_ranges(bgr + 3 * left, bgr + 3 * left + 3, bgr + 3 * right);
    }
  }
  take_(bgr);
  ++rowsTaken_;
}

}  // namespace korvel
