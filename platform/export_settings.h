// How a picture leaves the program: its file type and, for JPEG, its quality.
#pragma once

namespace korvel {

enum class ExportType { Bmp, Png, Jpeg };

inline constexpr int kDefaultExportQuality = 92;

struct ExportSettings {
  ExportType type = ExportType::Jpeg;
  int quality = kDefaultExportQuality;  // JPEG only, 1..100
  // Also writes the look as NAME.korvel beside the picture.
  bool recipeBeside = false;
};

}  // namespace korvel
