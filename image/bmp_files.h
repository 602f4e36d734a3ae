// Writing and reading the 24-bit BMP files the program makes: keep slots
// and saved results.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "image/planes.h"
#include "platform/language.h"
#include "platform/result.h"
#include "platform/window_host.h"

namespace korvel {

using Done = std::monostate;

inline constexpr std::string_view kWriteFailedText = "ピクセルデータの書き込みに失敗しました";
inline constexpr std::string_view kWriteFailedCaption = "PutBmp";
inline constexpr std::string_view kReadFailedText = "ピクセルデータの読み込みに失敗しました";
inline constexpr std::string_view kReadFailedCaption = "pool Get Bmp 関数";

constexpr int kBmpHeadersSize = 54;

// File header and 40-byte info header of an uncompressed bottom-up 24-bit
// picture whose width is a multiple of 4 (so rows need no padding).
std::vector<std::uint8_t> BmpHeaders(int width, int height, int reserved1);

// Replaces the file at path only once every byte is written: the bytes go
// to a temporary file in the same folder, which is then renamed over it.
// A failure leaves the old file (or no file) and no temporary file behind,
// and its message is the reason in the given language. Through a symbolic
// link the file it names is replaced; a replaced file keeps its permission
// bits; a file whose bits allow no writing is refused and left untouched.
Result<Done> WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes,
                                Language language = Language::English);

// The path as the user would find it: absolute where it can be made so.
std::string AbsolutePathOf(const std::string& path);

enum class KeepSource { CanvasBytes = 1, WorkPlanes = 2 };

// Writes the whole canvas as a keep file; ViewScale goes into reserved field 1.
// A failure shows the write-failure message and the program goes on. Gives
// the absolute path written.
Result<std::string> WriteKeepFile(WindowHost& host, Language language, const std::string& fileName,
                                  KeepSource source, ConstCanvasBytes canvas,
                                  const ImagePlanes& planes, int viewScale);

// Reads the pixels of a keep file into WorkPlanes. The headers are not
// checked: any file long enough is read as a canvas image. A missing or
// short file shows the read-failure message and changes nothing.
bool ReadKeepFileIntoWork(WindowHost& host, Language language, const std::string& fileName,
                          ImagePlanes& planes);

// The region of the canvas that a save-as writes, in columns [x0, x1) and
// stored rows [y0, y1).
struct SaveRegion {
  int x0 = 0;
  int x1 = 0;
  int y0 = 0;
  int y1 = 0;
};
SaveRegion SaveAsRegion(int viewScale, int lastPictureWidth, int lastPictureHeight);
std::vector<std::uint8_t> EncodeSaveAs(const ImagePlanes& planes, const SaveRegion& region);

// The save-as dialog and, on OK, the file of the shown picture's region.
void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes);

}  // namespace korvel
