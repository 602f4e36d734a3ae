// The full-size save's progress panel: drawn with the dialogs' look straight
// onto the window, so the paint's own pen, font and colours stay as they were.
#include "ui/export_progress.h"

#include <algorithm>
#include <string>

#include "platform/dialogs/dialog_canvas.h"
#include "ui/layout.h"

namespace korvel {
namespace {

constexpr int kPanelWidth = 440;
constexpr int kPanelHeight = 96;
// Colour of the part of the bar that is not yet filled.
constexpr ColorRef kBarTrack = Rgb(226, 226, 226);
constexpr int kShadow = 4;  // the panel's drop shadow, below and to the right

// What the panel covers, its shadow included.
Rect Covered(const Rect& area) {
  // The saved and restored rectangle is widened by the shadow, so restoring it also removes the
  // shadow.
  return {area.left, area.top, area.right + kShadow, area.bottom + kShadow};
}

}  // namespace

ExportProgressPanel::ExportProgressPanel(Painter& painter, Language language)
    : painter_(painter), language_(language) {
  // Integer division centres the panel on the canvas; when the spare width is odd, the extra pixel
  // goes to the right.
  const int left = kCanvasLeft + (kCanvasWidth - kPanelWidth) / 2;
  const int top = kCanvasTop + (kCanvasHeight - kPanelHeight) / 2;
  area_ = {left, top, left + kPanelWidth, top + kPanelHeight};
}

// Closing here restores the window even when the caller never called Close.
ExportProgressPanel::~ExportProgressPanel() {
  Close();
}

void ExportProgressPanel::Close() {
  // A negative percent means nothing was drawn and under_ holds nothing to put back. A second
  // Close, or a Close before any Show, therefore does nothing.
  if (shownPercent_ < 0) return;
  PutBackUnder();
  // Going back to -1 makes the next Show save the window under the panel afresh.
  shownPercent_ = -1;
  painter_.Flush();
}

void ExportProgressPanel::SaveUnder() {
  const Surface& surface = painter_.Target();
  const Rect covered = Covered(area_);
  // Pixels are stored row by row. Those off the surface are stored as white, so under_ always
  // holds exactly one entry per covered pixel.
  under_.clear();
  for (int y = covered.top; y < covered.bottom; ++y) {
    for (int x = covered.left; x < covered.right; ++x) {
      under_.push_back(surface.Contains(x, y) ? surface.At(x, y) : kWhite);
    }
  }
}

void ExportProgressPanel::PutBackUnder() {
  Surface& surface = painter_.Target();
  const Rect covered = Covered(area_);
  std::size_t i = 0;
  // These loops must run in the same row-major order as SaveUnder's, because i walks under_ in the
  // order it was filled.
  for (int y = covered.top; y < covered.bottom; ++y) {
    for (int x = covered.left; x < covered.right; ++x) surface.Set(x, y, under_[i++]);
  }
}

void ExportProgressPanel::Show(int done, int total) {
  // For example, done 3 of total 7 gives 300 / 7 = 42 percent. A total of zero or less shows 0.
  const int percent = total <= 0 ? 0 : std::clamp(done * 100 / total, 0, 100);
  // Redrawing happens only when the whole percent changes, so a save draws the panel at most 101
  // times.
  if (percent == shownPercent_) return;
  // The window must be saved before the first drawing covers it; later Shows paint over the panel
  // itself.
  if (shownPercent_ < 0) SaveUnder();
  shownPercent_ = percent;

  DialogCanvas canvas(painter_.Target(), painter_.Fonts());
  FontStore& fonts = painter_.Fonts();
  const int cell = fonts.CellHeight(kDialogFont);
  const int titleHeight = cell + 12;
  canvas.DrawPanel(area_, titleHeight, Pick(language_, "原寸で保存する", "SAVE AT FULL SIZE"));
  const int inner = area_.left + 16;
  const int right = area_.right - 16;
  const int textTop = area_.top + titleHeight + 8;
  const std::string line =
      std::string(Pick(language_, "保存しています  ", "Saving  ")) + std::to_string(percent) + " %";
  canvas.DrawText(inner, textTop, line, dialog_colors::kText);
  const int barTop = textTop + cell + 6;
  const Rect bar{inner, barTop, right, barTop + 12};
  canvas.FillRect(bar, kBarTrack);
  // The bar runs from 16 pixels inside each side, so it is 440 - 32 = 408 wide. At 42 percent the
  // filled part is 408 * 42 / 100 = 171 pixels.
  canvas.FillRect({bar.left, bar.top, bar.left + WidthOf(bar) * percent / 100, bar.bottom},
                  dialog_colors::kFocus);
  canvas.FrameRect(bar, dialog_colors::kFieldBorder);
  // Flushing each step makes the new percent visible while the save is still running.
  painter_.Flush();
}

}  // namespace korvel
