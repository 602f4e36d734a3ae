// The page sections in the order the paint and the click dispatch test them.
#pragma once

#include <span>

#include "app/app_context.h"

namespace korvel {

struct PageSection {
  int pageId;
  void (*paint)(PaintContext&);
  // The page's own controls; the tab row is tested before them.
  bool (*click)(AppContext&, int x, int y);
};

std::span<const PageSection> PageSections();
const PageSection* FindPageSection(int pageId);

}  // namespace korvel
