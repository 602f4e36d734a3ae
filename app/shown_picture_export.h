// The full-size save of the picture on show: its history replayed over
// every pixel of the file it was opened from.
#pragma once

#include <optional>

#include "image/planes.h"
#include "platform/picture_fit.h"
#include "platform/worker_pool.h"
#include "ui/full_size_export.h"
#include "ui/shared_state.h"

namespace korvel {

class ShownPictureExporter final : public FullSizeExporter {
 public:
  ShownPictureExporter(const SharedState& shared, const ImagePlanes& planes, WorkerPool& workers)
      : shared_(shared), planes_(planes), workers_(workers) {}

  FullSizeOffer Offer() const override;
  Result<void> Export(const std::filesystem::path& path, const ExportSettings& settings,
                      const ExportProgress& progress) override;

 private:
  // How a reason names the original: the dialog's one line has room for its
  // file name only; a message after a failed save gives the whole path.
  enum class Naming { WholePath, FileName };
  // The history on show, checked: the reason it cannot be replayed, in the
  // session's language, when it cannot.
  Result<History> ReplayableHistory(Naming naming = Naming::WholePath) const;
  Result<PictureExtent> OriginalSize(const FileIdentity& origin) const;

  const SharedState& shared_;
  const ImagePlanes& planes_;
  WorkerPool& workers_;
  // The original's size, read from its header once per file.
  mutable std::optional<std::pair<FileIdentity, PictureExtent>> size_;
};

}  // namespace korvel
