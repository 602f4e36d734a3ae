// The program on a headless window with a photo-like picture open, for the
// benchmarks of whole paints and clicks.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/korvel_application.h"
#include "platform/headless/headless_host.h"
#include "tests/support/test_pictures.h"
#include "tools/photo_like.h"

namespace korvel::bench {

// Writes a 960 x 672 photo-like BMP into a temporary folder of that name and
// makes the folder current, so that the keep files of the run land there.
// Call it once per run and keep the path.
inline std::string WritePhotoFile(const std::string& folderName) {
  const auto folder = std::filesystem::temp_directory_path() / folderName;
  std::filesystem::create_directories(folder);
  auto planes = std::make_unique<PlaneSet>();
  sample::FillPhotoLike(*planes, kCanvasWidth, kCanvasHeight);
  const std::string file = (folder / "photo.bmp").string();
  testing::WritePlanesAsBmp(file, *planes);
  std::filesystem::current_path(folder);
  return file;
}

// The installed fonts, opened once for the whole run.
inline FontStore& BenchFonts() {
  static std::unique_ptr<FontStore> fonts = std::move(FontStore::Open().value());
  return *fonts;
}

// The application started on the Top page with the picture chosen in the
// open dialog.
struct HeadlessSession {
  std::ostringstream log;
  KorvelApplication app;
  HeadlessHost host{app, BenchFonts(), log};

  explicit HeadlessSession(const std::string& picture) {
    host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(picture)});
    host.Start("bench");
  }
  void Click(int x, int y) {
    host.Deliver({MessageKind::LeftButtonDown, x, y});
    host.Deliver({MessageKind::LeftButtonUp, x, y});
  }
};

}  // namespace korvel::bench
