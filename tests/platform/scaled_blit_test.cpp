// The enlarging blit: every client pixel becomes an identical block, the
// rest of the target is white, and nothing is written outside the target.
#include "platform/scaled_blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace korvel {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kUntouched = 0x12345678u;

// A small client area with a different colour in every pixel.
Surface Pattern(int width, int height) {
  Surface client(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) client.Set(x, y, Rgb(10 + x, 100 + y, 200 + x + y));
  }
  return client;
}

std::uint32_t Xrgb(ColorRef c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

// A target of the given size whose rows run on past its width by 'slack'
// pixels, all marked untouched.
struct Target {
  int width, height, slack;
  std::vector<std::uint32_t> memory;

  Target(int w, int h, int s = 0)
      : width(w), height(h), slack(s), memory(static_cast<std::size_t>(w + s) * h, kUntouched) {}
  XrgbPixels Pixels() {
    return {memory.data(), width, height, static_cast<std::ptrdiff_t>(width + slack) * 4};
  }
  std::uint32_t At(int x, int y) const {
    return memory[static_cast<std::size_t>(y) * (width + slack) + x];
  }
};

// What the target must show at (x, y).
std::uint32_t Expected(const Surface& client, int factor, int x, int y) {
  if (x >= client.width * factor || y >= client.height * factor) return kOpaqueWhite;
  return Xrgb(client.At(x / factor, y / factor));
}

void ExpectShows(const Target& target, const Surface& client, int factor) {
  for (int y = 0; y < target.height; ++y) {
    for (int x = 0; x < target.width + target.slack; ++x) {
      const std::uint32_t want = x < target.width ? Expected(client, factor, x, y) : kUntouched;
      ASSERT_EQ(target.At(x, y), want) << "factor " << factor << " at (" << x << ", " << y << ")";
    }
  }
}

TEST(BlitScaled, ConvertsTheColourOrderAndMakesPixelsOpaque) {
  Surface client(1, 1);
  client.Set(0, 0, Rgb(0x12, 0x34, 0x56));
  Target target(1, 1);
  BlitScaled(client, 1, target.Pixels());
  EXPECT_EQ(target.At(0, 0), 0xFF123456u);
}

TEST(BlitScaled, EveryClientPixelBecomesAnIdenticalBlock) {
  // Wide enough that the vector loops run whole and leave a remainder.
  const Surface client = Pattern(37, 5);
  for (int factor = 1; factor <= 3; ++factor) {
    Target target(37 * factor, 5 * factor);
    BlitScaled(client, factor, target.Pixels());
    ExpectShows(target, client, factor);
  }
}

TEST(BlitScaled, ALargerTargetIsWhiteBeyondTheClientAndItsPaddingIsLeftAlone) {
  const Surface client = Pattern(9, 4);
  for (int factor = 1; factor <= 3; ++factor) {
    Target target(9 * factor + 5, 4 * factor + 3, 2);
    BlitScaled(client, factor, target.Pixels());
    ExpectShows(target, client, factor);
  }
}

TEST(BlitScaled, ASmallerTargetShowsWhatFitsEvenWhereItCutsABlock) {
  const Surface client = Pattern(9, 4);
  for (int factor = 1; factor <= 3; ++factor) {
    // One pixel short in both directions: the last block is cut.
    Target cut(9 * factor - 1, 4 * factor - 1, 1);
    BlitScaled(client, factor, cut.Pixels());
    ExpectShows(cut, client, factor);
    Target tiny(1, 1);
    BlitScaled(client, factor, tiny.Pixels());
    ExpectShows(tiny, client, factor);
  }
}

}  // namespace
}  // namespace korvel
