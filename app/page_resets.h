// The resets that start each page from its defaults when it is entered.
#pragma once

#include "app/state.h"

namespace korvel {

void TopOpenReset(AppState& state);
void TopEntryReset(AppState& state);
void FilterReset(AppState& state);
void FruitFullReset(AppState& state);
void FruitShortReset(AppState& state);
void MapReset(AppState& state);
void DevelopReset(AppState& state);
void KeyeReset(AppState& state);
void ContourReset(AppState& state);
void AddReset(AppState& state);
void DyeingReset(AppState& state);
void DarkReset(AppState& state);
void GamonReset(AppState& state);

}  // namespace korvel
