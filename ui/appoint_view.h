// The appointment read-out as the Contour and Add pages draw it: the read
// red, green, blue and gray values and, on the Add page, the appointed range.
#pragma once

#include <optional>

#include "ui/controls.h"

namespace korvel {

struct AppointReadoutLayout {
  ControlLook red;
  ControlLook green;
  ControlLook blue;
  ControlLook caption;
  ControlLook gray;
  std::optional<ControlLook> rangeLine;  // the Add page's "[min ～ max]"
};

constexpr ColorRef kReadoutGrayText = Rgb(128, 128, 128);
constexpr ColorRef kReadoutRangeText = Rgb(64, 64, 64);

// Draws nothing while appointing is off. The range line shows only once a
// gray other than black has been read and something has been appointed.
void DrawAppointReadout(PagePaint& paint, const AppointReadoutLayout& layout);

}  // namespace korvel
