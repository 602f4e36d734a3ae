// The full-size export from a file: read, then decoded as it is written in
// bands, or decoded whole first where it must be.
#include "app/photo_export.h"

#include <optional>
#include <string>
#include <vector>

#include "app/band_export.h"
#include "app/export_stages.h"
#include "app/recipe_steps.h"
#include "platform/picture_formats.h"
#include "platform/whole_file.h"

namespace korvel {

namespace {

// For example path "a.jpg" and reason "bad header" give "picture file 'a.jpg': bad header".
std::string PictureRefusal(const std::string& path, const std::string& reason) {
  return "picture file '" + path + "': " + reason;
}

// The picture decoded whole first, for a step that needs it whole, a turn
// that needs every row before the first upright one, or a BMP.
std::optional<ExportFault> ExportWhole(const PictureFileExport& job,
                                       const std::filesystem::path& output,
                                       const ExportSettings& settings) {
  // Decodes from the bytes the caller already read, so the file is not read a second time.
  Result<FullSizePicture> picture = DecodeFullSizePicture(job.file);
  // inPicture is true because the picture itself failed, and the reason already names its file.
  if (!picture) return ExportFault{true, PictureRefusal(job.path, picture.error())};
  // A pool is made only when the job brings none; `own` lives until the return, so the reference
  // taken below stays valid through the whole staged write.
  std::optional<WorkerPool> own;
  if (job.workers == nullptr)
    own.emplace(settings.threads > 0 ? settings.threads : HardwareCores());
  WorkerPool& workers = job.workers != nullptr ? *job.workers : *own;
  const Result<void> written = WriteStagedExport(
      {picture.value(), job.steps, workers, job.progress, job.language}, output, settings);
  // An output fault: the reason does not name the file, and ExportPhotoFile adds the output path
  // in front.
  if (!written) return ExportFault{false, written.error()};
  return std::nullopt;
}

}  // namespace

// A read failure is passed on with ReadWholeFile's own message; only a decode failure gets the
// picture-file prefix. `bytes` owns the data the span points into while decoding runs.
Result<FullSizePicture> DecodeFullSizeFile(const std::filesystem::path& input) {
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(input.string(), "picture file", bytes);
  if (!file) return Result<FullSizePicture>::Fail(file.error());
  Result<FullSizePicture> picture = DecodeFullSizePicture(file.value());
  if (!picture)
    return Result<FullSizePicture>::Fail(PictureRefusal(input.string(), picture.error()));
  return picture;
}

std::optional<ExportFault> ExportPictureFile(const PictureFileExport& job,
                                             const std::filesystem::path& output,
                                             const ExportSettings& settings) {
  const PictureFormat format = SniffPictureFormat(job.file);
  // A BMP is always decoded whole, before its header is even looked at.
  if (format == PictureFormat::kBmp) return ExportWhole(job, output, settings);
  const Result<PictureHeader> header = ReadPhotoHeader(format, job.file);
  // An unreadable header is not reported here: the whole decode meets the same bytes and reports
  // the refusal itself.
  if (!header || !CanStream(header.value(), job.steps, settings)) {
    return ExportWhole(job, output, settings);
  }
  // Filled by the streamed writer when decoding fails part-way through the bands.
  std::string decodeFailure;
  const Result<void> written =
      WriteStreamedExport({format, job.file, header.value(), job.steps, job.progress, job.language},
                          output, settings, decodeFailure);
  // Checked before `written`, so a picture that stops decoding is reported as a picture fault even
  // though the write then also failed.
  if (!decodeFailure.empty()) return ExportFault{true, PictureRefusal(job.path, decodeFailure)};
  if (!written) return ExportFault{false, written.error()};
  return std::nullopt;
}

// The recipe is bound before the file is read, so a bad recipe is refused without touching the
// picture; `bytes` must outlive ExportPictureFile because the job's span points into it.
Result<void> ExportPhotoFile(const std::filesystem::path& input, const Recipe& recipe,
                             const std::filesystem::path& output, const ExportSettings& settings) {
  const Result<std::vector<BoundStep>> steps = BindRecipe(recipe);
  if (!steps) return Result<void>::Fail("recipe: " + steps.error());
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(input.string(), "picture file", bytes);
  if (!file) return Result<void>::Fail(file.error());
  const std::optional<ExportFault> fault =
      ExportPictureFile({input.string(), file.value(), steps.value()}, output, settings);
  if (!fault) return Result<void>::Ok();
  if (fault->inPicture) return Result<void>::Fail(fault->reason);
  // For example output "out.jpg" and reason "disk full" give "'out.jpg': disk full".
  return Result<void>::Fail("'" + output.string() + "': " + fault->reason);
}

}  // namespace korvel
