// A recipe made in stages: a step that needs the whole picture (a wide
// neighbourhood, an area cut out) runs on the picture made so far, and only
// the per-pixel steps after the last such step are made in bands as the
// encoder takes them.
#pragma once

#include <filesystem>
#include <span>

#include "app/band_export.h"

namespace korvel {

bool HasWholePictureStep(std::span<const BoundStep> steps);

// The size of the picture the steps make from an original of the size given
// (an area cut out makes a smaller one).
PictureExtent SizeAfterSteps(std::span<const BoundStep> steps, PictureExtent original);

struct StagedExport {
  FullSizePicture& picture;  // replaced by the picture of the last whole step
  std::span<const BoundStep> steps;
  WorkerPool& workers;
  ExportProgress progress;  // may be empty; one count from start to end
  Language language = Language::English;
};

// Every step run, in order, and the result written to `output` whole or not
// at all.
Result<void> WriteStagedExport(const StagedExport& job, const std::filesystem::path& output,
                               const ExportSettings& settings);

}  // namespace korvel
