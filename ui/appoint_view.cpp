// Drawing the appointment read-out in the page's current font.
#include "ui/appoint_view.h"

#include <cstdio>
#include <string>

namespace korvel {
namespace {

// Pads the value on the left to three characters so the read-outs line up: 7 becomes "  7" and 128
// stays "128". A value above 999 only makes the text wider.
std::string ThreeDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  return text;
}

}  // namespace

void DrawAppointReadout(PagePaint& paint, const AppointReadoutLayout& layout) {
  const AppointReadout& readout = paint.shared.Appointment;
  if (!readout.appointing) return;
  DrawLabel(paint, layout.red, ThreeDigits(readout.readRed), false);
  DrawLabel(paint, layout.green, ThreeDigits(readout.readGreen), false);
  DrawLabel(paint, layout.blue, ThreeDigits(readout.readBlue), false);
  DrawLabel(paint, layout.caption, Pick(paint.language(), "濃淡値", "gray"), false);
  DrawLabel(paint, layout.gray, ThreeDigits(readout.readGray), false);
  // The Add page is the only one whose layout has a rangeLine. The 255 minimum and a read gray of
  // 0 both mean "nothing yet", so either one hides the range.
  if (layout.rangeLine && readout.appointedMin != 255 && readout.readGray != 0) {
    char text[48];
    std::snprintf(text, sizeof text, "[%3d ～ %3d]", readout.appointedMin, readout.appointedMax);
    DrawLabel(paint, *layout.rangeLine, text, false);
  }
}

}  // namespace korvel
