// Reading a picture file and handing it to the decoder of its format.
#include "platform/picture_loader.h"

#include <algorithm>

#include "platform/jpeg_decoder.h"
#include "platform/png_decoder.h"
#include "platform/whole_file.h"

namespace korvel {
namespace {

bool StartsWith(std::span<const std::uint8_t> file, std::initializer_list<std::uint8_t> mark) {
  return file.size() >= mark.size() && std::equal(mark.begin(), mark.end(), file.begin());
}

const char* FormatName(PictureFormat format) {
  return format == PictureFormat::kJpeg ? "JPEG" : "PNG";
}

}  // namespace

PictureFormat SniffPictureFormat(std::span<const std::uint8_t> file) {
  if (StartsWith(file, {0xFF, 0xD8, 0xFF})) return PictureFormat::kJpeg;
  if (StartsWith(file, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return PictureFormat::kPng;
  return PictureFormat::kBmp;
}

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> file, PictureExtent box,
                                     Dib storage) {
  switch (SniffPictureFormat(file)) {
    case PictureFormat::kJpeg:
      return DecodeJpeg(file, box);
    case PictureFormat::kPng:
      return DecodePng(file, box);
    case PictureFormat::kBmp:
      break;
  }
  return DecodeBmp(file, box.width, box.height, std::move(storage));
}

LoadedPicture ReadPictureFile(const std::string& path, PictureExtent box,
                              std::vector<std::uint8_t>& file, Dib storage) {
  using Failure = Result<DecodedPicture>;
  const Result<std::span<const std::uint8_t>> bytes = ReadWholeFile(path, "picture file", file);
  if (!bytes) return {std::nullopt, Failure::Fail(bytes.error())};
  const PictureFormat format = SniffPictureFormat(bytes.value());
  Result<DecodedPicture> picture = DecodePicture(bytes.value(), box, std::move(storage));
  if (picture) return {format, std::move(picture)};
  // "<path>: <reason>", as the BMP decoder's refusals read, with the format
  // named for the others.
  const std::string prefix =
      format == PictureFormat::kBmp ? "" : std::string(FormatName(format)) + " file: ";
  return {format, Failure::Fail(path + ": " + prefix + picture.error())};
}

Result<DecodedPicture> LoadPictureFile(const std::string& path, PictureExtent box) {
  std::vector<std::uint8_t> file;
  return ReadPictureFile(path, box, file, Dib{}).picture;
}

}  // namespace korvel
