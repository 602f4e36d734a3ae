// The Filter page's value widgets where the page shows them: the light-core
// belt and diamonds, the four value boxes, the power double belts, the step
// switches and the keypad, and the draw and click of each as a row of the
// page's table.
#pragma once

#include "pages/filter/filter_settings.h"
#include "ui/belt_switch.h"
#include "ui/calculator.h"
#include "ui/controls.h"
#include "ui/diamond_switch.h"
#include "ui/value_box.h"

namespace korvel {

constexpr ColorRef kLightCoreColor = Rgb(128, 180, 192);
constexpr ColorRef kLightCoreText = Rgb(128, 180, 196);
constexpr ColorRef kPowerColor = Rgb(200, 100, 100);
constexpr ColorRef kStepColor = Rgb(220, 220, 100);

constexpr DiamondSwitch kStartDiamond{2, 107, kLightCoreColor};
constexpr DiamondSwitch kEndDiamond{78, 107, kLightCoreColor};
constexpr DiamondSwitch kPowerDiamond{78, 205, kPowerColor};
constexpr DiamondSwitch kStepUpDown{78, 681, kStepColor};
// Drawn beside the step label; the label's own hit area covers it.
constexpr DiamondSwitch kStepLabelDiamond{4, 661, Rgb(220, 220, 220)};

constexpr ValueBox kStartBox{.box = {4, 133, 30, kLightCoreColor}, .textColor = kLightCoreText};
constexpr ValueBox kEndBox{.box = {62, 133, 30, kLightCoreColor}, .textColor = kLightCoreText};
constexpr ValueBox kPowerBox{
    .box = {30, 205, 44, kPowerColor}, .format = ValueFormat::Width4, .textColor = kPowerColor};
constexpr ValueBox kStepBox{
    .box = {30, 681, 44, kStepColor}, .format = ValueFormat::SpaceWidth2, .textColor = kStepColor};

constexpr DoubleBeltSwitch kPowerBelt{2, 238, kPowerColor};
constexpr DoubleBeltSwitch kRedBelt{2, 291, Rgb(255, 200, 200), true};
constexpr DoubleBeltSwitch kGreenBelt{2, 317, Rgb(200, 255, 200), true};
constexpr DoubleBeltSwitch kBlueBelt{2, 343, Rgb(200, 200, 255), true};

// The widgets' draws and clicks, for the rows of the page's table. A click
// answers whether it was taken.
void StepStartDiamond(PageContext& context, FilterSettings& s, int direction);
void StepEndDiamond(PageContext& context, FilterSettings& s, int direction);
void StepPowerDiamond(PageContext& context, FilterSettings& s, int direction);
void StepStepDiamond(PageContext& context, FilterSettings& s, int direction);

void DrawCoreBeltRow(PagePaint& paint, FilterSettings& s);
bool ClickCoreBeltRow(PageContext& context, FilterSettings& s, int x, int y);

void DrawStartBoxRow(PagePaint& paint, FilterSettings& s);
void DrawEndBoxRow(PagePaint& paint, FilterSettings& s);
void DrawPowerBoxRow(PagePaint& paint, FilterSettings& s);
void DrawStepBoxRow(PagePaint& paint, FilterSettings& s);
void ClickStartBoxRow(PageContext& context, FilterSettings& s);
void ClickEndBoxRow(PageContext& context, FilterSettings& s);
void ClickPowerBoxRow(PageContext& context, FilterSettings& s);
void ClickStepBoxRow(PageContext& context, FilterSettings& s);

// The one-power belt and the three per-colour belts, each upper bar then
// lower bar.
void DrawPowerBeltRow(PagePaint& paint, FilterSettings& s);
void DrawRedBeltRow(PagePaint& paint, FilterSettings& s);
void DrawGreenBeltRow(PagePaint& paint, FilterSettings& s);
void DrawBlueBeltRow(PagePaint& paint, FilterSettings& s);
bool ClickPowerBeltRow(PageContext& context, FilterSettings& s, int x, int y);
bool ClickRedBeltRow(PageContext& context, FilterSettings& s, int x, int y);
bool ClickGreenBeltRow(PageContext& context, FilterSettings& s, int x, int y);
bool ClickBlueBeltRow(PageContext& context, FilterSettings& s, int x, int y);

}  // namespace korvel
