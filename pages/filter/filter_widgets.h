// The Filter page's value widgets where the page shows them: the light-core
// belt and diamonds, the four value boxes, the power double belts, the step
// switches and the keypad, with what a click on each does.
#pragma once

#include "pages/filter/filter_settings.h"
#include "platform/painter.h"
#include "ui/belt_switch.h"
#include "ui/calculator.h"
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

struct FilterWidgetClick {
  bool hit = false;
  bool calculatorComment = false;  // a calculator key asked for its comment
};

// Tries the widgets in the page's click order; the plain labels between them
// in that order never overlap them.
FilterWidgetClick ClickFilterWidgets(FilterSettings& s, Calculator& calc, int x, int y);

void DrawLightCoreWidgets(Painter& painter, const FilterSettings& s);
void DrawPowerWidgets(Painter& painter, const FilterSettings& s);
void DrawStepWidgets(Painter& painter, const FilterSettings& s);

}  // namespace korvel
