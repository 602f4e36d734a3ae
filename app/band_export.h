// The full-size export's own work: a picture's steps run over bands of rows
// and each band handed to the encoder as it is made, so that no whole
// picture of int32 planes is ever held. The rows come from a picture decoded
// whole, or, where they can, straight from the decoder as it goes.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "app/recipe_steps.h"
#include "image/plane_view.h"
#include "platform/export_settings.h"
#include "platform/language.h"
#include "platform/picture_formats.h"
#include "platform/result.h"
#include "platform/worker_pool.h"
#include "ui/full_size_export.h"

namespace korvel {

// Rows of a band taken together: large enough that a band's share of work
// for each core outweighs handing it out.
constexpr int kExportBandRows = 64;

// `rows` of packed 8-bit pixels, blue, green, red, as bgrRow(y) gives them
// top first, with the steps run over them by way of `planes` (at least that
// many rows of that width), written to `out` packed: red, green, blue when
// `rgb`, else blue, green, red. `out` may hold the rows given: each is taken
// before any is written.
void StepRows(std::span<const BoundStep> steps, PictureExtent rows,
              const std::function<const std::uint8_t*(int y)>& bgrRow, std::uint8_t* out, bool rgb,
              OwnedPlanes& planes);

// The upright picture's rows [first, first + count), top first, with the
// steps run over them, as packed 8-bit pixels: red, green, blue when `rgb`,
// else blue, green, red.
void MakeBand(const Dib& upright, std::span<const BoundStep> steps, int first, int count,
              std::span<std::uint8_t> out, bool rgb, WorkerPool& workers);

// The picture file at `input` whole, upright and in sRGB, read once; the
// refusal names the file and the reason.
Result<FullSizePicture> DecodeFullSizeFile(const std::filesystem::path& input);

struct BandedExport {
  const FullSizePicture& picture;
  std::span<const BoundStep> steps;
  WorkerPool& workers;
  ExportProgress progress;  // may be empty
  Language language = Language::English;
};

// Writes the picture with its steps to `output` whole or not at all, with
// the original's Exif (upright, no thumbnail) where the type carries it.
Result<void> WriteBandedExport(const BandedExport& job, const std::filesystem::path& output,
                               const ExportSettings& settings);

// Whether the picture with this header can be written as it is decoded:
// its rows come upright in the order they are stored, no step needs the
// whole picture, and the file type is written top row first (a BMP is
// stored bottom up).
bool CanStream(const PictureHeader& header, std::span<const BoundStep> steps,
               const ExportSettings& settings);

struct StreamedExport {
  PictureFormat format;
  std::span<const std::uint8_t> file;  // the photograph's bytes
  const PictureHeader& header;         // as read from them first
  std::span<const BoundStep> steps;
  ExportProgress progress;  // may be empty
  Language language = Language::English;
};

// As WriteBandedExport, with the picture decoded while it is written: only
// for what CanStream accepts. When the picture's decoding fails, nothing is
// written and `decodeFailure` says why.
Result<void> WriteStreamedExport(const StreamedExport& job, const std::filesystem::path& output,
                                 const ExportSettings& settings, std::string& decodeFailure);

}  // namespace korvel
