// The Gamon page: colour-distribution graphs of the view area.
#pragma once

#include <memory>
#include <span>

#include "pages/gamon/gamon_display.h"
#include "pages/gamon/gamon_state.h"
#include "ui/controls.h"
#include "ui/page.h"
#include "ui/view_area.h"

namespace korvel {

struct GamonPageState {
  GamonState factors;
  // Rebuilt at every paint; kept here only so no paint allocates them.
  std::unique_ptr<GamonTables> tables = std::make_unique<GamonTables>();
};

// On entry and by "get image": factors 1, the view area at x2.
void GamonReset(PageContext& context, GamonPageState& gamon);

void EnterGamonPage(PageContext& context, GamonPageState& gamon, int from);
void PaintGamonPage(PagePaint& paint, GamonPageState& gamon);
bool ClickGamonPage(PageContext& context, GamonPageState& gamon, int x, int y);

std::span<const ControlRow<GamonPageState>> GamonPageControls();

inline constexpr PageFunctions<GamonPageState> kGamonPage{
    .paint = PaintGamonPage, .click = ClickGamonPage, .enter = EnterGamonPage};

}  // namespace korvel
