// PNG (through libpng, compressed) and PPM encoding of the surface, written
// atomically.
#include "platform/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <functional>
#include <string>

#include "platform/file_writer.h"

namespace korvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Ok only when both sides are positive and the vector holds exactly width times height pixels, the
// product taken in size_t. For example, a 4 x 3 surface needs 12 pixels, and 11 or 13 fail with a
// message naming both counts. EncodePng and WritePpm call this before reading any pixel, so their
// loops stay inside the vector.
Result<void> CheckSurface(const Surface& surface) {
  if (surface.width <= 0 || surface.height <= 0) {
    return Result<void>::Fail("cannot write an image of an empty surface");
  }
  if (surface.pixels.size() != static_cast<std::size_t>(surface.width) * surface.height) {
    return Result<void>::Fail("surface holds " + std::to_string(surface.pixels.size()) +
                              " pixels, not " + std::to_string(surface.width) + " x " +
                              std::to_string(surface.height));
  }
  return Result<void>::Ok();
}

// Appends three bytes in red, green, blue order, which PNG RGB rows and PPM P6 samples both use.
// The channels come from RedOf, GreenOf and BlueOf, not from the ColorRef's byte layout.
void PutRgb(Bytes& out, ColorRef color) {
  out.push_back(static_cast<std::uint8_t>(RedOf(color)));
  out.push_back(static_cast<std::uint8_t>(GreenOf(color)));
  out.push_back(static_cast<std::uint8_t>(BlueOf(color)));
}

// libpng leaves on errors by longjmp, so everything with a destructor lives
// here, outside the function that sets the jump.
struct PngWriteJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::jmp_buf jump;
  std::string failure;
  // AppendToJob adds every byte libpng writes here. Encode moves the bytes out only when
  // RunEncoder returned true.
  Bytes out;
  // Cleared and refilled for each row. Encode reserves one row's bytes up front, so the refills
  // need not reallocate.
  Bytes row;
};

// Finds the job through the error pointer given to png_create_write_struct, keeps the reason and
// jumps back to the setjmp in RunEncoder, which then returns false.
[[noreturn]] void LeaveWithReason(png_structp png, png_const_charp reason) {
  auto* job = static_cast<PngWriteJob*>(png_get_error_ptr(png));
  job->failure = reason;
  std::longjmp(job->jump, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Nothing is written anywhere but the vector, so there is nothing to flush.
void AppendToJob(png_structp png, png_bytep data, png_size_t length) {
  auto* job = static_cast<PngWriteJob*>(png_get_io_ptr(png));
  job->out.insert(job->out.end(), data, data + length);
}

void FlushNothing(png_structp) {}

// What the encoder writes: the size, the PNG colour type and each row's bytes.
struct PngPicture {
  int width = 0;
  int height = 0;
  int colourType = PNG_COLOR_TYPE_RGB;
  // Must append one row's bytes for colourType: width times 3 for RGB, width times 4 for RGBA.
  // png_write_row reads that many bytes from row.data().
  std::function<void(int y, Bytes& row)> fillRow;
};

// No local object may need destruction here: libpng may longjmp back at any call.
bool RunEncoder(PngWriteJob& job, const PngPicture& picture) {
  // setjmp returns nonzero when LeaveWithReason jumps back, so a libpng error ends here with
  // job.failure already set.
  if (setjmp(job.jump)) return false;
  job.info = png_create_info_struct(job.png);
  if (job.info == nullptr) png_error(job.png, "out of memory");
  png_set_write_fn(job.png, &job, AppendToJob, FlushNothing);
  // Screenshots and icons are written seldom and kept: the smallest file is
  // worth the extra time.
  png_set_compression_level(job.png, Z_BEST_COMPRESSION);
  png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, picture.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(job.png, job.info);
  for (int y = 0; y < picture.height; ++y) {
    job.row.clear();
    picture.fillRow(y, job.row);
    png_write_row(job.png, job.row.data());
  }
  png_write_end(job.png, job.info);
  return true;
}

// bytesPerPixel only sizes the row reservation. The write struct is destroyed whether or not
// encoding succeeded, and the info struct only when it was created.
Result<Bytes> Encode(const PngPicture& picture, std::size_t bytesPerPixel) {
  PngWriteJob job;
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, LeaveWithReason, IgnoreWarning);
  if (job.png == nullptr) return Result<Bytes>::Fail("cannot start a PNG encoding: out of memory");
  job.row.reserve(static_cast<std::size_t>(picture.width) * bytesPerPixel);
  const bool encoded = RunEncoder(job, picture);
  png_destroy_write_struct(&job.png, job.info != nullptr ? &job.info : nullptr);
  if (!encoded) return Result<Bytes>::Fail("cannot encode the PNG image: " + job.failure);
  return Result<Bytes>::Ok(std::move(job.out));
}

Result<void> WriteImageFile(const std::string& path, const Bytes& bytes) {
  const Result<void> written = WriteFileAtomically(path, bytes);
  if (!written) return Result<void>::Fail("cannot write " + path + ": " + written.error());
  return written;
}

}  // namespace

