// Reading a picture file and handing it to the decoder of its format.
#include "platform/picture_loader.h"

#include <algorithm>

#include "platform/heif_decoder.h"
#include "platform/picture_formats.h"
#include "platform/tiff_decoder.h"
#include "platform/webp_decoder.h"
#include "platform/whole_file.h"

namespace korvel {
namespace {

bool StartsWith(std::span<const std::uint8_t> file, std::initializer_list<std::uint8_t> mark) {
  return file.size() >= mark.size() && std::equal(mark.begin(), mark.end(), file.begin());
}

const char* FormatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::kJpeg:
      return "JPEG";
    case PictureFormat::kPng:
      return "PNG";
    case PictureFormat::kHeif:
      return "HEIF";
    case PictureFormat::kWebp:
      return "WebP";
    case PictureFormat::kTiff:
      return "TIFF";
    case PictureFormat::kBmp:
      break;
  }
  return "BMP";
}

}  // namespace

PictureFormat SniffPictureFormat(std::span<const std::uint8_t> file) {
  if (StartsWith(file, {0xFF, 0xD8, 0xFF})) return PictureFormat::kJpeg;
  if (StartsWith(file, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return PictureFormat::kPng;
  if (LooksLikeHeif(file)) return PictureFormat::kHeif;
  if (LooksLikeWebp(file)) return PictureFormat::kWebp;
  if (LooksLikeTiff(file)) return PictureFormat::kTiff;
  return PictureFormat::kBmp;
}

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> file, PictureExtent box,
                                     Dib storage) {
  const PictureFormat format = SniffPictureFormat(file);
  if (format == PictureFormat::kBmp) return DecodeBmp(file, box.width, box.height, std::move(storage));
  return DecodeFittedPhoto(format, file, PhotographBox(box));
}

LoadedPicture ReadPictureFile(const std::string& path, PictureExtent box,
                              std::vector<std::uint8_t>& file, Dib storage) {
  using Failure = Result<DecodedPicture>;
  // The bytes are read into the caller's file buffer, so a caller that keeps the buffer can read
  // into the same memory again.
  const Result<std::span<const std::uint8_t>> bytes = ReadWholeFile(path, "picture file", file);
  // A file that could not be read has no format.
  if (!bytes) return {std::nullopt, Failure::Fail(bytes.error())};
  const PictureFormat format = SniffPictureFormat(bytes.value());
  Result<DecodedPicture> picture = DecodePicture(bytes.value(), box, std::move(storage));
  if (picture) return {format, std::move(picture)};
  // "<path>: <reason>", as the BMP decoder's refusals read, with the format
  // named for the others.
  const std::string prefix =
      format == PictureFormat::kBmp ? "" : std::string(FormatName(format)) + " file: ";
  // A JPEG refusal reads "photo.jpg: JPEG file: <reason>", a BMP one just "photo.bmp: <reason>".
  return {format, Failure::Fail(path + ": " + prefix + picture.error())};
}

Result<DecodedPicture> LoadPictureFile(const std::string& path, PictureExtent box) {
  // A fresh buffer and an empty Dib on every call, so nothing is kept from one load to the next.
  std::vector<std::uint8_t> file;
  return ReadPictureFile(path, box, file, Dib{}).picture;
}

}  // namespace korvel
