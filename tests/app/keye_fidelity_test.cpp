// The K.eye pass on a fitted photograph: its full-size save, averaged back
// down to the fitted size, beside the canvas save of the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/picture_formats.h"
#include "tests/support/app_session.h"
#include "tests/support/exported_pictures.h"
#include "tests/support/photo_files.h"
#include "tests/support/temp_folder.h"
#include "tools/photo_like.h"

namespace korvel::testing {
namespace {

// Over the picture on the canvas, less its whitened last column and row.
Fidelity AgainstCanvas(const Dib& full, const PlaneSet& work, int width, int height) {
  // The canvas save is built from the work planes at the fitted size, so both pictures describe
  // the same state.
  const Dib save = CanvasPicture(work, width, height);
  // The width is rounded down to a multiple of 4 and capped at the canvas width, then one is taken
  // off for the whitened last column; a fitted width of 203 gives 200, then 199 when the canvas is
  // at least that wide.
  const int shownWidth = std::min(width / 4 * 4, kCanvasWidth) - 1;
  const int shownHeight = std::min(height / 4 * 4, kCanvasHeight) - 1;
  // The full-size save is resampled to the save's size first, and only the window that shows the
  // picture is compared.
  return ResampledAgainst(BroughtTo(full, save), save, {0, 0, shownWidth, shownHeight});
}

TEST(KeyeFidelity, AFittedPhotographAveragedDownIsCloseToTheCanvasSave) {
  constexpr int kWidth = 1920, kHeight = 1280;
  TempFolder folder;
  const std::filesystem::path original = folder / "photo.png";
  WritePhotoLikePng(original, kWidth, kHeight);
  const struct {
    Point button;
    const char* variant;
  } cases[] = {{{50, 170}, "Light"}, {{50, 300}, "Both"}, {{50, 430}, "Dark"}};
  // Each variant gets a fresh session, so one pass never reads another's result.
  for (const auto& c : cases) {
    AppSession session;
    session.Start(original.string());
    session.Shared().UiLanguage = Language::English;
    session.OpenPage(kPageFilter);  // the medians Both reads
    session.Expose();
    session.OpenPage(kPageKeye);
    session.Click(c.button.x, c.button.y);
    const History& history = session.app.Planes().histories.work;
    // The work history carries the fitted size that the comparison needs.
    ASSERT_TRUE(history);
    const FullSizeOffer offer = session.app.FullSize().Offer();
    ASSERT_TRUE(offer.available) << c.variant << ": " << offer.reason;
    const std::filesystem::path output = folder / "full.png";
    ASSERT_TRUE(session.app.FullSize().Export(output, {.type = ExportType::Png}, {}).ok());
    // The decoded full-size PNG is set against a canvas save rebuilt from the same work planes.
    const Fidelity f = AgainstCanvas(DecodedExport(output), session.app.Planes().work,
                                     history->fittedWidth, history->fittedHeight);
    std::printf("K.eye %s, %d x %d fitted to %d x %d: mean %.3f %.3f %.3f (b g r), 99th %.2f\n",
                c.variant, kWidth, kHeight, history->fittedWidth, history->fittedHeight, f.mean[0],
                f.mean[1], f.mean[2], f.p99);
    for (int channel = 0; channel < 3; ++channel) {
      // Only the per-channel mean is checked, at 1.5 levels; the 99th percentile is printed but
      // not checked.
      EXPECT_LE(f.mean[channel], 1.5) << c.variant << ", channel " << channel;
    }
  }
}

}  // namespace
}  // namespace korvel::testing
