// A test fixture holding the installed faces, shared by the whole test binary.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/shared_fonts.h"

namespace korvel::testing {

class InstalledFontsTest : public ::testing::Test {
 protected:
  FontStore& Fonts() { return SharedFonts(); }
};

}  // namespace korvel::testing
