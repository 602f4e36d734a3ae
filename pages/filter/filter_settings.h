// The Filter page's values with their start values, and the rules that keep
// them consistent: resets, the calculator clamps, the light-core diamonds and
// belt, the spectrum core and the per-colour power fold.
#pragma once

#include "ui/belt_switch.h"
#include "ui/calculator.h"

namespace korvel {

// LightCoreMode: one variable for four exclusive states.
constexpr int kLightCoreIdle = 0;
constexpr int kLightCoreOn = 1;
constexpr int kStartBoxSelected = 2;
constexpr int kEndBoxSelected = 3;

// FilterCommentSelector topics.
constexpr int kFilterNoTopic = 0;
constexpr int kTopicLightCore = 1;
constexpr int kTopicColorPower = 2;
constexpr int kTopicEachPower = 4;
constexpr int kTopicAction = 5;
constexpr int kTopicStep = 6;
constexpr int kTopicResetMark = 7;
constexpr int kTopicKeep = 8;

constexpr BeltSwitch kLightCoreBelt{24, 107, 52, Rgb(128, 180, 192)};

struct FilterSettings {
  int LightCoreMode = kLightCoreIdle;
  int CoreStart = 0;  // 0..254
  int CoreEnd = 255;  // 1..255, always above CoreStart
  int SpectrumCore = 0;
  int ColorPowerOn = 0;
  int PowerBoxSelected = 0;
  int Power = 100;        // 1..1000
  int PerColourMode = 0;  // 0 one power; 1, 2, 3 the belt last used
  int PowerRed = 100;     // 1..990, as the double belts set them
  int PowerGreen = 100;
  int PowerBlue = 100;
  int StepBoxSelected = 0;
  int StepValue = 8;  // 2..98
  // The belt's middle mark of the last paint; the value a first paint of the
  // start range gives.
  int MiddleMark = kLightCoreBelt.MiddleMark(0, 255);
  int FilterCommentSelector = kFilterNoTopic;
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
