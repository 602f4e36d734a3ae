// The Add colour page: gradational colour along the gray values.
#pragma once

#include <span>

#include "pages/add/add_colour.h"
#include "ui/appoint_view.h"
#include "ui/calculator.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

// The help topic of the control clicked last, shown once at the next paint.
enum class AddTopic {
  None,
  Reset,
  NodColour,
  SetArea,
  Appoint,
  Belt,
  AddColour,
  Save,
  Keep,
  Range
};

struct AddPageState {
  AddColourState add;
  AddTopic AddCommentSelector = AddTopic::None;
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
