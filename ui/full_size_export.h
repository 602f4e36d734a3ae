// The full-size save as the save-as dialog sees it. The dialog lives below the
// pages and cannot run their transforms, so the application hands it this.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/export_settings.h"
#include "platform/result.h"

namespace korvel {

// What "full size" would write for the picture on show now.
struct FullSizeOffer {
  bool available = false;
  int width = 0;  // the original's size, when available
  int height = 0;
  // Why the full size cannot be written, in the session's language, when it
  // cannot: the canvas-size picture is then the one offered.
  std::string reason;
};

// Called between bands of rows on the saving thread, so that the window can
// show how far the save has come.
using ExportProgress = std::function<void(int done, int total)>;

class FullSizeExporter {
 public:
  virtual ~FullSizeExporter() = default;
  virtual FullSizeOffer Offer() const = 0;
  // Writes the picture on show at full size, whole or not at all; the message
  // names the file and the reason when nothing was written.
  virtual Result<void> Export(const std::filesystem::path& path, const ExportSettings& settings,
                              const ExportProgress& progress) = 0;
};

}  // namespace korvel
