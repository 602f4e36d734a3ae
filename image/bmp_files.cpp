// Keep files and save-as files: 54 bytes of headers, then the pixels.
#include "image/bmp_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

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

void ShowWriteFailure(WindowHost& host) {
  host.ShowMessageBox(kWriteFailedCaption, kWriteFailedText, MessageBoxStyle::Ok, false);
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

Result<Done> WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target(path);
  const std::string temporary = TemporaryNameBeside(target);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return Result<Done>::Fail("cannot create " + temporary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return Result<Done>::Fail("cannot write " + temporary);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return Result<Done>::Fail("cannot replace " + path + ": " + error.message());
  }
  return Result<Done>::Ok({});
}

void WriteKeepFile(WindowHost& host, const std::string& fileName, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale) {
  std::vector<std::uint8_t> file = BmpHeaders(kCanvasWidth, kCanvasHeight, viewScale);
  file.resize(kBmpHeadersSize + kCanvasBytes);
  std::span<std::uint8_t> pixels(file.data() + kBmpHeadersSize, kCanvasBytes);
  if (source == KeepSource::CanvasBytes) {
    std::copy_n(canvas.begin(), kCanvasBytes, pixels.begin());
  } else {
    StoreWorkToBitmap(planes, pixels, kCanvasWidth, kCanvasHeight);
  }
  if (!WriteFileReplacing(fileName, file)) ShowWriteFailure(host);
}

bool ReadKeepFileIntoWork(WindowHost& host, const std::string& fileName, ImagePlanes& planes) {
  std::vector<std::uint8_t> file(kBmpHeadersSize + kCanvasBytes);
  std::ifstream in(fileName, std::ios::binary);
  if (in) in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!in || in.gcount() != static_cast<std::streamsize>(file.size())) {
    host.ShowMessageBox(kReadFailedCaption, kReadFailedText, MessageBoxStyle::Ok, false);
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
  const std::optional<ChosenFile> chosen = host.ShowSaveDialog(request);
  if (!chosen) return;
  const SaveRegion region = SaveAsRegion(viewScale, lastPictureWidth, lastPictureHeight);
  if (!WriteFileReplacing(chosen->path, EncodeSaveAs(planes, region))) ShowWriteFailure(host);
}

}  // namespace korvel
