// Writing and reading the 24-bit BMP files the program makes: keep slots
// and saved results.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "image/planes.h"
#include "platform/language.h"
#include "platform/result.h"

namespace korvel {

inline constexpr std::string_view kWriteFailedText = "ピクセルデータの書き込みに失敗しました";
inline constexpr std::string_view kWriteFailedCaption = "PutBmp";
inline constexpr std::string_view kReadFailedText = "ピクセルデータの読み込みに失敗しました";
inline constexpr std::string_view kReadFailedCaption = "pool Get Bmp 関数";

constexpr int kBmpHeadersSize = 54;

// File header and 40-byte info header of an uncompressed bottom-up 24-bit
// picture, rows padded to 4 bytes (none for a width that is a multiple of 4),
// smaller than 4 GB.
std::vector<std::uint8_t> BmpHeaders(int width, int height, int reserved1);

// The path as the user would find it: absolute where it can be made so.
std::string AbsolutePathOf(const std::filesystem::path& path);

enum class KeepSource { CanvasBytes = 1, WorkPlanes = 2 };

// The whole canvas as a keep file; ViewScale goes into reserved field 1.
std::vector<std::uint8_t> EncodeKeepFile(KeepSource source, ConstCanvasBytes canvas,
                                         const ImagePlanes& planes, int viewScale);
// Writes the keep file whole or not at all; the failure says why in the
// given language.
Result<void> WriteKeepFile(const std::filesystem::path& file, KeepSource source,
                           ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale,
                           Language language);

// Reads the pixels of a keep file into WorkPlanes. The headers are not
// checked: any file long enough is read as a canvas image. A missing or
// short file fails with its reason and changes nothing.
Result<void> ReadKeepFileIntoWork(const std::filesystem::path& file, ImagePlanes& planes,
                                  Language language);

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

}  // namespace korvel
