// JPEG encoding through libjpeg-turbo. The library leaves on errors by
// longjmp, and so do the destination's callbacks when the sink refuses bytes,
// so everything with a destructor lives in the job, outside the function that
// sets the jump.
#include "platform/jpeg_encoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>

// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/srgb_profile.h"

namespace korvel {
namespace {

constexpr int kLargestJpegSide = 65500;
constexpr std::size_t kOutputChunk = 1 << 16;

struct JpegWriteJob;

// The library's error manager and our destination, each first in its struct
// so that the library's pointers lead back to the job.
struct WriteTrap {
  jpeg_error_mgr manager;
  JpegWriteJob* job;
};
struct SinkDestination {
  jpeg_destination_mgr manager;
  JpegWriteJob* job;
};

struct JpegWriteJob {
  jpeg_compress_struct info{};
  WriteTrap trap{};
  SinkDestination destination{};
  std::jmp_buf jump;
  std::string failure;
  const ByteSink* sink = nullptr;
  std::uint64_t written = 0;
  std::vector<std::uint8_t> chunk = std::vector<std::uint8_t>(kOutputChunk);
  std::vector<std::uint8_t> app1;
  BandReader bands;
  std::vector<JSAMPROW> rows;

  explicit JpegWriteJob(const RgbBands& picture) : bands(picture) {}
};

// Nothing with a destructor may be alive in the frames the jump leaves.
[[noreturn]] void Leave(JpegWriteJob& job, const char* reason) {
  job.failure.assign(reason);
  std::longjmp(job.jump, 1);
}

[[noreturn]] void LeaveWithLibraryReason(j_common_ptr info) {
  char reason[JMSG_LENGTH_MAX];
  info->err->format_message(info, reason);
  Leave(*reinterpret_cast<WriteTrap*>(info->err)->job, reason);
}

// Warnings do not touch the output: the file is written all the same.
void IgnoreMessage(j_common_ptr, int) {}

JpegWriteJob& JobOf(j_compress_ptr info) {
  return *reinterpret_cast<SinkDestination*>(info->dest)->job;
}

void Pass(JpegWriteJob& job, std::size_t size) {
  if (size == 0) return;
  if (!(*job.sink)(std::span<const std::uint8_t>(job.chunk.data(), size))) {
    Leave(job, "the file's bytes could not be written");
  }
  job.written += size;
}

void StartChunk(j_compress_ptr info) {
  JpegWriteJob& job = JobOf(info);
  info->dest->next_output_byte = job.chunk.data();
  info->dest->free_in_buffer = job.chunk.size();
}

boolean PassFullChunk(j_compress_ptr info) {
  JpegWriteJob& job = JobOf(info);
  Pass(job, job.chunk.size());
  StartChunk(info);
  return TRUE;
}

void PassLastChunk(j_compress_ptr info) {
  JpegWriteJob& job = JobOf(info);
  Pass(job, job.chunk.size() - info->dest->free_in_buffer);
}

void ChooseSettings(jpeg_compress_struct& info, const JpegSettings& settings) {
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, settings.quality, TRUE);
  if (settings.quality >= kFullColourJpegQuality) {
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
  }
  info.write_JFIF_header = settings.exif.empty() ? TRUE : FALSE;
}

// False with job.failure set. No local object may need destruction here: the
// library and the destination may longjmp back at any call.
bool RunEncoder(JpegWriteJob& job, const RgbBands& picture, const JpegSettings& settings) {
  job.info.err = jpeg_std_error(&job.trap.manager);
  job.trap.manager.error_exit = LeaveWithLibraryReason;
  job.trap.manager.emit_message = IgnoreMessage;
  job.trap.job = &job;
  if (setjmp(job.jump)) return false;
  jpeg_create_compress(&job.info);
  job.destination.manager.init_destination = StartChunk;
  job.destination.manager.empty_output_buffer = PassFullChunk;
  job.destination.manager.term_destination = PassLastChunk;
  job.destination.job = &job;
  job.info.dest = &job.destination.manager;
  job.info.image_width = static_cast<JDIMENSION>(picture.width);
  job.info.image_height = static_cast<JDIMENSION>(picture.height);
  job.info.input_components = 3;
  job.info.in_color_space = JCS_RGB;
  ChooseSettings(job.info, settings);
  jpeg_start_compress(&job.info, TRUE);
  if (!job.app1.empty()) {
    jpeg_write_marker(&job.info, JPEG_APP0 + 1, job.app1.data(),
                      static_cast<unsigned>(job.app1.size()));
  }
  const std::span<const std::uint8_t> profile = SrgbIccProfile();
  jpeg_write_icc_profile(&job.info, profile.data(), static_cast<unsigned>(profile.size()));
  while (job.bands.Next()) {
    for (int i = 0; i < job.bands.Rows(); ++i)
      job.rows[static_cast<std::size_t>(i)] = job.bands.Row(i);
    JDIMENSION done = 0;
    while (done < static_cast<JDIMENSION>(job.bands.Rows())) {
      done += jpeg_write_scanlines(&job.info, job.rows.data() + done,
                                   static_cast<JDIMENSION>(job.bands.Rows()) - done);
    }
  }
  if (job.bands.SourceFailed()) {
    job.failure = "the picture's rows could not be made";
    return false;
  }
  jpeg_finish_compress(&job.info);
  return true;
}

std::string SettingsRefusal(const RgbBands& picture, const JpegSettings& settings) {
  if (settings.quality < 1 || settings.quality > 100) {
    return "the JPEG quality must be 1 to 100, not " + std::to_string(settings.quality);
  }
  if (settings.exif.size() > kMaxJpegExifSize) {
    return "the Exif data (" + std::to_string(settings.exif.size()) +
           " bytes) is larger than a JPEG file can hold";
  }
  return BandsRefusal(picture, kLargestJpegSide);
}

}  // namespace

Result<std::uint64_t> EncodeJpegPicture(const RgbBands& picture, const JpegSettings& settings,
                                        const ByteSink& sink) {
  if (std::string refusal = SettingsRefusal(picture, settings); !refusal.empty()) {
    return Result<std::uint64_t>::Fail(std::move(refusal));
  }
  JpegWriteJob job(picture);
  job.sink = &sink;
  job.rows.resize(static_cast<std::size_t>(std::min(picture.bandRows, picture.height)));
  if (!settings.exif.empty()) {
    job.app1 = {'E', 'x', 'i', 'f', 0, 0};
    job.app1.insert(job.app1.end(), settings.exif.begin(), settings.exif.end());
  }
  const bool encoded = RunEncoder(job, picture, settings);
  jpeg_destroy_compress(&job.info);
  if (!encoded) return Result<std::uint64_t>::Fail(job.failure);
  return Result<std::uint64_t>::Ok(job.written);
}

Result<std::vector<std::uint8_t>> EncodeJpegPictureToMemory(const RgbBands& picture,
                                                            const JpegSettings& settings) {
  return EncodedInMemory(
      [&](const ByteSink& sink) { return EncodeJpegPicture(picture, settings, sink); });
}

}  // namespace korvel
