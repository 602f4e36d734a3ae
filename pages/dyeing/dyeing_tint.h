// The Dyeing tint: each pixel's colour distance from its luminance scaled by a
// base factor, then a chosen colour added or taken away, weighted by a window
// over the tone scale.
#pragma once

#include <array>

#include "image/plane_view.h"
#include "image/planes.h"

namespace korvel {

constexpr int kDyeOnly = 0;  // DyePlus: every paint tints the source once
constexpr int kDyePlus = 1;  // DyePlus: every paint tints the current image again

constexpr int kDyeAdd = 1;      // DyeMode "dye"
constexpr int kDyeRemove = -1;  // DyeMode "de-dye"

constexpr int kDyeBaseZero = 1;
constexpr int kDyeBaseFaint = 2;
constexpr int kDyeBaseKeep = 3;
constexpr int kDyeBaseUnlabelled = 4;  // the empty box beside "keep"

constexpr int kDyeAreaAll = 1;
constexpr int kDyeAreaDark = 2;
constexpr int kDyeAreaMiddle = 3;
constexpr int kDyeAreaLight = 4;

constexpr int kDyeNoColour = 0;
constexpr int kDyeRed = 51;
constexpr int kDyeLime = 53;
constexpr int kDyeBlue = 55;

// The page's own settings, with the values the page starts from.
struct DyeingState {
  int DyePlus = kDyeOnly;
  int DyeMode = kDyeAdd;
  int DyePower = 2;
  int DyeBase = kDyeBaseKeep;
  int DyeArea = kDyeAreaAll;
  int DyeColour = kDyeNoColour;
};

// Entering the page starts every setting afresh.
void DyeingEntryReset(DyeingState& state);
// The reset mark leaves the dye/de-dye choice as it is.
void DyeingMarkReset(DyeingState& state);

using DyeToneWindow = std::array<double, 256>;

struct DyeColourParts {
  int red = 0, green = 0, blue = 0;
};

// Strength k for power 1, 2, 3: 8, 16 or 24 times 1/255, the quotient taken in
// extended precision and rounded to double, so it lies a hair below m / 255.
double DyeStrength(int power);
// The factor for the pixel's own colour distance. The unlabelled base has no
// factor of its own and works as "keep", the box it sits beside.
double DyeBaseFactor(int base, int mode, double strength);
DyeToneWindow MakeDyeToneWindow(int area);
DyeColourParts DyeColourOf(int colour);

// Tints the planes in place and clamps every result to 0..255.
void DyeingTint(const PlaneSetView& planes, const DyeingState& state);

// What one paint of the page does to the work planes before showing them: in
// "only" mode it starts again from the snapshot; in "plus" mode a pending keep or
// save first stops the accumulation (transformActive := false), so the image kept is
// the one on screen; then, while transformActive is on, it tints once more.
void DyeingPaintPass(ImagePlanes& planes, int width, int height, const DyeingState& state,
                     bool& transformActive, bool keepOrSavePending);

// The reset mark: settings back (dye / de-dye stays), the tint off, and the
// snapshot back on screen at once, undoing any accumulated tint.
void DyeingResetMark(ImagePlanes& planes, int width, int height, DyeingState& state,
                     bool& transformActive);

}  // namespace korvel
