// The Filter page's values with their start values, and the rules that keep
// them consistent: resets, the calculator clamps, the light-core diamonds and
// belt, the spectrum core and the per-colour power fold.
#pragma once

#include "ui/belt_switch.h"
#include "ui/calculator.h"
#include "ui/shared_state.h"

namespace korvel {

// The comment of the control clicked last, shown once at the next paint.
enum class FilterTopic { None, LightCore, ColorPower, EachPower, Action, Step, ResetMark, Keep };

// Whether the colour power uses one power for all colours or the power of
// the per-colour belt used last.
enum class PowerMode { One, Red, Green, Blue };

constexpr BeltSwitch kLightCoreBelt{24, 107, 52, Rgb(128, 180, 192)};

struct FilterSettings {
  CoreMode LightCoreMode = CoreMode::Idle;
  int CoreStart = 0;  // 0..254
  int CoreEnd = 255;  // 1..255, always above CoreStart
  bool SpectrumCore = false;
  bool ColorPowerOn = false;
  bool PowerBoxSelected = false;
  int Power = 100;  // 1..1000
  PowerMode PerColourMode = PowerMode::One;
  int PowerRed = 100;  // 1..990, as the double belts set them
  int PowerGreen = 100;
  int PowerBlue = 100;
  bool StepBoxSelected = false;
  int StepValue = 8;  // 2..98
  // The belt's middle mark of the last paint; the value a first paint of the
  // start range gives.
  int MiddleMark = kLightCoreBelt.MiddleMark(0, 255);
  FilterTopic FilterCommentSelector = FilterTopic::None;
  // "get image" was clicked: the next paint keeps the fresh canvas as KEEP1
  // and takes it up as the page's source. The resets leave it.
  bool OpenKeepMarker = false;
};

// Both reset marks end any calculator selection.
void FullReset(FilterSettings& s, Calculator& calc);
void ModeReset(FilterSettings& s, Calculator& calc);

// Brings every value back into its range after the calculator changed one.
void ClampFilterValues(FilterSettings& s);

// The light-core diamonds, direction -1 or +1, by the step value.
void StepCoreStart(FilterSettings& s, int direction);
void StepCoreEnd(FilterSettings& s, int direction);
// The colour-power diamond, kept within 1..1000.
void StepPower(FilterSettings& s, int direction);
// The step value's up/down diamond, by 4 within 2..98.
void StepStepValue(FilterSettings& s, int direction);

// A click on the light-core belt at column x, against the last paint's mark.
void ClickCoreBelt(FilterSettings& s, int x);

// With the spectrum core on, a range wider than one collapses to its middle.
void CollapseSpectrumCore(FilterSettings& s);
void UpdateMiddleMark(FilterSettings& s);

// The one power that stands for the three per-colour powers: their
// luminance-weighted sum, truncated.
int FoldedPower(int red, int green, int blue);

// The calculator's part of a paint with the page's boxes in their order:
// start, end, colour power, step. Zeroing the colour-power box with "all
// clear" also deselects it; the clamps then raise the power to 1.
CalcPaintOutcome ApplyFilterCalculator(FilterSettings& s, Calculator& calc);

}  // namespace korvel
