// The application on the headless window, driven as a user would drive it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/korvel_application.h"
#include "app/pages.h"
#include "platform/headless/headless_host.h"
#include "tests/support/shared_fonts.h"

namespace korvel::testing {

struct Point {
  int x = 0;
  int y = 0;
};

// The middle of a page's tab, from the page registry.
inline Point TabSpot(int pageId) {
  const PageEntry* page = FindPage(pageId);
  EXPECT_NE(page, nullptr) << "no page " << pageId;
  if (page == nullptr) return {};
  return {kTabRowRect.left + kTabWidth * page->tab.slot + kTabWidth / 2,
          (kTabRowRect.top + kTabRowRect.bottom) / 2};
}

struct AppSession {
  std::ostringstream log;
  KorvelApplication app;
  HeadlessHost host{app, SharedFonts(), log};

  SharedState& Shared() { return app.State().shared; }
  AppState& State() { return app.State(); }

  // Starts the program and answers its first open dialog with this file
  // (or cancels it when the path is empty).
  void Start(const std::string& picture) {
    if (!picture.empty()) host.QueueOpenAnswer(DialogAnswer{std::filesystem::path(picture)});
    host.Start("start");
  }
  void Click(int x, int y) {
    host.Deliver({MessageKind::LeftButtonDown, x, y});
    host.Deliver({MessageKind::LeftButtonUp, x, y});
  }
  // A press and release in the middle of a page's tab.
  void OpenPage(int pageId) {
    const Point tab = TabSpot(pageId);
    Click(tab.x, tab.y);
  }
  // A press alone sets state; only the release repaints.
  void Press(int x, int y) { host.Deliver({MessageKind::LeftButtonDown, x, y}); }
  void Key(int key) { host.Deliver({MessageKind::KeyDown, 0, 0, key}); }
  void Expose() { host.Expose(); }
  ColorRef Pixel(int x, int y) const { return host.Client().At(x, y); }
};

}  // namespace korvel::testing
