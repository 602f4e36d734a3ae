// Writing a photograph at full size with a look applied: the one path that the
// window's full-size save and the batch tool share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/recipe_steps.h"
#include "image/recipe.h"
#include "platform/export_settings.h"
#include "platform/language.h"
#include "platform/result.h"
#include "platform/worker_pool.h"
#include "ui/full_size_export.h"

namespace korvel {

// Every transform a recipe may name, with its parameters' ranges.
std::span<const TransformRule> KnownTransforms();

// Decodes the picture at `input` at full size (upright, in sRGB, as the window
// opens it), runs the recipe's steps over every pixel and writes the result to
// `output` whole or not at all, with the original's metadata. Nothing is
// written when the picture does not open or a step cannot run at its size;
// the message then names the file and the reason.
Result<void> ExportPhotoFile(const std::filesystem::path& input, const Recipe& recipe,
                             const std::filesystem::path& output, const ExportSettings& settings);

// A picture file already read, to be written with its steps.
struct PictureFileExport {
  const std::string& path;  // as messages name the file
  std::span<const std::uint8_t> file;
  std::span<const BoundStep> steps;
  // The cores for a picture that is decoded whole first: the program's, or
  // none for a pool of `settings.threads` made for this picture alone.
  WorkerPool* workers = nullptr;
  ExportProgress progress;  // may be empty
  Language language = Language::English;
};

// Why such an export wrote nothing: the picture could not be decoded (the
// reason then names the file), or the output could not be written.
struct ExportFault {
  bool inPicture = false;
  std::string reason;
};

// Writes the picture to `output` whole or not at all: decoded while it is
// written where it can be, else decoded whole and made in stages. The bytes
// written are the same either way.
std::optional<ExportFault> ExportPictureFile(const PictureFileExport& job,
                                             const std::filesystem::path& output,
                                             const ExportSettings& settings);

}  // namespace korvel
