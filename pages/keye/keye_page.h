// The K.eye page: runs the Korvel Eye on the working image.
#pragma once

#include <span>

#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

// The variant before any pass button was clicked, and after the page's entry.
constexpr int kKeyeNoVariant = 1;

// The comment of the control clicked last, shown once at the next paint.
enum class KeyeTopic { None, Reset };

struct KeyePageState {
  int KeLimitLevel = 2;
  // The Korvel Eye variant of the last pass button: kKorvelEyeLight, Both
  // or Dark.
  int KeVariant = kKeyeNoVariant;
  bool KeApplyRequest = false;  // the next paint runs a pass
  bool BlindMode = false;       // "on cover": the picture stays covered during a pass
  KeyeTopic KeCommentSelector = KeyeTopic::None;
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
