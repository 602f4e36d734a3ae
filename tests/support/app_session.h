// The application on the headless window, driven as a user would drive it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/korvel_application.h"
#include "platform/headless/headless_host.h"
#include "tests/support/shared_fonts.h"

namespace korvel::testing {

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
  void Key(int key) { host.Deliver({MessageKind::KeyDown, 0, 0, key}); }
  void Expose() { host.Expose(); }
  ColorRef Pixel(int x, int y) const { return host.Client().At(x, y); }
};

}  // namespace korvel::testing
