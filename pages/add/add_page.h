// The Add colour page: gradational colour along the gray values.
#pragma once

#include "ui/page.h"

namespace korvel {

struct AddPageState {};

void AddReset(PageContext& context, AddPageState& add);

void EnterAddPage(PageContext& context, AddPageState& add, int from);
void PaintAddPage(PagePaint& paint, AddPageState& add);
bool ClickAddPage(PageContext& context, AddPageState& add, int x, int y);

inline constexpr PageFunctions<AddPageState> kAddPage{
    .paint = PaintAddPage, .click = ClickAddPage, .enter = EnterAddPage};

}  // namespace korvel
