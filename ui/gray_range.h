// The gray range f..t that the Contour and Add pages act on: appointing it
// from pixels of the image, the gray belt switch with its diamonds, and the
// tidying of the range after a calculator entry.
#pragma once

#include "image/plane_view.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/painter.h"
#include "ui/appoint_readout.h"

namespace korvel {

// One per page.
struct GrayRange {
  int f = 0;    // "min"
  int t = 255;  // "Max"
  // Which value box feeds the calculator: 0 none, 1 f, 2 t (the Contour page
  // adds 3 for its draw step).
  int selectedValue = 0;
};

// The range's ends lie on the gray scale, except that the end's inner
// diamond half keeps it a gap (at most 8) above the start, which may take it
// past 255.
constexpr int kLargestRangeEnd = 255 + 8;

constexpr int kSelectedNone = 0;
constexpr int kSelectedF = 1;
constexpr int kSelectedT = 2;

// Reads the pixel one display row above the pointer from the working image
// (canvas shown at (100, 32); its width and height are the view's), with its
// gray rounded to the nearest integer (LuminanceRounded). A pointer outside
// the open rectangle of the image reads nothing. Returns whether a pixel was
// read.
bool ReadAtPointer(AppointReadout& readout, ConstPlaneSetView work, int pointerX, int pointerY);

// Grows the appointed extremes by the read gray (unless it is 0) and copies
// them into f and t. Runs at every repaint while appointing.
void FoldAppointment(AppointReadout& readout, GrayRange& range);

// Resets done by both pages' resets: nothing appointed, nothing read.
void ClearAppointment(AppointReadout& readout);

// The appoint switch. Turning it on starts a fresh appointment; the Add page
// also forgets the last read pixel, the Contour page keeps it so that it
// enters the fresh range at once. Turning it off keeps the range as folded.
void ToggleAppoint(AppointReadout& readout, bool forgetLastRead);

// Where the gray belt switch sits and how near the inner diamond halves may
// bring f and t.
struct GrayBelt {
  int y0 = 0;
  ColorRef color = kWhite;
  int gap = 8;
};

constexpr int kBeltLeft = 24;
constexpr int kBeltRight = 76;
constexpr int kBeltWidth = kBeltRight - kBeltLeft;
constexpr int kGrayDiamondSize = 20;

// The switch's parts, where each is drawn and hit: the left diamond's halves
// (f down, f up), the belt, the right diamond's halves (t down, t up).
struct GrayBeltParts {
  Rect fDown, fUp, belt, tDown, tUp;
  constexpr Rect Area() const { return {fDown.left, fDown.top, tUp.right, tUp.bottom}; }
};

constexpr GrayBeltParts GrayBeltLayout(const GrayBelt& belt) {
  constexpr int kLeftDiamondX = 2;
  constexpr int kRightDiamondX = 78;
  constexpr int half = kGrayDiamondSize / 2;
  const int top = belt.y0;
  const int bottom = belt.y0 + kGrayDiamondSize;
  return {{kLeftDiamondX, top, kLeftDiamondX + half, bottom},
          {kLeftDiamondX + half, top, kLeftDiamondX + kGrayDiamondSize, bottom},
          {kBeltLeft, top, kBeltRight, bottom},
          {kRightDiamondX, top, kRightDiamondX + half, bottom},
          {kRightDiamondX + half, top, kRightDiamondX + kGrayDiamondSize, bottom}};
}

enum class BeltClick {
  Missed,        // outside the switch: nothing changed
  LeftDiamond,   // f moved
  Belt,          // the nearer end moved to the clicked value
  BeltMiddle,    // exactly on the middle mark: nothing moved
  RightDiamond,  // t moved
};

// A click on the belt row. Every hit turns appointing off first.
BeltClick ClickGrayBelt(const GrayBelt& belt, GrayRange& range, AppointReadout& readout, int x,
                        int y);

// The columns [first, last] the belt fills; empty (first > last) when f > t.
struct BeltBand {
  int first = 0;
  int last = -1;
};
BeltBand BeltBandOf(const GrayRange& range);

// The outline, the band and the two diamonds.
void DrawGrayBelt(Painter& painter, const GrayBelt& belt, const GrayRange& range);

// After a calculator entry on the Contour page: f and t on the gray scale,
// t above f, and a draw step that fits the range and stays within 1..32.
void NormaliseContourRange(GrayRange& range, int& drawStep);
// After a calculator entry on the Add page: f at least 0, t not below f and
// at most 255; a range pushed to either end of the scale is widened there.
void NormaliseAddRange(GrayRange& range);

}  // namespace korvel
