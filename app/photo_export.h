// Writing a photograph at full size with a look applied: the one path that the
// window's full-size save and the batch tool share.
#pragma once

#include <filesystem>
#include <span>

#include "image/recipe.h"
#include "platform/export_settings.h"
#include "platform/result.h"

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

}  // namespace korvel
