// PNG decoding through libpng. The library leaves on errors by longjmp, so
// everything with a destructor lives in the job, outside the functions that
// set the jump.
#include "platform/png_decoder.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

namespace korvel {
namespace {

// A decompressed colour profile larger than this is not a profile.
constexpr std::size_t kMaxProfileBytes = std::size_t{16} << 20;

struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf jump;
  std::string refusal;
  std::span<const std::uint8_t> file;
  std::size_t readAt = 0;
  std::uint64_t memoryBudget = kPictureMemoryBudget;
  PictureHeader header;
  int channels = 0;                  // 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA; 8 bits each
  std::vector<std::uint8_t> pixels;  // one row as stored, or the whole picture when interlaced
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

// The zlib stream of an iCCP chunk (name, 0, method 0, stream), inflated
// with a cap rather than trusting any size it claims.
std::vector<std::uint8_t> InflatedProfile(std::span<const std::uint8_t> chunk) {
  const auto nameEnd = std::find(chunk.begin(), chunk.end(), std::uint8_t{0});
  if (chunk.end() - nameEnd < 2 || nameEnd[1] != 0) return {};
  const std::span<const std::uint8_t> stream(nameEnd + 2, chunk.end());
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  std::vector<std::uint8_t> profile;
  z.next_in = const_cast<Bytef*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  int status = Z_OK;
  while (status == Z_OK && profile.size() < kMaxProfileBytes) {
    const std::size_t done = profile.size();
    profile.resize(std::min(kMaxProfileBytes, done + (std::size_t{64} << 10)));
    z.next_out = profile.data() + done;
    z.avail_out = static_cast<uInt>(profile.size() - done);
    status = inflate(&z, Z_NO_FLUSH);
    profile.resize(profile.size() - z.avail_out);
  }
  inflateEnd(&z);
  if (status != Z_STREAM_END) return {};
  return profile;
}

// The eXIf and iCCP chunks before the image data, read in place from the
// file: libpng would take memory for a chunk of any claimed length before
// reading a byte of it.
void ReadChunksBeforeData(std::span<const std::uint8_t> file, PictureHeader& header) {
  constexpr std::size_t kSignatureSize = 8;
  constexpr std::size_t kChunkHeaderSize = 8;
  std::size_t at = kSignatureSize;
  while (file.size() - at >= kChunkHeaderSize) {
    const std::uint32_t length = BigEndian32(file, at);
    const auto type = file.subspan(at + 4, 4);
    const std::size_t data = at + kChunkHeaderSize;
    if (length > file.size() - data) break;
    const auto contents = file.subspan(data, length);
    if (std::equal(type.begin(), type.end(), "IDAT")) break;
    if (std::equal(type.begin(), type.end(), "eXIf") && header.exif.empty()) {
      header.exif.assign(contents.begin(), contents.end());
      header.orientation = ExifOrientation(contents);
    }
    if (std::equal(type.begin(), type.end(), "iCCP") && header.iccProfile.empty()) {
      header.iccProfile = InflatedProfile(contents);
    }
    if (file.size() - data - length < 4) break;
    at = data + length + 4;  // past the CRC
  }
}

// Every colour type becomes 8-bit samples: grey or RGB, with alpha when the
// picture has transparency. Grey stays one byte a pixel, so that a picture
// held whole (interlaced) takes no more memory than its samples need.
void AskForEightBitSamples(png_structp png) {
  png_set_expand(png);
  png_set_scale_16(png);
}

void AddRowOverWhite(PngJob& job, const std::uint8_t* samples, int width, RowReceiver& receiver) {
  const int channels = job.channels;
  const bool alpha = channels == 2 || channels == 4;
  for (int x = 0; x < width; ++x) {
    const std::uint8_t* pixel = samples + std::size_t(channels) * x;
    const std::uint8_t a = alpha ? pixel[channels - 1] : 255;
    std::uint8_t* out = job.row.data() + std::size_t(3) * x;
    if (channels <= 2) {
      out[0] = out[1] = out[2] = OverWhite(pixel[0], a);
    } else {
      out[0] = OverWhite(pixel[2], a);
      out[1] = OverWhite(pixel[1], a);
      out[2] = OverWhite(pixel[0], a);
    }
  }
  receiver.AddRow(job.row.data());
}

// False with job.refusal set when the picture cannot be shown. No local
// object may need destruction here or in ReadRows: the library may longjmp
// back at any call.
bool ReadHeader(PngJob& job) {
  if (setjmp(job.jump)) return false;
  job.info = png_create_info_struct(job.png);
  if (job.info == nullptr) png_error(job.png, "out of memory");
  png_set_read_fn(job.png, &job, ReadFromMemory);
  // The size is checked below, with a refusal that names it.
  png_set_user_limits(job.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Only the chunks that make the picture are read; the rest (text, colour
  // profiles, eXIf, which are read above) are skipped unread, so no chunk's
  // claimed length can make the library take memory.
  png_set_keep_unknown_chunks(job.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(job.png, job.info);
  const png_uint_32 width = png_get_image_width(job.png, job.info);
  const png_uint_32 height = png_get_image_height(job.png, job.info);
  job.refusal = PictureSizeRefusal(width, height);
  if (!job.refusal.empty()) return false;
  job.header.stored = {int(width), int(height)};
  job.header.grey = (png_get_color_type(job.png, job.info) & PNG_COLOR_MASK_COLOR) == 0;
  AskForEightBitSamples(job.png);
  return true;
}

bool ReadRows(PngJob& job, RowReceiver& receiver) {
  if (setjmp(job.jump)) return false;
  const int passes = png_set_interlace_handling(job.png);
  png_read_update_info(job.png, job.info);
  job.channels = png_get_channels(job.png, job.info);
  const auto [width, height] = job.header.stored;
  const std::size_t rowBytes = std::size_t(width) * std::size_t(job.channels);
  if (png_get_bit_depth(job.png, job.info) != 8 || job.channels < 1 || job.channels > 4 ||
      png_get_rowbytes(job.png, job.info) != rowBytes) {
    png_error(job.png, "unexpected row layout");
  }
  // An interlaced picture arrives in passes over the whole frame, so it is
  // held whole at its own samples; others go row by row.
  const std::uint64_t held = passes == 1 ? rowBytes : std::uint64_t(rowBytes) * height;
  job.refusal = PictureMemoryRefusal(job.header.stored, held, job.memoryBudget);
  if (!job.refusal.empty()) return false;
  job.row.resize(std::size_t(width) * 3);
  receiver.Begin(job.header.stored);
  if (passes == 1) {
    job.pixels.resize(rowBytes);
    for (int y = 0; y < height; ++y) {
      png_read_row(job.png, job.pixels.data(), nullptr);
      AddRowOverWhite(job, job.pixels.data(), width, receiver);
    }
    return true;
  }
  job.pixels.resize(rowBytes * std::size_t(height));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < height; ++y) {
      png_read_row(job.png, job.pixels.data() + rowBytes * std::size_t(y), nullptr);
    }
  }
  for (int y = 0; y < height; ++y) {
    AddRowOverWhite(job, job.pixels.data() + rowBytes * std::size_t(y), width, receiver);
  }
  return true;
}

bool Decode(PngJob& job, RowReceiver& receiver) {
  if (!ReadHeader(job)) return false;
  Result<PictureExtent> wanted = receiver.Start(job.header);
  if (!wanted) {
    job.refusal = wanted.error();
    return false;
  }
  return ReadRows(job, receiver);
}

}  // namespace

Result<PictureHeader> DecodePngRows(std::span<const std::uint8_t> file, RowReceiver& receiver,
                                    std::uint64_t memoryBudget) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < sizeof kSignature ||
      !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
    return Result<PictureHeader>::Fail("not a PNG file: its signature is missing");
  }
  PngJob job;
  job.file = file;
  job.memoryBudget = memoryBudget;
  ReadChunksBeforeData(file, job.header);
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, LeaveWithReason, IgnoreWarning);
  if (job.png == nullptr) return Result<PictureHeader>::Fail("out of memory");
  const bool decoded = Decode(job, receiver);
  png_destroy_read_struct(&job.png, job.info != nullptr ? &job.info : nullptr, nullptr);
  if (!decoded) return Result<PictureHeader>::Fail(job.refusal);
  return Result<PictureHeader>::Ok(std::move(job.header));
}

}  // namespace korvel
