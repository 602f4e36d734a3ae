// A page's tab in the row above the image, as the page registry lists it.
#pragma once

#include <string_view>

#include "platform/color.h"

namespace korvel {

struct PageTab {
  int pageId = 0;
  int slot = 0;  // position k along the row, 60 pixels each
  int code = 0;  // the tab's code
  std::string_view japanese;
  std::string_view english;
  ColorRef color = kBlack;  // the label's colour
};

}  // namespace korvel
