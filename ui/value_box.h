// The value box: a labelled box showing one integer of its page, drawn
// pressed while it is the calculator's target.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/painter.h"
#include "ui/label_box.h"

namespace korvel {

// How the box writes its number: right-aligned in 3 or 4 characters, or in
// 2 characters after one space.
enum class ValueFormat { Width3, Width4, SpaceWidth2 };

std::string FormatValue(ValueFormat format, int value);

struct ValueBox {
  LabelBox box;
  ValueFormat format = ValueFormat::Width3;
  ColorRef textColor = kLabelBoxText;
  Rect hit = box.Area();
};

void DrawValueBox(Painter& painter, const ValueBox& valueBox, int value, bool selected);

}  // namespace korvel
