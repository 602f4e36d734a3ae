// Filter page value rules.
#include "pages/filter/filter_settings.h"

#include <array>

#include "image/luminance.h"
#include "ui/diamond_switch.h"

namespace korvel {
namespace {

// Start tops out one below the end's top, so the range always keeps a width of at least one; the
// clamps below pin the pair together at 254 and 255.
constexpr int kMaxStart = 254;
constexpr int kMaxEnd = 255;
constexpr int kMinPower = 1;
constexpr int kMaxPower = 1000;
constexpr int kMinStep = 2;
constexpr int kMaxStep = 98;
// The step value's own diamond moves it by this fixed 4, while the other diamonds move their
// values by the step value itself.
constexpr int kStepIncrement = 4;

// Clears every box selection, the light-core mode, the colour-power switch and the per-colour
// mode, and unlights the calculator; the range, powers and step value keep their values.
void EndSelections(FilterSettings& s, Calculator& calc) {
  s.LightCoreMode = CoreMode::Idle;
  s.ColorPowerOn = false;
  s.PowerBoxSelected = false;
  s.PerColourMode = PowerMode::One;
  s.StepBoxSelected = false;
  calc.CalculatorLit = false;
}

// The start moved up: push the end above it, and pin both at the top.
void KeepEndAboveStart(FilterSettings& s) {
  // Example: start 250 stepped up by 8 gives 258, so the end becomes 259; that is past 255, so
  // both pin to 254 and 255.
  if (s.CoreEnd <= s.CoreStart) s.CoreEnd = s.CoreStart + 1;
  if (s.CoreEnd > kMaxEnd) {
    s.CoreStart = kMaxStart;
    s.CoreEnd = kMaxEnd;
  }
}

// The end moved down: push the start below it, and pin both at the bottom.
void KeepStartBelowEnd(FilterSettings& s) {
  if (s.CoreEnd <= s.CoreStart) s.CoreStart = s.CoreEnd - 1;
  if (s.CoreStart < 0) {
    s.CoreStart = 0;
    s.CoreEnd = 1;
  }
}

}  // namespace

// Everything else returns to its start value. The middle mark belongs to the last paint and the
// keep marker to a pending "get image", so both are carried across.
void FullReset(FilterSettings& s, Calculator& calc) {
  const int middleMark = s.MiddleMark;
  const bool openKeepMarker = s.OpenKeepMarker;
  s = FilterSettings{};
  s.MiddleMark = middleMark;
  s.OpenKeepMarker = openKeepMarker;
  calc.CalculatorLit = false;
}

void ModeReset(FilterSettings& s, Calculator& calc) {
  EndSelections(s, calc);
}

void ClampFilterValues(FilterSettings& s) {
  if (s.CoreStart < 0) s.CoreStart = 0;
  if (s.CoreEnd <= s.CoreStart) s.CoreEnd = s.CoreStart + 1;
  if (s.CoreEnd > kMaxEnd) s.CoreEnd = kMaxEnd;
  if (s.CoreEnd < 1) {
    s.CoreStart = 0;
    s.CoreEnd = 1;
  }
  if (s.CoreStart > kMaxStart) {
    s.CoreStart = kMaxStart;
    s.CoreEnd = kMaxEnd;
  }
  if (s.Power < kMinPower) s.Power = kMinPower;
  if (s.Power > kMaxPower) s.Power = kMaxPower;
  if (s.StepValue < kMinStep) s.StepValue = kMinStep;
  if (s.StepValue > kMaxStep) s.StepValue = kMaxStep;
}

// Moving the start down cannot reach the end, so only the floor at 0 is needed; moving it up may
// cross the end.
void StepCoreStart(FilterSettings& s, int direction) {
  s.CoreStart += direction * s.StepValue;
  if (direction < 0) {
    if (s.CoreStart < 0) s.CoreStart = 0;
    return;
  }
  KeepEndAboveStart(s);
}

// Mirror of StepCoreStart: moving the end up only needs the 255 ceiling, while moving it down may
// pass the start.
void StepCoreEnd(FilterSettings& s, int direction) {
  s.CoreEnd += direction * s.StepValue;
  if (direction > 0) {
    if (s.CoreEnd > kMaxEnd) s.CoreEnd = kMaxEnd;
    return;
  }
  if (s.CoreEnd < 0) s.CoreEnd = 0;
  KeepStartBelowEnd(s);
}

// The step is the current step value. Example: power 100 with step 8 gives 108.
void StepPower(FilterSettings& s, int direction) {
  s.Power += direction * s.StepValue;
  if (s.Power < kMinPower) s.Power = kMinPower;
  if (s.Power > kMaxPower) s.Power = kMaxPower;
}

void StepStepValue(FilterSettings& s, int direction) {
  s.StepValue = StepWithin(s.StepValue, direction, kStepIncrement, kMinStep, kMaxStep);
}

// Without the spectrum core, the range and the last paint's middle mark go to ClickBelt, and the
// adjusted range is copied back.
void ClickCoreBelt(FilterSettings& s, int x) {
  if (!s.SpectrumCore) {
    BeltRange range{s.CoreStart, s.CoreEnd};
    ClickBelt(kLightCoreBelt, range, x, s.MiddleMark);
    s.CoreStart = range.start;
    s.CoreEnd = range.end;
    return;
  }
  const int v = kLightCoreBelt.ValueAt(x);
  // With the spectrum core, a click sets a range one wide. A click left of the mark puts the start
  // at the clicked value; a click at or right of the mark puts the end there. Example: value 255
  // on the left gives 255 and 256, which pins to 254 and 255.
  if (x < s.MiddleMark) {
    s.CoreStart = v;
    s.CoreEnd = v + 1;
    if (s.CoreEnd > kMaxEnd) {
      s.CoreStart = kMaxStart;
      s.CoreEnd = kMaxEnd;
    }
    return;
  }
  s.CoreEnd = v;
  s.CoreStart = v - 1;
  if (s.CoreStart < 0) {
    s.CoreStart = 0;
    s.CoreEnd = 1;
  }
}

// Example: start 10 and end 21 become 15 and 16. The division truncates, and a range already one
// wide is left alone.
void CollapseSpectrumCore(FilterSettings& s) {
  if (!s.SpectrumCore || s.CoreEnd - s.CoreStart < 2) return;
  s.CoreStart = (s.CoreStart + s.CoreEnd) / 2;
  s.CoreEnd = s.CoreStart + 1;
}

// ClickCoreBelt compares clicks with this stored mark, so it has to follow any change of the
// range.
void UpdateMiddleMark(FilterSettings& s) {
  s.MiddleMark = kLightCoreBelt.MiddleMark(s.CoreStart, s.CoreEnd);
}

int FoldedPower(int red, int green, int blue) {
  // The weighted sum is kept at extended precision and truncated as it is:
  // equal powers of 100 fold to 99, not 100.
  return LuminanceWideTruncated(red, green, blue);
}

CalcPaintOutcome ApplyFilterCalculator(FilterSettings& s, Calculator& calc) {
  // Index of the colour-power box in `boxes`, matched against the outcome's zeroed box.
  constexpr int kPowerBox = 2;
  const std::array<CalcTarget, 4> boxes{{
      {s.LightCoreMode == CoreMode::StartBoxSelected, &s.CoreStart},
      {s.LightCoreMode == CoreMode::EndBoxSelected, &s.CoreEnd},
      {s.PowerBoxSelected, &s.Power},
      {s.StepBoxSelected, &s.StepValue},
  }};
  // ClampFilterValues is passed in as a callback, so every value the calculator changes is brought
  // back into range.
  const CalcPaintOutcome outcome = CalculatorPaintStep(calc, boxes, [&s] { ClampFilterValues(s); });
  // Only the power box is deselected when zeroed; the other boxes stay selected.
  if (outcome.zeroedBox == kPowerBox) s.PowerBoxSelected = false;
  return outcome;
}

}  // namespace korvel
