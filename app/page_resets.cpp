// Page resets: each sets a fixed list of variables to constants.
#include "app/page_resets.h"

namespace korvel {
namespace {

// Both Top resets return the Top page and the Korvel Eye size and blind
// switches to their start values.
void ResetTopCommon(AppState& state) {
  state.shared.LightCoreMode = 0;
  state.shared.PageCommentRequest = kPageTop;
  state.shared.HelpSwitch = 1;
  state.shared.KeSizeSelector = 0;
  state.top = TopPageState{};
  state.keye.BlindMode = 0;
}

}  // namespace

void TopOpenReset(AppState& state) {
  ResetTopCommon(state);
  state.shared.FirstCapture = 1;
}

void TopEntryReset(AppState& state) {
  ResetTopCommon(state);
}

void FilterReset(AppState& state) {
  state.shared.FirstCapture = 1;
  state.shared.LightCoreMode = 0;
  state.shared.PageCommentRequest = kPageFilter;
  state.filter = FilterPageState{};
}

// The Fruit page's own variables arrive with the page; the resets set no
// shared variables.
void FruitFullReset(AppState&) {}
void FruitShortReset(AppState&) {}

void MapReset(AppState& state) {
  state.shared.PageCommentRequest = kPageMap;
  state.shared.ViewScale = 4;
}

void DevelopReset(AppState& state) {
  state.shared.PageCommentRequest = kPageDevelop;
}

void KeyeReset(AppState& state) {
  state.shared.KeSizeSelector = 0;
  state.shared.KeVariant = 1;
  state.shared.PageCommentRequest = kPageKeye;
  state.shared.KeepRequest = 0;
  state.keye.KeLimitLevel = 2;
  state.keye.BlindMode = 0;
}

void ContourReset(AppState& state) {
  state.shared.PageCommentRequest = kPageContour;
}
void AddReset(AppState& state) {
  state.shared.PageCommentRequest = kPageAdd;
}
void DyeingReset(AppState&) {}
void DarkReset(AppState&) {}
void GamonReset(AppState& state) {
  state.shared.ViewScale = 2;
}

}  // namespace korvel
