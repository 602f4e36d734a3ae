// The Contour page: contour lines over an appointed range of gray values.
#pragma once

#include <span>

#include "pages/contour/contour.h"
#include "ui/appoint_view.h"
#include "ui/calculator.h"
#include "ui/controls.h"
#include "ui/page.h"

namespace korvel {

// The help topic of the control clicked last, shown once at the next paint.
enum class ContourTopic {
  None,
  Reset,
  SetArea,
  Appoint,
  Belt,
  Range,
  Step,
  ColourType,
  Operation,
  Save,
  Keep,
};

struct ContourPageState {
  ContourState contour;
  ContourTopic ContourCommentSelector = ContourTopic::None;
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
