// Reading a file name's extension as an export type.
#include "platform/export_names.h"

#include <cctype>
#include <string>

namespace korvel {

std::optional<ExportType> TypeOfName(const std::filesystem::path& name) {
  std::string extension = name.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".bmp") return ExportType::Bmp;
  if (extension == ".png") return ExportType::Png;
  if (extension == ".jpg" || extension == ".jpeg") return ExportType::Jpeg;
  return std::nullopt;
}

}  // namespace korvel
