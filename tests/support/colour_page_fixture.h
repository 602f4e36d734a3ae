// The fixture the Dyeing and Dark page tests share: a grey picture shown and
// captured on the Top page, then the page's tab.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/app_session.h"
#include "tests/support/canvas_pixels.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_pictures.h"
#include "tests/support/text_probe.h"

namespace korvel::testing {

// Canvas pixel (80, 100) of a 320 x 240 picture, as the window shows it.
constexpr Point kShownPixel{200, 150};

template <int PageId, int Grey>
struct ColourPageFixture : ::testing::Test {
  TempFolder folder;
  AppSession session;

  ColourPageFixture() {
    const std::string path = (folder / "grey.bmp").string();
    WriteBmp(path, 320, 240, [](int, int) { return Rgb(Grey, Grey, Grey); });
    session.Start(path);
    session.OpenPage(PageId);
  }
  void Click(Point p) { session.Click(p.x, p.y); }
  // A press sets the values; only the release repaints.
  void Press(Point p) { session.Press(p.x, p.y); }
  ColorRef Shown() { return session.Pixel(kShownPixel.x, kShownPixel.y); }
  // The working planes' pixel at canvas (x, y), before any paint shows it.
  ColorRef Working(int x, int y) { return PlanePixel(session.app.Planes().work, x, y); }
  // The heading over keep and save, drawn whole in each language.
  void ExpectSetHeadingWhole(std::string_view japanese, std::string_view english) {
    for (const auto& [language, text] :
         {std::pair{Language::Japanese, japanese}, std::pair{Language::English, english}}) {
      session.Shared().UiLanguage = language;
      session.Expose();
      EXPECT_TRUE(
          ShowsWholeText(session.host.Client(), 6, 634, kLabelFont12, Rgb(64, 64, 64), text))
          << text;
    }
  }
  // A keep file written in the current folder, whole.
  static std::vector<std::uint8_t> KeepFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace korvel::testing
