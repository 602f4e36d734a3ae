// Reading a picture file and handing it to the decoder of its format.
#include "platform/picture_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/heif_decoder.h"
#include "platform/picture_formats.h"
#include "platform/tiff_decoder.h"
#include "platform/webp_decoder.h"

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

Result<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  using Failure = Result<std::vector<std::uint8_t>>;
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    return Failure::Fail("cannot read picture file '" + path + "': it is a directory");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Failure::Fail("cannot open picture file '" + path + "': " + error.message());
  if (size > kMaxPictureFileBytes) {
    return Failure::Fail("picture file '" + path + "' has " + std::to_string(size) +
                         " bytes, more than the limit of 512 MiB");
  }
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Failure::Fail("cannot open picture file '" + path + "'");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (stream.gcount() != static_cast<std::streamsize>(size)) {
    return Failure::Fail("cannot read picture file '" + path + "': it ended early");
  }
  return Failure::Ok(std::move(bytes));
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

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> file, PictureExtent box) {
  const PictureFormat format = SniffPictureFormat(file);
  if (format == PictureFormat::kBmp) return DecodeBmp(file, box.width, box.height);
  return DecodeFittedPhoto(format, file, PhotographBox(box));
}

LoadedPicture ReadPictureFile(const std::string& path, PictureExtent box) {
  using Failure = Result<DecodedPicture>;
  Result<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return {std::nullopt, Failure::Fail(bytes.error())};
  const PictureFormat format = SniffPictureFormat(bytes.value());
  Result<DecodedPicture> picture = DecodePicture(bytes.value(), box);
  if (picture) return {format, std::move(picture)};
  // "<path>: <reason>", as the BMP decoder's refusals read, with the format
  // named for the others.
  const std::string prefix =
      format == PictureFormat::kBmp ? "" : std::string(FormatName(format)) + " file: ";
  return {format, Failure::Fail(path + ": " + prefix + picture.error())};
}

Result<DecodedPicture> LoadPictureFile(const std::string& path, PictureExtent box) {
  return ReadPictureFile(path, box).picture;
}

}  // namespace korvel
