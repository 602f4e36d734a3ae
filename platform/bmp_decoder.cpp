// Decoding BMP files held in memory or read from disk into their kept
// top-left region.
#include "platform/bmp_decoder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/bmp_layout.h"

namespace korvel {
namespace {

// Far beyond any picture the canvas can use, and small enough to hold in
// memory; anything larger is refused before a byte is read.
constexpr std::uintmax_t kMaxBmpFileBytes = std::uintmax_t{512} << 20;

}  // namespace

Result<DecodedPicture> DecodeBmp(std::span<const std::uint8_t> file, int keepWidth,
                                 int keepHeight) {
  Result<bmp::BmpLayout> layout = bmp::ParseBmpLayout(file);
  if (!layout) return Result<DecodedPicture>::Fail(layout.error());
  const int width = std::clamp(keepWidth, 0, layout->width);
  const int height = std::clamp(keepHeight, 0, layout->height);
  const bool rle =
      layout->encoding == bmp::Encoding::kRle8 || layout->encoding == bmp::Encoding::kRle4;
  DecodedPicture picture;
  picture.storedWidth = layout->width;
  picture.storedHeight = layout->height;
  picture.topLeft = rle ? bmp::DecodeRle(file, layout.value(), width, height)
                        : bmp::DecodeUncompressed(file, layout.value(), width, height);
  return Result<DecodedPicture>::Ok(std::move(picture));
}

Result<DecodedPicture> LoadBmpFile(const std::string& path, int keepWidth, int keepHeight) {
  using Failure = Result<DecodedPicture>;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return Failure::Fail("cannot read BMP file '" + path + "': it is a directory");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Failure::Fail("cannot open BMP file '" + path + "': " + error.message());
  if (size > kMaxBmpFileBytes) {
    return Failure::Fail("BMP file '" + path + "' has " + std::to_string(size) +
                         " bytes, more than the limit of 512 MiB");
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Failure::Fail("cannot open BMP file '" + path + "'");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (stream.gcount() != static_cast<std::streamsize>(size)) {
    return Failure::Fail("cannot read BMP file '" + path + "': it ended early");
  }
  Result<DecodedPicture> picture = DecodeBmp(bytes, keepWidth, keepHeight);
  if (!picture) return Failure::Fail(path + ": " + picture.error());
  return picture;
}

}  // namespace korvel
