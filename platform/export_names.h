// The file name extensions of the export types, both ways.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/export_settings.h"

namespace korvel {

// The extension a new name of the type gets, without its dot.
constexpr std::string_view ExtensionOf(ExportType type) {
  switch (type) {
    case ExportType::Png:
      return "png";
    case ExportType::Jpeg:
      return "jpg";
    case ExportType::Bmp:
      break;
  }
  return "bmp";
}

// The type a name's extension names in any letter case: .bmp, .png, .jpg or
// .jpeg; none for another extension or none at all.
std::optional<ExportType> TypeOfName(const std::filesystem::path& name);

}  // namespace korvel
