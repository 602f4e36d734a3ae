// Counts the large allocations the test binary makes through operator new,
// so a test can show that a stretch of work allocates no picture-sized block.
#pragma once

#include <cstddef>

namespace korvel::testing {

// Blocks of this size or more are counted: a canvas row is 2,880 bytes and a
// canvas 1.9 MB, so anything this large belongs to a picture, a plane or a file.
constexpr std::size_t kLargeAllocationBytes = 64 * 1024;

// How many large blocks were asked for since the program started; compare
// two readings around the work to be checked.
std::size_t LargeAllocations();

}  // namespace korvel::testing
