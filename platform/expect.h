// Programming errors, as opposed to bad input: they stop a test build at
// once with the place and the reason, and are skipped in a release build.
#pragma once

#include <cstdio>
#include <cstdlib>

#ifndef NDEBUG
#define KORVEL_EXPECT(condition, why)                                                   \
  do {                                                                                  \
    if (!(condition)) {                                                                 \
      std::fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, why); \
      std::abort();                                                                     \
    }                                                                                   \
  } while (false)
#else
#define KORVEL_EXPECT(condition, why) \
  do {                                \
  } while (false)
#endif
