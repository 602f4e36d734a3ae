// The Top page: shows the picture, opens files, resets, switches comments
// and the language.
#pragma once

#include <span>

#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

struct TopPageState {
  int TopCommentSelector = 0;
};

// Opening a picture starts every page's work again from it.
void TopOpenReset(PageContext& context, TopPageState& top);
void TopEntryReset(PageContext& context, TopPageState& top);

void EnterTopPage(PageContext& context, TopPageState& top, int from);
void PaintTopPage(PagePaint& paint, TopPageState& top);
bool ClickTopPage(PageContext& context, TopPageState& top, int x, int y);
std::span<const ControlRow<TopPageState>> TopPageControls();

inline constexpr PageFunctions<TopPageState> kTopPage{
    .paint = PaintTopPage, .click = ClickTopPage, .enter = EnterTopPage};

}  // namespace korvel
