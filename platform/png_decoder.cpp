// PNG decoding through libpng. The library leaves on errors by longjmp, so
// everything with a destructor lives in the job, outside the function that
// sets the jump.
#include "platform/png_decoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/exif_orientation.h"

namespace korvel {
namespace {

constexpr std::size_t kBgra = 4;

struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf jump;
  std::string refusal;
  std::span<const std::uint8_t> file;
  std::size_t readAt = 0;
  int orientation = kUprightOrientation;
  std::optional<AreaReducer> reducer;
  std::vector<std::uint8_t> pixels;  // one BGRA row, or the whole picture when interlaced
  std::vector<std::uint8_t> row;     // one BGR row over white
};

[[noreturn]] void LeaveWithReason(png_structp png, png_const_charp reason) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  job->refusal = reason;
  std::longjmp(job->jump, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (job->file.size() - job->readAt < length)
    png_error(png, "the file ends in the middle of the picture");
  std::memcpy(out, job->file.data() + job->readAt, length);
  job->readAt += length;
}

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
         (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// The Exif orientation of an eXIf chunk before the image data, read in place
// from the file: libpng would take memory for a chunk of any claimed length
// before reading a byte of it.
int OrientationOf(std::span<const std::uint8_t> file) {
  constexpr std::size_t kSignatureSize = 8;
  constexpr std::size_t kChunkHeaderSize = 8;
  std::size_t at = kSignatureSize;
  while (file.size() - at >= kChunkHeaderSize) {
    const std::uint32_t length = BigEndian32(file, at);
    const auto type = file.subspan(at + 4, 4);
    const std::size_t data = at + kChunkHeaderSize;
    if (length > file.size() - data) break;
    if (std::equal(type.begin(), type.end(), "IDAT")) break;
    if (std::equal(type.begin(), type.end(), "eXIf"))
      return ExifOrientation(file.subspan(data, length));
    if (file.size() - data - length < 4) break;
    at = data + length + 4;  // past the CRC
  }
  return kUprightOrientation;
}

// Every colour type becomes 8-bit blue, green, red, alpha.
void AskForBgra(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  const png_byte type = png_get_color_type(png, info);
  const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
  if (!alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
}

void AddRowOverWhite(PngJob& job, const std::uint8_t* bgra, int width) {
  for (int x = 0; x < width; ++x) {
    const std::uint8_t alpha = bgra[kBgra * x + 3];
    for (int c = 0; c < 3; ++c) job.row[3 * x + c] = OverWhite(bgra[kBgra * x + c], alpha);
  }
  job.reducer->AddRow(job.row.data());
}

// False with job.refusal set when the picture cannot be shown. No local
// object may need destruction here: the library may longjmp back at any call.
bool RunDecoder(PngJob& job, PictureExtent box) {
  if (setjmp(job.jump)) return false;
  job.info = png_create_info_struct(job.png);
  if (job.info == nullptr) png_error(job.png, "out of memory");
  png_set_read_fn(job.png, &job, ReadFromMemory);
  // The size is checked below, with a refusal that names it.
  png_set_user_limits(job.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Only the chunks that make the picture are read; the rest (text, colour
  // profiles, eXIf, which is read above) are skipped unread, so no chunk's
  // claimed length can make the library take memory.
  png_set_keep_unknown_chunks(job.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(job.png, job.info);
  const png_uint_32 width = png_get_image_width(job.png, job.info);
  const png_uint_32 height = png_get_image_height(job.png, job.info);
  job.refusal = PictureSizeRefusal(width, height);
  if (!job.refusal.empty()) return false;
  AskForBgra(job.png, job.info);
  const int passes = png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  if (png_get_rowbytes(job.png, job.info) != width * kBgra)
    png_error(job.png, "unexpected row layout");
  const PictureExtent stored{int(width), int(height)};
  job.reducer.emplace(stored, StoredTarget(stored, job.orientation, box));
  job.row.resize(std::size_t{width} * 3);
  const std::size_t rowBytes = std::size_t{width} * kBgra;
  // An interlaced picture arrives in passes over the whole frame; others row by row.
  if (passes == 1) {
    job.pixels.resize(rowBytes);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(job.png, job.pixels.data(), nullptr);
      AddRowOverWhite(job, job.pixels.data(), int(width));
    }
    return true;
  }
  job.pixels.resize(rowBytes * height);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(job.png, job.pixels.data() + rowBytes * y, nullptr);
    }
  }
  for (png_uint_32 y = 0; y < height; ++y) {
    AddRowOverWhite(job, job.pixels.data() + rowBytes * y, int(width));
  }
  return true;
}

}  // namespace

std::uint8_t OverWhite(std::uint8_t colour, std::uint8_t alpha) {
  const unsigned mixed = unsigned{colour} * alpha + 255u * (255u - alpha);
  return static_cast<std::uint8_t>((mixed + 127) / 255);
}

Result<DecodedPicture> DecodePng(std::span<const std::uint8_t> file, PictureExtent box) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < sizeof kSignature ||
      !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
    return Result<DecodedPicture>::Fail("not a PNG file: its signature is missing");
  }
  PngJob job;
  job.file = file;
  job.orientation = OrientationOf(file);
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, LeaveWithReason, IgnoreWarning);
  if (job.png == nullptr) return Result<DecodedPicture>::Fail("out of memory");
  const bool decoded = RunDecoder(job, box);
  png_destroy_read_struct(&job.png, job.info != nullptr ? &job.info : nullptr, nullptr);
  if (!decoded) return Result<DecodedPicture>::Fail(job.refusal);
  DecodedPicture picture;
  picture.topLeft = OrientUpright(job.reducer->Finish(), job.orientation);
  picture.storedWidth = picture.topLeft.width;
  picture.storedHeight = picture.topLeft.height;
  return Result<DecodedPicture>::Ok(std::move(picture));
}

}  // namespace korvel
