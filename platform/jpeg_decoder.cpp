// JPEG decoding through libjpeg. The library leaves on errors by longjmp, so
// everything with a destructor lives in the job, outside the functions that
// set the jump.
#include "platform/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it, and jerror.h its types.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/exif_orientation.h"

namespace korvel {
namespace {

// Enough for every coefficient of the largest picture accepted; a file that
// would need more is refused by the library instead of exhausting memory.
constexpr long kMaxLibraryMemory = 1L << 30;

struct ErrorTrap {
  jpeg_error_mgr manager;  // first, so the library's pointer is the trap's
  std::jmp_buf jump;
  char reason[JMSG_LENGTH_MAX];
};

[[noreturn]] void LeaveWithReason(j_common_ptr info) {
  auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
  trap->manager.format_message(info, trap->reason);
  std::longjmp(trap->jump, 1);
}

// Warnings the library recovers from by inventing data (a truncated file
// padded with grey, a damaged stream resynchronised) would show garbage, so
// they end the decoding; the rest leave the pixels intact.
bool HarmlessWarning(int code) {
  return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
         code == JWRN_BOGUS_ICC;
}

void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && !HarmlessWarning(info->err->msg_code)) LeaveWithReason(info);
}

struct JpegJob {
  jpeg_decompress_struct info{};
  ErrorTrap trap{};
  std::string refusal;
  PictureHeader header;
  std::vector<std::uint8_t> row;
};

// The first APP1 segment that holds Exif data, without its "Exif\0\0" mark.
std::vector<std::uint8_t> ExifOf(const jpeg_decompress_struct& info) {
  static constexpr std::uint8_t kExifMark[] = {'E', 'x', 'i', 'f', 0, 0};
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1 || marker->data_length < sizeof kExifMark) continue;
    if (!std::equal(std::begin(kExifMark), std::end(kExifMark), marker->data)) continue;
    return {marker->data + sizeof kExifMark, marker->data + marker->data_length};
  }
  return {};
}

int OrientationOf(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    const int orientation = ExifOrientationOfApp1({marker->data, marker->data_length});
    if (orientation != kUprightOrientation) return orientation;
  }
  return kUprightOrientation;
}

// The profile spread over the APP2 segments, put together by the library.
std::vector<std::uint8_t> ProfileOf(jpeg_decompress_struct& info) {
  JOCTET* profile = nullptr;
  unsigned length = 0;
  if (!jpeg_read_icc_profile(&info, &profile, &length)) return {};
  std::vector<std::uint8_t> bytes(profile, profile + length);
  std::free(profile);
  return bytes;
}

// The largest of the library's own halvings (1/2, 1/4, 1/8) that still
// leaves at least the target size, which the receiver then reaches.
unsigned ScaleDenominator(const jpeg_decompress_struct& info, PictureExtent target) {
  for (unsigned denominator = 8; denominator > 1; denominator /= 2) {
    const auto width = (info.image_width + denominator - 1) / denominator;
    const auto height = (info.image_height + denominator - 1) / denominator;
    if (width >= unsigned(target.width) && height >= unsigned(target.height)) return denominator;
  }
  return 1;
}

void TrapErrors(JpegJob& job) {
  job.info.err = jpeg_std_error(&job.trap.manager);
  job.trap.manager.error_exit = LeaveWithReason;
  job.trap.manager.emit_message = OnMessage;
}

// False with job.refusal set when the picture cannot be shown. No local
// object may need destruction here or in RunRows: the library may longjmp
// back at any call.
bool ReadHeader(JpegJob& job, std::span<const std::uint8_t> file) {
  if (setjmp(job.trap.jump)) {
    job.refusal = job.trap.reason;
    return false;
  }
  jpeg_create_decompress(&job.info);
  job.info.mem->max_memory_to_use = kMaxLibraryMemory;
  jpeg_mem_src(&job.info, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_save_markers(&job.info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_save_markers(&job.info, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&job.info, TRUE);
  job.refusal = PictureSizeRefusal(job.info.image_width, job.info.image_height);
  if (!job.refusal.empty()) return false;
  if (job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK) {
    job.refusal = kCmykRefusal;
    return false;
  }
  job.header.stored = {int(job.info.image_width), int(job.info.image_height)};
  job.header.orientation = OrientationOf(job.info);
  job.header.grey = job.info.jpeg_color_space == JCS_GRAYSCALE;
  job.header.iccProfile = ProfileOf(job.info);
  job.header.exif = ExifOf(job.info);
  return true;
}

bool RunRows(JpegJob& job, PictureExtent wanted, RowReceiver& receiver) {
  if (setjmp(job.trap.jump)) {
    job.refusal = job.trap.reason;
    return false;
  }
  job.info.out_color_space = JCS_EXT_BGR;
  job.info.scale_num = 1;
  job.info.scale_denom = ScaleDenominator(job.info, wanted);
  jpeg_start_decompress(&job.info);
  receiver.Begin({int(job.info.output_width), int(job.info.output_height)});
  job.row.resize(std::size_t{job.info.output_width} * 3);
  while (job.info.output_scanline < job.info.output_height) {
    JSAMPROW rows[] = {job.row.data()};
    if (jpeg_read_scanlines(&job.info, rows, 1) != 1) {
      job.refusal = "the picture data ended early";
      return false;
    }
    receiver.AddRow(job.row.data());
  }
  jpeg_finish_decompress(&job.info);
  return true;
}

bool Decode(JpegJob& job, std::span<const std::uint8_t> file, RowReceiver& receiver) {
  if (!ReadHeader(job, file)) return false;
  Result<PictureExtent> wanted = receiver.Start(job.header);
  if (!wanted) {
    job.refusal = wanted.error();
    return false;
  }
  return RunRows(job, wanted.value(), receiver);
}

}  // namespace

Result<PictureHeader> DecodeJpegRows(std::span<const std::uint8_t> file, RowReceiver& receiver) {
  JpegJob job;
  TrapErrors(job);
  const bool decoded = Decode(job, file, receiver);
  jpeg_destroy_decompress(&job.info);
  if (!decoded) return Result<PictureHeader>::Fail(job.refusal);
  return Result<PictureHeader>::Ok(std::move(job.header));
}

}  // namespace korvel
