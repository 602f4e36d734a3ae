// The Add colour page: gradational colour along the gray values.
#pragma once

#include <span>

#include "pages/add/add_colour.h"
#include "ui/appoint_view.h"
#include "ui/calculator.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

struct AddPageState {
  AddColourState add;
  int AddCommentSelector = 0;  // 1..9 names the help topic of the last click
};

void AddReset(PageContext& context, AddPageState& page);

void EnterAddPage(PageContext& context, AddPageState& page, int from);
void PaintAddPage(PagePaint& paint, AddPageState& page);
bool ClickAddPage(PageContext& context, AddPageState& page, int x, int y);
std::span<const ControlRow<AddPageState>> AddPageControls();
// Where the page puts its keypad and its appointment read-out.
const KeypadLayout& AddKeypadLayout();
const AppointReadoutLayout& AddReadoutLayout();

inline constexpr PageFunctions<AddPageState> kAddPage{
    .paint = PaintAddPage, .click = ClickAddPage, .enter = EnterAddPage};

}  // namespace korvel