// zlib's crc32 seeded with 0 starts a fresh CRC-32, so an empty span gives 0.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Adler-32 starts at 1, so an empty span gives 1.
std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(adler32(1, bytes.data(), static_cast<uInt>(bytes.size())));
}

Result<std::vector<std::uint8_t>> EncodePng(const Surface& surface) {
  const auto valid = CheckSurface(surface);
  if (!valid) return Result<Bytes>::Fail(valid.error());
  // The lambda holds the surface by reference. That is sound because Encode calls it only within
  // this call.
  const PngPicture picture{surface.width, surface.height, PNG_COLOR_TYPE_RGB,
                           [&surface](int y, Bytes& row) {
                             for (int x = 0; x < surface.width; ++x) PutRgb(row, surface.At(x, y));
                           }};
  return Encode(picture, 3);
}

Result<std::vector<std::uint8_t>> EncodePng(const RgbaImage& image) {
  // A 2 x 2 image, for example, needs exactly 16 bytes. This check keeps the row copy below inside
  // the buffer.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return Result<Bytes>::Fail("cannot write an image whose pixels do not match its size");
  }
  const PngPicture picture{image.width, image.height, PNG_COLOR_TYPE_RGB_ALPHA,
                           [&image](int y, Bytes& row) {
                             // Copies one whole row, starting at its first pixel: a 16-pixel row
                             // gives 64 bytes.
                             const std::uint8_t* first = image.At(0, y);
                             row.assign(first, first + static_cast<std::size_t>(image.width) * 4);
                           }};
  return Encode(picture, 4);
}

Result<void> WritePng(const Surface& surface, const std::string& path) {
  auto png = EncodePng(surface);
  if (!png) return Result<void>::Fail(png.error());
  return WriteImageFile(path, png.value());
}

Result<void> WritePng(const RgbaImage& image, const std::string& path) {
  auto png = EncodePng(image);
  if (!png) return Result<void>::Fail(png.error());
  return WriteImageFile(path, png.value());
}

Result<void> WritePpm(const Surface& surface, const std::string& path) {
  const auto valid = CheckSurface(surface);
  if (!valid) return valid;
  // A 640 x 480 surface, for example, gives "P6\n640 480\n255\n". The maximum of 255 means one
  // byte per sample.
  const std::string header =
      "P6\n" + std::to_string(surface.width) + " " + std::to_string(surface.height) + "\n255\n";
  Bytes ppm(header.begin(), header.end());
  // Reserves room for the header plus 3 bytes a pixel, so PutRgb's appends never reallocate.
  ppm.reserve(ppm.size() + surface.pixels.size() * 3);
  for (ColorRef color : surface.pixels) PutRgb(ppm, color);
  return WriteImageFile(path, ppm);
}

}  // namespace korvel
