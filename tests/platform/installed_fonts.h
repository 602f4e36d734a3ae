// A test fixture holding the installed faces, opened once per test binary.
#pragma once

#include <gtest/gtest.h>

#include "platform/font_store.h"

namespace korvel::testing {

class InstalledFontsTest : public ::testing::Test {
 protected:
  // Opening runs a fontconfig scan, so one store serves the whole binary; its
  // glyph cache only ever grows, which no test depends on.
  void SetUp() override {
    static auto store = FontStore::Open();
    ASSERT_TRUE(store.ok()) << store.error();
    fonts_ = store.value().get();
  }
  FontStore& Fonts() { return *fonts_; }

 private:
  FontStore* fonts_ = nullptr;
};

}  // namespace korvel::testing
