// The full-size export from a file: read, decoded once, written in bands.
#include "app/photo_export.h"

#include <vector>

#include "app/band_export.h"
#include "app/export_stages.h"
#include "app/recipe_steps.h"
#include "platform/picture_formats.h"
#include "platform/whole_file.h"

namespace korvel {

Result<FullSizePicture> DecodeFullSizeFile(const std::filesystem::path& input) {
  std::vector<std::uint8_t> bytes;
  const Result<std::span<const std::uint8_t>> file =
      ReadWholeFile(input.string(), "picture file", bytes);
  if (!file) return Result<FullSizePicture>::Fail(file.error());
  Result<FullSizePicture> picture = DecodeFullSizePicture(file.value());
  if (!picture) {
    return Result<FullSizePicture>::Fail("picture file '" + input.string() +
                                         "': " + picture.error());
  }
  return picture;
}

Result<void> ExportPhotoFile(const std::filesystem::path& input, const Recipe& recipe,
                             const std::filesystem::path& output, const ExportSettings& settings) {
  const Result<std::vector<BoundStep>> steps = BindRecipe(recipe);
  if (!steps) return Result<void>::Fail("recipe: " + steps.error());
  Result<FullSizePicture> picture = DecodeFullSizeFile(input);
  if (!picture) return Result<void>::Fail(picture.error());
  WorkerPool workers(settings.threads > 0 ? settings.threads : HardwareCores());
  const Result<void> written =
      WriteStagedExport({picture.value(), steps.value(), workers, {}}, output, settings);
  if (!written) return Result<void>::Fail("'" + output.string() + "': " + written.error());
  return Result<void>::Ok();
}

}  // namespace korvel
