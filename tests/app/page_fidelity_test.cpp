// A fitted photograph's full-size export, brought to the size of the
// canvas-size save of the same state, against that save: the Develop page's
// area and the Contour and Add pages' colours look the same at both sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "image/bmp_files.h"
#include "image/canvas_picture.h"
#include "tests/support/app_session.h"
#include "tests/support/exported_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tools/photo_like.h"

namespace korvel::testing {
namespace {

// The canvas-size save of the state on show, as the picture it writes.
Dib CanvasSave(AppSession& session, const std::filesystem::path& path) {
  const SharedState& s = session.Shared();
  const SaveRegion region = SaveAsRegion(s.ViewScale, s.LastPictureWidth, s.LastPictureHeight);
  EXPECT_TRUE(
      WriteCanvasSave(path, session.app.Planes(), region, {.type = ExportType::Bmp}, s.UiLanguage)
          .ok());
  return DecodedExport(path);
}

// The part of the full size that the save shows: the save leaves out the
// canvas picture's columns and rows beyond a multiple of 4.
Dib ShareInTheSave(const Dib& full, AppSession& session, const Dib& save) {
  const PictureExtent shown = CanvasPictureOf(*session.app.Planes().histories.work);
  const int width = static_cast<int>(std::lround(1.0 * full.width * save.width / shown.width));
  const int height = static_cast<int>(std::lround(1.0 * full.height * save.height / shown.height));
  Dib share = Dib::Create(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(full.ScreenRow(y), width * 3, share.ScreenRow(y));
  return share;
}

struct Look {
  const char* name;
  std::function<void(AppSession&)> make;
  // The columns and rows of the save that show the picture (the Develop
  // page's white frame left out).
  int inset = 0;
  // The size of the squares in which the canvas shows one pixel of what
  // the page worked on: the look is compared at that resolution, where the
  // canvas has all it knows.
  int block = 1;
};

void Print(const char* look, int width, int height, const char* part, const Fidelity& f) {
  std::printf("%s, %d x %d: %s mean %.3f %.3f %.3f (b g r), 99th percentile %.2f\n", look, width,
              height, part, f.mean[0], f.mean[1], f.mean[2], f.p99);
}

const Look kLooks[] = {
    {"Develop x4, operation 1 kept",
     [](AppSession& session) {
       session.OpenPage(kPageMap);
       session.Click(500, 350);
       session.Click(50, 336);  // act
       session.Click(50, 148);  // operation 1
       session.Click(50, 506);  // Set KEEP4
     },
     4, 4},
    // The canvas shows the picture's bottom row as margin white.
    {"Contour limit area kept",
     [](AppSession& session) {
       session.OpenPage(kPageContour);
       session.Click(50, 383);  // limit area
       session.Click(50, 494);  // set KEEP6
     },
     1},
    {"Add soft",
     [](AppSession& session) {
       session.OpenPage(kPageAdd);
       session.Click(20, 418);
     },
     1},
};

void ExpectCloseAtSize(int width, int height) {
  TempFolder folder;
  const std::filesystem::path original = folder / "photo.png";
  WritePhotoLikePng(original, width, height);
  for (const Look& look : kLooks) {
    AppSession session;
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    look.make(session);
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << look.name << ": " << offer.reason;
    const std::filesystem::path output = folder / "full.png";
    ASSERT_TRUE(session.app.FullSize().Export(output, {.type = ExportType::Png}, {}).ok());
    const Dib save = CanvasSave(session, folder / "canvas.bmp");
    const Dib exported = ShareInTheSave(DecodedExport(output), session, save);
    const BroughtPicture full = BroughtTo(exported, save);
    const CompareWindow picture{look.inset, look.inset, save.width - look.inset,
                                save.height - look.inset};
    CompareWindow squares = picture;
    squares.block = look.block;
    std::printf("full size %d x %d, canvas save %d x %d\n", exported.width, exported.height,
                save.width, save.height);
    Print(look.name, width, height, "whole save",
          ResampledAgainst(full, save, {0, 0, save.width, save.height}));
    Print(look.name, width, height, "picture, pixel by pixel",
          ResampledAgainst(full, save, picture));
    const Fidelity blocks = ResampledAgainst(full, save, squares);
    Print(look.name, width, height, "picture, by the canvas's squares", blocks);
    for (int c = 0; c < 3; ++c) EXPECT_LE(blocks.mean[c], 1.5) << look.name << ", " << c;
  }
}

// 480 x 320 of the original's pixels for the Develop page's area: brought
// up to the save's 960 x 640.
TEST(PageFidelity, AFittedPhotographsFullSizeIsCloseToItsCanvasSave) {
  ExpectCloseAtSize(1920, 1280);
}

// A camera's size, where the area at full size (1125 x 750) is averaged down;
// slow under the sanitizers, so run on request.
TEST(PageFidelity, DISABLED_ACamerasPhotographsFullSizeIsCloseToItsCanvasSave) {
  ExpectCloseAtSize(4000, 3000);
}

}  // namespace
}  // namespace korvel::testing
