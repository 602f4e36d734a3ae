// Filter widget clicks and drawing.
#include "pages/filter/filter_widgets.h"

#include <optional>

#include "pages/filter/filter_clicks.h"

namespace korvel {
namespace {

// DoubleBeltValueAt gives no value for a click outside the belt's bars; the click then answers
// false and the power is left unchanged.
bool SetColourPowerAt(const DoubleBeltSwitch& belt, PowerMode colour, FilterSettings& s, int x,
                      int y) {
  const std::optional<int> power = DoubleBeltValueAt(belt, x, y);
  if (!power) return false;
  SetColourPower(s, colour, *power);
  return true;
}

// Upper bar first, then the lower bar, each drawn at the same value.
void DrawDoubleBelt(Painter& painter, const DoubleBeltSwitch& belt, int value) {
  DrawDoubleBeltUpper(painter, belt, value);
  DrawDoubleBeltLower(painter, belt, value);
}

}  // namespace

// The diamond rows take no use of the context; each forwards its direction to the matching click
// rule.
void StepStartDiamond(PageContext&, FilterSettings& s, int direction) {
  ClickCoreStartDiamond(s, direction);
}
void StepEndDiamond(PageContext&, FilterSettings& s, int direction) {
  ClickCoreEndDiamond(s, direction);
}
void StepPowerDiamond(PageContext&, FilterSettings& s, int direction) {
  ClickPowerDiamond(s, direction);
}
void StepStepDiamond(PageContext&, FilterSettings& s, int direction) {
  ClickStepDiamond(s, direction);
}

void DrawCoreBeltRow(PagePaint& paint, FilterSettings& s) {
  DrawBelt(paint.painter, kLightCoreBelt, {s.CoreStart, s.CoreEnd});
}
// The y coordinate is unused, and the click always answers taken once this row receives it.
bool ClickCoreBeltRow(PageContext&, FilterSettings& s, int x, int) {
  ClickLightCoreBelt(s, x);
  return true;
}

// The start and end boxes both read their selection from LightCoreMode, so at most one of the two
// can show as selected.
void DrawStartBoxRow(PagePaint& paint, FilterSettings& s) {
  DrawValueBox(paint.painter, kStartBox, s.CoreStart,
               s.LightCoreMode == CoreMode::StartBoxSelected);
}
void DrawEndBoxRow(PagePaint& paint, FilterSettings& s) {
  DrawValueBox(paint.painter, kEndBox, s.CoreEnd, s.LightCoreMode == CoreMode::EndBoxSelected);
}
void DrawPowerBoxRow(PagePaint& paint, FilterSettings& s) {
  DrawValueBox(paint.painter, kPowerBox, s.Power, s.PowerBoxSelected);
}
void DrawStepBoxRow(PagePaint& paint, FilterSettings& s) {
  DrawValueBox(paint.painter, kStepBox, s.StepValue, s.StepBoxSelected);
}
// The box clicks pass the shared calculator, the same one ApplyFilterCalculator works with at
// paint.
void ClickStartBoxRow(PageContext& context, FilterSettings& s) {
  ClickStartBox(s, context.shared.calculator);
}
void ClickEndBoxRow(PageContext& context, FilterSettings& s) {
  ClickEndBox(s, context.shared.calculator);
}
void ClickPowerBoxRow(PageContext& context, FilterSettings& s) {
  ClickPowerBox(s, context.shared.calculator);
}
void ClickStepBoxRow(PageContext& context, FilterSettings& s) {
  ClickStepBox(s, context.shared.calculator);
}

// The one-power belt shows Power; each colour belt shows its own per-colour field instead.
void DrawPowerBeltRow(PagePaint& paint, FilterSettings& s) {
  DrawDoubleBelt(paint.painter, kPowerBelt, s.Power);
}
void DrawRedBeltRow(PagePaint& paint, FilterSettings& s) {
  DrawDoubleBelt(paint.painter, kRedBelt, s.PowerRed);
}
void DrawGreenBeltRow(PagePaint& paint, FilterSettings& s) {
  DrawDoubleBelt(paint.painter, kGreenBelt, s.PowerGreen);
}
void DrawBlueBeltRow(PagePaint& paint, FilterSettings& s) {
  DrawDoubleBelt(paint.painter, kBlueBelt, s.PowerBlue);
}

// The one-power belt goes through SetOnePower, while the colour belts go through SetColourPower
// with their PowerMode.
bool ClickPowerBeltRow(PageContext&, FilterSettings& s, int x, int y) {
  const std::optional<int> power = DoubleBeltValueAt(kPowerBelt, x, y);
  if (!power) return false;
  SetOnePower(s, *power);
  return true;
}
bool ClickRedBeltRow(PageContext&, FilterSettings& s, int x, int y) {
  return SetColourPowerAt(kRedBelt, PowerMode::Red, s, x, y);
}
bool ClickGreenBeltRow(PageContext&, FilterSettings& s, int x, int y) {
  return SetColourPowerAt(kGreenBelt, PowerMode::Green, s, x, y);
}
bool ClickBlueBeltRow(PageContext&, FilterSettings& s, int x, int y) {
  return SetColourPowerAt(kBlueBelt, PowerMode::Blue, s, x, y);
}

}  // namespace korvel
