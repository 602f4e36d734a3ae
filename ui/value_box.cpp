// Value box text and drawing.
#include "ui/value_box.h"

#include <cstdio>

namespace korvel {

// Widths are minimums and nothing is cut: 7 as SpaceWidth2 gives "  7", and 12345 as Width3 gives
// "12345". Any format not listed here is written in three columns.
std::string FormatValue(ValueFormat format, int value) {
  char text[16];
  switch (format) {
    case ValueFormat::Width4:
      std::snprintf(text, sizeof text, "%4d", value);
      break;
    case ValueFormat::SpaceWidth2:
      std::snprintf(text, sizeof text, " %2d", value);
      break;
    default:
      std::snprintf(text, sizeof text, "%3d", value);
      break;
  }
  return text;
}

// Selected draws the box pressed, otherwise raised, in the box's own text colour.
void DrawValueBox(Painter& painter, const ValueBox& valueBox, int value, bool selected) {
  DrawLabelBox(painter, valueBox.box, FormatValue(valueBox.format, value),
               selected ? LabelLook::Pressed : LabelLook::Raised, valueBox.textColor);
}

}  // namespace korvel
