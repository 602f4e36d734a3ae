// PNG encoding through libpng. The library leaves on errors by longjmp, and
// so does the write callback when the sink refuses bytes, so everything with
// a destructor lives in the job, outside the function that sets the jump.
#include "platform/png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace korvel {
namespace {

// libpng's own limit on a side, which it would otherwise refuse mid-way.
constexpr int kLargestPngSide = PNG_USER_WIDTH_MAX;
constexpr std::size_t kOutputChunk = 1 << 16;

struct PngWriteJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf jump;
  std::string failure;
  const ByteSink* sink = nullptr;
  std::uint64_t written = 0;
  // libpng writes each chunk in small pieces; the sink gets them gathered.
  std::vector<std::uint8_t> chunk;
  BandReader bands;

  explicit PngWriteJob(const RgbBands& picture) : bands(picture) { chunk.reserve(kOutputChunk); }
};

[[noreturn]] void LeaveWithReason(png_structp png, png_const_charp reason) {
  auto* job = static_cast<PngWriteJob*>(png_get_error_ptr(png));
  job->failure.assign(reason);
  std::longjmp(job->jump, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void PassChunk(png_structp png, PngWriteJob& job) {
  if (job.chunk.empty()) return;
  if (!(*job.sink)(job.chunk)) png_error(png, "the file's bytes could not be written");
  job.written += job.chunk.size();
  job.chunk.clear();
}

void Gather(png_structp png, png_bytep data, png_size_t length) {
  auto& job = *static_cast<PngWriteJob*>(png_get_io_ptr(png));
  while (length > 0) {
    const std::size_t room = kOutputChunk - job.chunk.size();
    const std::size_t take = length < room ? length : room;
    job.chunk.insert(job.chunk.end(), data, data + take);
    data += take;
    length -= take;
    if (job.chunk.size() == kOutputChunk) PassChunk(png, job);
  }
}

void FlushNothing(png_structp) {}

// False with job.failure set. No local object may need destruction here:
// libpng and the write callback may longjmp back at any call.
bool RunEncoder(PngWriteJob& job, const RgbBands& picture, const PngSettings& settings) {
  if (setjmp(job.jump)) return false;
  job.info = png_create_info_struct(job.png);
  if (job.info == nullptr) png_error(job.png, "out of memory");
  png_set_write_fn(job.png, &job, Gather, FlushNothing);
  png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB_gAMA_and_cHRM(job.png, job.info, PNG_sRGB_INTENT_PERCEPTUAL);
  if (!settings.exif.empty()) {
    // libpng copies the data; it only asks for a writable pointer.
    png_set_eXIf_1(job.png, job.info, static_cast<png_uint_32>(settings.exif.size()),
                   const_cast<png_bytep>(settings.exif.data()));
  }
  png_write_info(job.png, job.info);
  while (job.bands.Next()) {
    for (int i = 0; i < job.bands.Rows(); ++i) png_write_row(job.png, job.bands.Row(i));
  }
  if (job.bands.SourceFailed()) {
    job.failure = "the picture's rows could not be made";
    return false;
  }
  png_write_end(job.png, job.info);
  PassChunk(job.png, job);
  return true;
}

}  // namespace

Result<std::uint64_t> EncodePngPicture(const RgbBands& picture, const PngSettings& settings,
                                       const ByteSink& sink) {
  if (std::string refusal = BandsRefusal(picture, kLargestPngSide); !refusal.empty()) {
    return Result<std::uint64_t>::Fail(std::move(refusal));
  }
  PngWriteJob job(picture);
  job.sink = &sink;
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, LeaveWithReason, IgnoreWarning);
  if (job.png == nullptr)
    return Result<std::uint64_t>::Fail("cannot start a PNG file: out of memory");
  const bool encoded = RunEncoder(job, picture, settings);
  png_destroy_write_struct(&job.png, job.info != nullptr ? &job.info : nullptr);
  if (!encoded) return Result<std::uint64_t>::Fail(job.failure);
  return Result<std::uint64_t>::Ok(job.written);
}

Result<std::vector<std::uint8_t>> EncodePngPictureToMemory(const RgbBands& picture,
                                                           const PngSettings& settings) {
  return EncodedInMemory(
      [&](const ByteSink& sink) { return EncodePngPicture(picture, settings, sink); });
}

}  // namespace korvel
