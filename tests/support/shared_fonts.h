// The installed faces, opened once for the whole test binary: opening runs a
// fontconfig scan, and the glyph cache only ever grows, which no test minds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/font_store.h"

namespace korvel::testing {

inline FontStore& SharedFonts() {
  static std::unique_ptr<FontStore> fonts = [] {
    Result<std::unique_ptr<FontStore>> opened = FontStore::Open();
    if (!opened) {
      ADD_FAILURE() << opened.error();
      std::abort();
    }
    return std::move(opened.value());
  }();
  return *fonts;
}

// A fixture for tests of the installed faces themselves.
class InstalledFontsTest : public ::testing::Test {
 protected:
  FontStore& Fonts() { return SharedFonts(); }
};

}  // namespace korvel::testing
