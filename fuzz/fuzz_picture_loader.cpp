// Feeds arbitrary bytes to the picture loading path: the format dispatch, the
// JPEG, PNG, HEIF, WebP and TIFF decoders with their Exif orientation, colour
// profiles and fitting, and the Exif reader on its own. Any input must give a
// fitted picture or a clean refusal.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/exif_orientation.h"
#include "platform/picture_loader.h"

namespace {

// A small box as well as the canvas, so fitting runs on small inputs too.
constexpr korvel::PictureExtent kBoxes[] = {{960, 672}, {17, 9}};

void CheckPicture(std::span<const std::uint8_t> bytes, korvel::PictureExtent box) {
  const auto picture = korvel::DecodePicture(bytes, box);
  if (!picture.ok()) {
    if (picture.error().empty()) __builtin_trap();
    return;
  }
  const korvel::Dib& dib = picture->topLeft;
  if (dib.width > box.width || dib.height > box.height ||
      dib.bytes.size() != static_cast<std::size_t>(dib.RowStrideBytes()) * dib.height) {
    __builtin_trap();
  }
  // A fitted picture is exactly as large as it says.
  if (korvel::SniffPictureFormat(bytes) != korvel::PictureFormat::kBmp &&
      (dib.width != picture->storedWidth || dib.height != picture->storedHeight || dib.width < 1 ||
       dib.height < 1)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const int orientation = korvel::ExifOrientation(bytes);
  if (orientation < 1 || orientation > 8) __builtin_trap();
  const int app1 = korvel::ExifOrientationOfApp1(bytes);
  if (app1 < 1 || app1 > 8) __builtin_trap();
  for (const korvel::PictureExtent box : kBoxes) CheckPicture(bytes, box);
  return 0;
}
