// The Contour page: contour lines over an appointed range of gray values.
#pragma once

#include <span>

#include "pages/contour/contour.h"
#include "ui/appoint_view.h"
#include "ui/calculator.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

struct ContourPageState {
  ContourState contour;
  int ContourCommentSelector = 0;  // 1..10 names the help topic of the last click
};

void ContourReset(PageContext& context, ContourPageState& page);

void EnterContourPage(PageContext& context, ContourPageState& page, int from);
void PaintContourPage(PagePaint& paint, ContourPageState& page);
bool ClickContourPage(PageContext& context, ContourPageState& page, int x, int y);
std::span<const ControlRow<ContourPageState>> ContourPageControls();
// Where the page puts its keypad and its appointment read-out.
const KeypadLayout& ContourKeypadLayout();
const AppointReadoutLayout& ContourReadoutLayout();

inline constexpr PageFunctions<ContourPageState> kContourPage{
    .paint = PaintContourPage, .click = ClickContourPage, .enter = EnterContourPage};

}  // namespace korvel
