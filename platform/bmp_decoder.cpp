// Decoding BMP files held in memory or read from disk into their kept
// top-left region.
#include "platform/bmp_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/bmp_layout.h"
#include "platform/whole_file.h"

namespace korvel {

Result<DecodedPicture> DecodeBmp(std::span<const std::uint8_t> file, int keepWidth, int keepHeight,
                                 Dib storage) {
  Result<bmp::BmpLayout> layout = bmp::ParseBmpLayout(file);
  if (!layout) return Result<DecodedPicture>::Fail(layout.error());
  // Each kept size is the requested size clamped to 0..stored size, so keepWidth 800 on a 640-wide
  // picture keeps 640 columns, and a negative request keeps none.
  const int width = std::clamp(keepWidth, 0, layout->width);
  const int height = std::clamp(keepHeight, 0, layout->height);
  const bool rle =
      layout->encoding == bmp::Encoding::kRle8 || layout->encoding == bmp::Encoding::kRle4;
  DecodedPicture picture;
  picture.storedWidth = layout->width;
  picture.storedHeight = layout->height;
  // The caller's storage is moved into the result, and the decoder reshapes it in place, which is
  // how a same-sized earlier bitmap is reused without new memory.
  picture.topLeft = std::move(storage);
  if (rle) {
    bmp::DecodeRle(file, layout.value(), width, height, picture.topLeft);
  } else {
    bmp::DecodeUncompressed(file, layout.value(), width, height, picture.topLeft);
  }
  return Result<DecodedPicture>::Ok(std::move(picture));
}

Result<DecodedPicture> LoadBmpFile(const std::string& path, int keepWidth, int keepHeight) {
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file = ReadWholeFile(path, "BMP file", bytes);
  if (!file) return Result<DecodedPicture>::Fail(file.error());
  Result<DecodedPicture> picture = DecodeBmp(file.value(), keepWidth, keepHeight);
  // Decoding errors gain the path as a prefix; read errors from ReadWholeFile are returned as they
  // came.
  if (!picture) return Result<DecodedPicture>::Fail(path + ": " + picture.error());
  return picture;
}

}  // namespace korvel
