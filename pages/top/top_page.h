// The Top page: shows the picture, opens files, resets, switches comments
// and the language.
#pragma once

#include <span>

#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

// The comment of the control clicked last, shown once at the next paint.
enum class TopTopic { None, CommentSwitch, ResetMark, Language };

struct TopPageState {
  TopTopic TopCommentSelector = TopTopic::None;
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
