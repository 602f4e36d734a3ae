// Keep files and save-as files: 54 bytes of headers, then the pixels.
#include "image/bmp_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "platform/file_errors.h"
#include "platform/file_writer.h"

namespace korvel {
namespace {

// Writes the low 16 bits of v, low byte first, as BMP fields are little-endian.
void PutU16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Writes v in four bytes, lowest first.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
  }
}

// A keep file shorter than a canvas picture.
std::string ShortKeepFileReason(long long size, Language language) {
  const std::string bytes = std::to_string(size);
  if (language == Language::English) {
    return "the file holds only " + bytes + " bytes, less than a whole canvas picture";
  }
  return "ファイルが短すぎます(" + bytes + " バイト、画像一枚分に足りません)";
}

}  // namespace

// The 14-byte file header and the 40-byte info header together make the 54 bytes of
// kBmpHeadersSize.
std::vector<std::uint8_t> BmpHeaders(int width, int height, int reserved1) {
  // Rows are padded to 4 bytes; the program's own pictures need none.
  const std::uint32_t rowBytes = (3u * static_cast<std::uint32_t>(width) + 3u) & ~3u;
  // A 5-pixel row of 15 bytes rounds up to 16, so a 5 x 2 picture has an image size of 32.
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(height);
  std::vector<std::uint8_t> out;
  out.reserve(kBmpHeadersSize);
  out.push_back('B');                               // type
  out.push_back('M');                               //
  PutU32(out, kBmpHeadersSize + imageSize);         // file size
  PutU16(out, reserved1);                           // reserved 1: the view scale of keep files
  PutU16(out, 0);                                   // reserved 2
  PutU32(out, kBmpHeadersSize);                     // offset of pixel data
  PutU32(out, 40);                                  // info header size
  PutU32(out, static_cast<std::uint32_t>(width));   // width
  PutU32(out, static_cast<std::uint32_t>(height));  // height, positive: bottom-up
  PutU16(out, 1);                                   // planes
  PutU16(out, 24);                                  // bits per pixel
  PutU32(out, 0);                                   // compression: none
  PutU32(out, imageSize);                           // image size
  // These 16 bytes follow the 24 written from the info header size through the image size,
  // completing the 40-byte info header.
  for (int i = 0; i < 4; ++i) PutU32(out, 0);       // resolutions, colours used, important
  return out;
}

std::string AbsolutePathOf(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload makes a failure yield the path as given instead of throwing.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path.string() : absolute.string();
}

std::vector<std::uint8_t> EncodeKeepFile(KeepSource source, ConstCanvasBytes canvas,
                                         const ImagePlanes& planes, int viewScale) {
  // The headers carry the view scale. Resizing then zero-extends the vector by the canvas's pixel
  // bytes, which one of the two branches below fills.
  std::vector<std::uint8_t> file = BmpHeaders(kCanvasWidth, kCanvasHeight, viewScale);
  file.resize(kBmpHeadersSize + kCanvasBytes);
  std::span<std::uint8_t> pixels(file.data() + kBmpHeadersSize, kCanvasBytes);
  if (source == KeepSource::CanvasBytes) {
    std::copy_n(canvas.begin(), kCanvasBytes, pixels.begin());
  } else {
    StoreWorkToBitmap(planes, pixels, kCanvasWidth, kCanvasHeight);
  }
  return file;
}

Result<void> WriteKeepFile(const std::filesystem::path& file, KeepSource source,
                           ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale,
                           Language language) {
  // The bytes are encoded whole first, then handed to WriteFileAtomically.
  Result<void> written = WriteFileAtomically(
      file, EncodeKeepFile(source, canvas, planes, viewScale), language, Durability::SessionFile);
  // Canvas bytes are kept at the start of a paint, when they hold the
  // picture as opened.
  const PlaneHistories& histories = planes.histories;
  // The history is recorded only after a successful write, so a failed write leaves the file's
  // recorded history unchanged.
  if (written) {
    histories.RememberKeep(file,
                           source == KeepSource::CanvasBytes ? histories.opened : histories.work);
  }
  return written;
}

Result<void> ReadKeepFileIntoWork(const std::filesystem::path& file, ImagePlanes& planes,
                                  Language language) {
  std::vector<std::uint8_t> bytes(kBmpHeadersSize + kCanvasBytes);
  // errno is cleared before opening so the reason reported comes from this open. If the stream
  // failed without setting errno, the file is reported as missing (ENOENT).
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result<void>::Fail(DescribeSystemError(errno != 0 ? errno : ENOENT, language));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than headers plus canvas fails before anything is loaded, reporting the count
  // actually read. Bytes past that length are never read.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    return Result<void>::Fail(ShortKeepFileReason(in.gcount(), language));
  }
  LoadWorkFromBitmap(planes, ConstCanvasBytes(bytes.data() + kBmpHeadersSize, kCanvasBytes),
                     kCanvasWidth, kCanvasHeight);
  // The work planes take the history that was remembered when this file was kept.
  planes.histories.work = planes.histories.OfKeep(file);
  return Result<void>::Ok();
}

SaveRegion SaveAsRegion(int viewScale, int lastPictureWidth, int lastPictureHeight) {
  // By default the region covers every column and the stored rows from 32 to the canvas height.
  SaveRegion r{0, kCanvasWidth, 32, kCanvasHeight};
  if (viewScale == 1) {
    r.x1 = lastPictureWidth;
    // At view scale 1 the region takes the last picture's width. Its rows are the last picture's
    // height, capped at 640, counted back from the last stored row: a 480-row picture gives y0 =
    // kCanvasHeight - 480.
    r.y0 = lastPictureHeight < 640 ? kCanvasHeight - lastPictureHeight : kCanvasHeight - 640;
  }
  // An empty or negative width, as from a last width of 0, falls back to every column; an empty
  // row range likewise falls back to every row.
  if (r.x1 - r.x0 <= 0) r = {0, kCanvasWidth, r.y0, r.y1};
  if (r.y1 - r.y0 <= 0) r = {r.x0, r.x1, 0, kCanvasHeight};
  return r;
}

std::vector<std::uint8_t> EncodeSaveAs(const ImagePlanes& planes, const SaveRegion& region) {
  const int width = region.x1 - region.x0;
  const int height = region.y1 - region.y0;
  std::vector<std::uint8_t> file = BmpHeaders(width, height, 0);
  file.reserve(file.size() + static_cast<std::size_t>(width) * height * 3);
  for (int row = region.y0; row < region.y1; ++row) {
    for (int col = region.x0; col < region.x1; ++col) {
      // The planes are canvas-wide, so the index strides by kCanvasWidth whatever the region's
      // width.
      const std::size_t index = static_cast<std::size_t>(row) * kCanvasWidth + col;
      // Each pixel is written blue, green, red, taking the low byte of each plane value, so 256
      // becomes 0 and -1 becomes 255.
      file.push_back(static_cast<std::uint8_t>(planes.work.blue[index] & 0xff));
      file.push_back(static_cast<std::uint8_t>(planes.work.green[index] & 0xff));
      file.push_back(static_cast<std::uint8_t>(planes.work.red[index] & 0xff));
    }
  }
  return file;
}

}  // namespace korvel
