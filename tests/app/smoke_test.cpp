// The application can be created in its start state.
#include <gtest/gtest.h>

#include "app/application.h"

TEST(ApplicationStart, CreatesInStartState) {
  EXPECT_NE(korvel::CreateApplication(), nullptr);
}
