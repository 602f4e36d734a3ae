// Writes the program's icon for the desktop, from the design the window uses:
// korvel-tessa-48.png, -128.png, -256.png and korvel-tessa.svg in FOLDER.
#include <fstream>
#include <iostream>
#include <string>

#include "app/program_icon.h"
#include "platform/png_writer.h"

namespace {

// The first size must be the window's icon size, which the static_assert below checks.
constexpr int kInstalledSizes[] = {48, 128, 256};

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  // Checked after close, so a failed open, write or final flush all show as failure.
  return !file.fail();
}

}  // namespace

// Writes each PNG in turn, then the SVG, returning 1 at the first failure and leaving files
// already written in place; a wrong argument count returns 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: korvel-icon FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::string stem = folder + "/" + std::string(korvel::kDesktopName);
  const korvel::IconDesign design = korvel::ProgramIcon();
  static_assert(kInstalledSizes[0] == korvel::kWindowIconSize);
  for (const int size : kInstalledSizes) {
    const std::string path = stem + "-" + std::to_string(size) + ".png";
    const auto written = korvel::WritePng(korvel::RenderIcon(design, size), path);
    if (!written) {
      std::cerr << "korvel-icon: " << path << ": " << written.error() << '\n';
      return 1;
    }
  }
  if (!WriteText(stem + ".svg", korvel::IconSvg(design))) {
    std::cerr << "korvel-icon: cannot write " << stem << ".svg\n";
    return 1;
  }
  return 0;
}
