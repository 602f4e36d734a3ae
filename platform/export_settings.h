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
  // The cores one export may use, 0 for all of them. A batch that runs one
  // export per core gives each one, so that they do not crowd each other.
  int threads = 0;
};

}  // namespace korvel
