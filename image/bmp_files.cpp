// Keep files and save-as files: 54 bytes of headers, then the pixels.
#include "image/bmp_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "image/file_errors.h"

namespace korvel {
namespace {

void PutU16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
  }
}

std::string TemporaryNameBeside(const std::filesystem::path& target) {
  std::random_device seed;
  const unsigned tag = seed();
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08x.part", tag);
  return target.string() + suffix;
}

}  // namespace

std::vector<std::uint8_t> BmpHeaders(int width, int height, int reserved1) {
  const std::uint32_t imageSize = 3u * static_cast<std::uint32_t>(width) * height;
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
  for (int i = 0; i < 4; ++i) PutU32(out, 0);       // resolutions, colours used, important
  return out;
}

namespace {

namespace fs = std::filesystem;

Result<Done> SystemFailure(int code, Language language) {
  return Result<Done>::Fail(DescribeSystemError(code, language));
}

// Writes all bytes to a new file; false with errno set on any failure.
bool WriteNewFile(const std::string& name, std::span<const std::uint8_t> bytes,
                  std::optional<fs::perms> mode) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int saved = n < 0 ? errno : ENOSPC;
      ::close(fd);
      errno = saved;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (mode && ::fchmod(fd, static_cast<mode_t>(*mode)) != 0) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return false;
  }
  return ::close(fd) == 0;
}

}  // namespace

Result<Done> WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes,
                                Language language) {
  std::error_code error;
  fs::path target(path);
  // Through a link the file it names gets the new bytes; the link stays.
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    target = fs::weakly_canonical(target, error);
    if (error) return SystemFailure(error.value(), language);
  }
  std::optional<fs::perms> keptMode;
  const fs::file_status existing = fs::status(target, error);
  if (fs::exists(existing)) {
    const fs::perms mode = existing.permissions();
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((mode & kAnyWrite) == fs::perms::none) {
      return Result<Done>::Fail(ReadOnlyTargetReason(language));
    }
    keptMode = mode & fs::perms::mask;
  }
  const std::string temporary = TemporaryNameBeside(target);
  if (!WriteNewFile(temporary, bytes, keptMode)) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return SystemFailure(code, language);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return SystemFailure(code, language);
  }
  return Result<Done>::Ok({});
}

std::string AbsolutePathOf(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.string();
}

Result<std::string> WriteKeepFile(WindowHost& host, Language language, const std::string& fileName,
                                  KeepSource source, ConstCanvasBytes canvas,
                                  const ImagePlanes& planes, int viewScale) {
  std::vector<std::uint8_t> file = BmpHeaders(kCanvasWidth, kCanvasHeight, viewScale);
  file.resize(kBmpHeadersSize + kCanvasBytes);
  std::span<std::uint8_t> pixels(file.data() + kBmpHeadersSize, kCanvasBytes);
  if (source == KeepSource::CanvasBytes) {
    std::copy_n(canvas.begin(), kCanvasBytes, pixels.begin());
  } else {
    StoreWorkToBitmap(planes, pixels, kCanvasWidth, kCanvasHeight);
  }
  const std::string absolute = AbsolutePathOf(fileName);
  const Result<Done> written = WriteFileReplacing(fileName, file, language);
  if (!written) {
    ShowWriteFailure(host, language, absolute, written.error());
    return Result<std::string>::Fail(written.error());
  }
  return Result<std::string>::Ok(absolute);
}

bool ReadKeepFileIntoWork(WindowHost& host, Language language, const std::string& fileName,
                          ImagePlanes& planes) {
  std::vector<std::uint8_t> file(kBmpHeadersSize + kCanvasBytes);
  errno = 0;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    const int code = errno != 0 ? errno : ENOENT;
    ShowReadFailure(host, language, AbsolutePathOf(fileName), DescribeSystemError(code, language));
    return false;
  }
  in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (in.gcount() != static_cast<std::streamsize>(file.size())) {
    ShowReadFailure(host, language, AbsolutePathOf(fileName),
                    ShortKeepFileReason(in.gcount(), language));
    return false;
  }
  LoadWorkFromBitmap(planes, ConstCanvasBytes(file.data() + kBmpHeadersSize, kCanvasBytes),
                     kCanvasWidth, kCanvasHeight);
  return true;
}

SaveRegion SaveAsRegion(int viewScale, int lastPictureWidth, int lastPictureHeight) {
  SaveRegion r{0, kCanvasWidth, 32, kCanvasHeight};
  if (viewScale == 1) {
    r.x1 = lastPictureWidth;
    r.y0 = lastPictureHeight < 640 ? kCanvasHeight - lastPictureHeight : kCanvasHeight - 640;
  }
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
      const std::size_t index = static_cast<std::size_t>(row) * kCanvasWidth + col;
      file.push_back(static_cast<std::uint8_t>(planes.work.blue[index] & 0xff));
      file.push_back(static_cast<std::uint8_t>(planes.work.green[index] & 0xff));
      file.push_back(static_cast<std::uint8_t>(planes.work.red[index] & 0xff));
    }
  }
  return file;
}

void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes) {
  FileDialogRequest request;
  request.title = Pick(language, "名前をつけて保存する", "SAVE WITH A NAME");
  request.filters = {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}};
  request.defaultExtension = "bmp";
  request.confirmOverwrite = true;
  request.language = language;
  const std::optional<ChosenFile> chosen = host.ShowSaveDialog(request);
  if (!chosen) return;
  const SaveRegion region = SaveAsRegion(viewScale, lastPictureWidth, lastPictureHeight);
  const Result<Done> written =
      WriteFileReplacing(chosen->path, EncodeSaveAs(planes, region), language);
  if (!written) ShowWriteFailure(host, language, chosen->path, written.error());
}

}  // namespace korvel
