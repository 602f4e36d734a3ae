// Appointing the gray range, the gray belt switch and the range's tidying.
#include "ui/gray_range.h"

#include <algorithm>

#include "image/luminance.h"
#include "ui/layout.h"
#include "ui/marks.h"

namespace korvel {
namespace {

constexpr ColorRef kGrayBeltOutline = Rgb(192, 192, 192);
// Each click on a diamond half moves its end of the range by this many gray levels.
constexpr int kGrayDiamondStep = 8;

}  // namespace

bool ReadAtPointer(AppointReadout& readout, ConstPlaneSetView work, int pointerX, int pointerY) {
  const int w = work.Width();
  const int h = work.Height();
  const Rect image{kCanvasLeft, kCanvasTop, kCanvasLeft + w, kCanvasTop + h};
  // The test is strict, so a pointer on the image's outer edge reads nothing.
  if (!image.ContainsStrict(pointerX, pointerY)) return false;
  const int column = pointerX - kCanvasLeft;
  // Plane rows count up from the bottom, so this is the display row just
  // above the one under the pointer.
  const int row = h - (pointerY - kCanvasTop);
  // For example, a pointer one pixel below the canvas top gives row h - 1, the top row of the
  // plane.
  readout.readRed = work.red.At(column, row);
  readout.readGreen = work.green.At(column, row);
  readout.readBlue = work.blue.At(column, row);
  readout.readGray = LuminanceRounded(readout.readRed, readout.readGreen, readout.readBlue);
  return true;
}

void FoldAppointment(AppointReadout& readout, GrayRange& range) {
  // A gray of 0 never widens the range. This covers a black pixel and also the zeroed readout
  // after ClearAppointment. Before anything is folded, min 255 and max 0 give f > t, which
  // BeltBandOf draws as an empty band.
  if (readout.readGray != 0) {
    readout.appointedMin = std::min(readout.appointedMin, readout.readGray);
    readout.appointedMax = std::max(readout.appointedMax, readout.readGray);
  }
  range.f = readout.appointedMin;
  range.t = readout.appointedMax;
}

void ClearAppointment(AppointReadout& readout) {
  readout.appointedMin = 255;
  readout.appointedMax = 0;
  readout.readRed = readout.readGreen = readout.readBlue = readout.readGray = 0;
}

void ToggleAppoint(AppointReadout& readout, bool forgetLastRead) {
  if (readout.appointing) {
    // Turning appointing off leaves the appointed extremes and the range as they are.
    readout.appointing = false;
    return;
  }
  readout.appointing = true;
  readout.appointedMin = 255;
  readout.appointedMax = 0;
  if (forgetLastRead) {
    readout.readRed = readout.readGreen = readout.readBlue = readout.readGray = 0;
  }
}

BeltClick ClickGrayBelt(const GrayBelt& belt, GrayRange& range, AppointReadout& readout, int x,
                        int y) {
  const GrayBeltParts parts = GrayBeltLayout(belt);
  // The five parts do not overlap, so at most one of these tests can hit.
  if (parts.fDown.ContainsStrict(x, y)) {
    readout.appointing = false;
    range.f = std::max(range.f - kGrayDiamondStep, 0);
    return BeltClick::LeftDiamond;
  }
  if (parts.fUp.ContainsStrict(x, y)) {
    readout.appointing = false;
    // f is capped at t - gap, which can move f down. For example, t 100, gap 8 and f 95 give
    // min(103, 92) = 92.
    range.f = std::min(range.f + kGrayDiamondStep, range.t - belt.gap);
    return BeltClick::LeftDiamond;
  }
  if (parts.belt.ContainsStrict(x, y)) {
    readout.appointing = false;
    // The middle mark is the belt pixel of (f + t) / 2; 510 is 2 * 255. With f 0 and t 255 it is
    // 24 + 52 * 255 / 510 = 50.
    const int middle = kBeltLeft + (kBeltWidth * (range.f + range.t)) / 510;
    // For example, x = 37 gives 255 * 13 / 52 = 63, which becomes f because 37 lies left of the
    // middle.
    const int value = (255 * (x - kBeltLeft)) / kBeltWidth;
    if (x < middle) {
      range.f = value;
    } else if (x > middle) {
      range.t = value;
    } else {
      return BeltClick::BeltMiddle;
    }
    return BeltClick::Belt;
  }
  if (parts.tDown.ContainsStrict(x, y)) {
    readout.appointing = false;
    // t is kept at least f + gap, which can take it past 255. For example, f 250, gap 8 and t 255
    // give max(247, 258) = 258.
    range.t = std::max(range.t - kGrayDiamondStep, range.f + belt.gap);
    return BeltClick::RightDiamond;
  }
  if (parts.tUp.ContainsStrict(x, y)) {
    readout.appointing = false;
    range.t = std::min(range.t + kGrayDiamondStep, 255);
    return BeltClick::RightDiamond;
  }
  return BeltClick::Missed;
}

BeltBand BeltBandOf(const GrayRange& range) {
  // The default BeltBand, with first 0 and last -1, draws no columns.
  if (range.f > range.t) return {};
  // These columns are scaled by 256, not 255. With f 0 and t 255 the band spans columns 24 to 24 +
  // 13260 / 256 = 75.
  return {kBeltLeft + (kBeltWidth * range.f) / 256, kBeltLeft + (kBeltWidth * range.t) / 256};
}

void DrawGrayBelt(Painter& painter, const GrayBelt& belt, const GrayRange& range) {
  const GrayBeltParts parts = GrayBeltLayout(belt);
  // One glyph starting at fDown covers both halves of the left diamond; the same holds for tDown
  // on the right.
  LeftRightDiamond(painter, parts.fDown.left, parts.fDown.top, belt.color, kGrayDiamondSize);
  const Rect& bar = parts.belt;
  painter.SelectPen(1, kGrayBeltOutline);
  painter.MoveTo(bar.left, bar.top);
  painter.LineTo(bar.right, bar.top);
  painter.LineTo(bar.right, bar.bottom);
  painter.LineTo(bar.left, bar.bottom);
  painter.LineTo(bar.left, bar.top);
  const BeltBand band = BeltBandOf(range);
  painter.SelectPen(1, belt.color);
  // Both band ends are included, each drawn as a full-height vertical line inside the outline.
  for (int x = band.first; x <= band.last; ++x) {
    painter.MoveTo(x, bar.top);
    painter.LineTo(x, bar.bottom);
  }
  LeftRightDiamond(painter, parts.tDown.left, parts.tDown.top, belt.color, kGrayDiamondSize);
}

void NormaliseContourRange(GrayRange& range, int& drawStep) {
  range.f = std::clamp(range.f, 0, 255);
  range.t = std::clamp(range.t, 0, 255);
  // t is clamped first, so a range with f = t = 255 ends with t = 257 and a draw step of 2.
  if (range.t <= range.f) {
    range.t = range.f + 2;
    drawStep = 2;
  }
  if (range.t - range.f < drawStep) drawStep = range.t - range.f;
  // A draw step of zero or less becomes 1, as does a range only one level wide.
  if (drawStep < 2) drawStep = 1;
  if (drawStep > 32) drawStep = 32;
}

void NormaliseAddRange(GrayRange& range) {
  if (range.f < 0) range.f = 0;
  // For example, f 260 and t 100 become t 267, then t 255, and finally f 249 and t 255 in the last
  // test.
  if (range.t < range.f) range.t = range.f + 7;
  if (range.t > 255) range.t = 255;
  // Only a t of 0 with f of 0 reaches this test; that range is widened to 0..7.
  if (range.t < 1) {
    range.f = 0;
    range.t = 7;
  }
  if (range.f > 249) {
    range.f = 249;
    range.t = 255;
  }
}

}  // namespace korvel
