// All state of the running program: the shared block and each page's own
// block, each starting from the values the program starts with.
#pragma once

#include "image/channel_stats.h"
#include "pages/add/add_page.h"
#include "pages/contour/contour_page.h"
#include "pages/dark/dark_page.h"
#include "pages/develop/develop_page.h"
#include "pages/dyeing/dyeing_page.h"
#include "pages/filter/filter_page.h"
#include "pages/fruit/fruit_page.h"
#include "pages/gamon/gamon_page.h"
#include "pages/keye/keye_page.h"
#include "pages/map/map_page.h"
#include "pages/top/top_page.h"
#include "ui/shared_state.h"

namespace korvel {

struct AppState {
  SharedState shared;
  ChannelStats stats;
  TopPageState top;
  FilterPageState filter;
  FruitPageState fruit;
  MapPageState map;
  DevelopPageState develop;
  KeyePageState keye;
  ContourPageState contour;
  AddPageState add;
  DyeingPageState dyeing;
  DarkPageState dark;
  GamonPageState gamon;
};

}  // namespace korvel
