// The K.eye page: runs the Korvel Eye on the working image.
#pragma once

#include <span>

#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

struct KeyePageState {
  int KeLimitLevel = 2;
  int KeApplyRequest = 0;
  int BlindMode = 0;
  int KeCommentSelector = 0;
};

void KeyeReset(PageContext& context, KeyePageState& keye);
// What the Top page may do to this page's values.
void ClearBlindMode(KeyePageState& keye);
void CancelPass(KeyePageState& keye);

void EnterKeyePage(PageContext& context, KeyePageState& keye, int from);
void PaintKeyePage(PagePaint& paint, KeyePageState& keye);
bool ClickKeyePage(PageContext& context, KeyePageState& keye, int x, int y);
std::span<const ControlRow<KeyePageState>> KeyePageControls();

inline constexpr PageFunctions<KeyePageState> kKeyePage{
    .paint = PaintKeyePage, .click = ClickKeyePage, .enter = EnterKeyePage};

}  // namespace korvel
