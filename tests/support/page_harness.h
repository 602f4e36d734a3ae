// One page's state over a fresh shared block, with a context that answers no
// question and links to no other page: for tests of a page's table, its
// clicks and its resets without the application around it.
#pragma once

#include <memory>

#include "tests/support/message_recorder.h"
#include "tests/support/no_links.h"
#include "ui/page_context.h"

namespace korvel::testing {

template <class PageState>
struct PageHarness {
  std::unique_ptr<ImagePlanes> planes = std::make_unique<ImagePlanes>();
  SharedState shared;
  ChannelStats stats;
  MessageRecorder host;
  NoLinks links;
  PageContext context{shared, *planes, stats, host, links};
  PageState page{};

  // Both blocks back at the values the program starts with.
  void Restart() {
    shared = SharedState{};
    page = PageState{};
  }
};

}  // namespace korvel::testing
