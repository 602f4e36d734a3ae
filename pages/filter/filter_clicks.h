// What each Filter control does to the page's values when clicked, apart from
// the requests that belong to the application (open, keep, help comments).
#pragma once

#include "pages/filter/filter_settings.h"
#include "ui/calculator.h"

namespace korvel {

// The four value boxes: a click selects the box as the calculator's target
// and ends every other selection; a second click deselects it.
void ClickStartBox(FilterSettings& s, Calculator& calc);
void ClickEndBox(FilterSettings& s, Calculator& calc);
void ClickPowerBox(FilterSettings& s, Calculator& calc);
void ClickStepBox(FilterSettings& s, Calculator& calc);

void ToggleLightCore(FilterSettings& s);
void ToggleSpectrumCore(FilterSettings& s);
void ToggleColorPower(FilterSettings& s);

// The light-core diamonds (direction -1 or +1) and belt: they switch the light
// core on, so the change shows at once.
void ClickCoreStartDiamond(FilterSettings& s, int direction);
void ClickCoreEndDiamond(FilterSettings& s, int direction);
void ClickLightCoreBelt(FilterSettings& s, int x);

// The colour-power controls change the power without switching it on.
void ClickPowerDiamond(FilterSettings& s, int direction);
void SetOnePower(FilterSettings& s, int power);
// colour: Red, Green or Blue, the PerColourMode it sets.
void SetColourPower(FilterSettings& s, PowerMode colour, int power);

// A quick value switches the colour power on with one power for all colours.
void ChooseQuickPower(FilterSettings& s, int power);
bool QuickPowerPressed(const FilterSettings& s, int power);

void ClickStepDiamond(FilterSettings& s, int direction);

}  // namespace korvel
