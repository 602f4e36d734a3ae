// The Dark change: one signed amount added to all three channels of a pixel,
// weighted by a sine window over one quarter of the tone scale.
#pragma once

#include <array>

#include "image/plane_view.h"
#include "image/planes.h"

namespace korvel {

constexpr int kDarkOnly = 0;  // DarkPlus: every paint changes the source once
constexpr int kDarkPlus = 1;  // DarkPlus: every paint changes the current image again

constexpr int kDarkNoType = 0;
// Darken (■) one quarter, darkest quarter first.
constexpr int kDarkenQuarter1 = 22;
constexpr int kDarkenQuarter2 = 23;
constexpr int kDarkenQuarter3 = 24;
constexpr int kDarkenQuarter4 = 25;
// Brighten (□) one quarter.
constexpr int kBrightenQuarter1 = 32;
constexpr int kBrightenQuarter2 = 33;
constexpr int kBrightenQuarter3 = 34;
constexpr int kBrightenQuarter4 = 35;
// Brighten the darkest quarter and darken the lightest at once.
constexpr int kBrightenDarkestDarkenLightest = 56;

// The page's own settings, with the values the page starts from.
struct DarkState {
  int DarkPlus = kDarkOnly;
  int DarkLevel = 2;
  int DarkType = kDarkNoType;
};

// Entering the page and its reset mark both start every setting afresh.
void DarkSettingsReset(DarkState& state);

constexpr int kDarkSineSteps = 128;
using DarkSineTable = std::array<double, kDarkSineSteps>;
using DarkWeights = std::array<double, 256>;
using DarkShifts = std::array<int, 256>;

// A[i] = sin(i × 3.14 / 128): half a sine wave, stopping just short of pi.
DarkSineTable MakeDarkSineTable();
// The signed weight D[L] of each luminance level for a type; 0 outside its window.
DarkWeights MakeDarkWeights(int type);
// Amplitude a for level 1, 2, 3: 8, 16 or 32.
int DarkAmplitude(int level);
// d = trunc(a × D[L]) for each luminance level.
DarkShifts MakeDarkShifts(int type, int level);

// Changes the planes in place and clamps every result to 0..255.
void DarkChange(const PlaneSetView& planes, const DarkState& state);

// What one paint of the page does to the work planes before showing them: in
// "only" mode it starts again from the snapshot; in "plus" mode a pending keep or
// save first stops the accumulation (transformActive := false), so the image kept is
// the one on screen; then, while transformActive is on, it changes them once more.
void DarkPaintPass(ImagePlanes& planes, int width, int height, const DarkState& state,
                   bool& transformActive, bool keepOrSavePending);

// The reset mark: settings back, the change off, and the snapshot back on
// screen at once.
void DarkResetMark(ImagePlanes& planes, int width, int height, DarkState& state,
                   bool& transformActive);

}  // namespace korvel
