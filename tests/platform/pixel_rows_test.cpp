// The canvas row conversions: every row length, so that the eight-pixel
// steps and the pixels left over after them are all checked; the values a
// pixel should get; and nothing written past the row.
#include "platform/pixel_rows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace korvel {
namespace {

constexpr std::uint8_t kUntouched = 0xA5;
// Room after the row that a conversion must leave as it found it.
constexpr int kGuard = 40;
// Every remainder of an eight-pixel step, at several lengths, and the canvas.
const std::vector<int> kCounts = [] {
  std::vector<int> counts;
  for (int n = 0; n <= 40; ++n) counts.push_back(n);
  counts.push_back(960);
  return counts;
}();

std::uint8_t ByteAt(int i) {
  return static_cast<std::uint8_t>(i * 37 + i / 7);
}

// Plane values of every kind: in range, past either end, the extremes.
std::int32_t ValueAt(int i, int channel) {
  constexpr std::int32_t kOdd[] = {-1, 256, 300, -255, INT_MIN, INT_MAX, 511, 65535};
  if ((i + channel) % 3 == 0) return kOdd[(i + channel) % 8];
  return (i * 53 + channel * 17) % 256;
}

// Filled with values to be read, exactly count long, so that the sanitizer
// sees a read past the row; or with room after the row to be written.
struct Planes {
  std::vector<std::int32_t> blue, green, red;
  explicit Planes(int count, bool fill) {
    for (int c = 0; c < 3; ++c) {
      std::vector<std::int32_t>& plane = c == 0 ? blue : c == 1 ? green : red;
      plane.assign(static_cast<std::size_t>(fill ? count : count + kGuard), 0x5A5A5A5A);
      for (int i = 0; fill && i < count; ++i) plane[i] = ValueAt(i, c);
    }
  }
};

TEST(PixelRows, BytesBecomeWindowPixels) {
  for (const int count : kCounts) {
    SCOPED_TRACE(count);
    std::vector<std::uint8_t> bgr(static_cast<std::size_t>(3 * count));
    for (int i = 0; i < 3 * count; ++i) bgr[i] = ByteAt(i);
    std::vector<ColorRef> fast(count + kGuard, 0xA5A5A5A5);
    std::vector<ColorRef> plain = fast;
    BgrRowToPixels(bgr.data(), fast.data(), count);
    portable::BgrRowToPixels(bgr.data(), plain.data(), count);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(plain[i], Rgb(bgr[3 * i + 2], bgr[3 * i + 1], bgr[3 * i])) << "pixel " << i;
    }
    EXPECT_EQ(fast, plain);
  }
}

TEST(PixelRows, PlaneValuesKeepTheirLowEightBits) {
  for (const int count : kCounts) {
    SCOPED_TRACE(count);
    const Planes planes(count, true);
    std::vector<std::uint8_t> fast(static_cast<std::size_t>(3 * count + kGuard), kUntouched);
    std::vector<std::uint8_t> plain = fast;
    PlaneRowToBgr(planes.blue.data(), planes.green.data(), planes.red.data(), fast.data(), count);
    portable::PlaneRowToBgr(planes.blue.data(), planes.green.data(), planes.red.data(),
                            plain.data(), count);
    for (int i = 0; i < 3 * count; ++i) {
      ASSERT_EQ(plain[i], static_cast<std::uint8_t>(ValueAt(i / 3, i % 3) & 0xff)) << "byte " << i;
    }
    for (int i = 3 * count; i < 3 * count + kGuard; ++i) ASSERT_EQ(plain[i], kUntouched);
    EXPECT_EQ(fast, plain);
  }
}

// Straight from the planes to the window, a pixel is what storing its values
// into bytes and copying those to the window gives, odd values included.
TEST(PixelRows, PlaneValuesBecomeWindowPixelsAsThroughBytes) {
  for (const int count : kCounts) {
    SCOPED_TRACE(count);
    const Planes planes(count, true);
    std::vector<std::uint8_t> bgr(static_cast<std::size_t>(3 * count));
    portable::PlaneRowToBgr(planes.blue.data(), planes.green.data(), planes.red.data(), bgr.data(),
                            count);
    std::vector<ColorRef> throughBytes(count + kGuard, 0xA5A5A5A5);
    std::vector<ColorRef> direct = throughBytes;
    portable::BgrRowToPixels(bgr.data(), throughBytes.data(), count);
    PlaneRowToPixels(planes.blue.data(), planes.green.data(), planes.red.data(), direct.data(),
                     count);
    EXPECT_EQ(direct, throughBytes);
  }
}

TEST(PixelRows, BytesBecomePlaneValues) {
  for (const int count : kCounts) {
    SCOPED_TRACE(count);
    std::vector<std::uint8_t> bgr(static_cast<std::size_t>(3 * count));
    for (int i = 0; i < 3 * count; ++i) bgr[i] = ByteAt(i);
    Planes fast(count, false);
    Planes plain(count, false);
    BgrRowToPlanes(bgr.data(), fast.blue.data(), fast.green.data(), fast.red.data(), count);
    portable::BgrRowToPlanes(bgr.data(), plain.blue.data(), plain.green.data(), plain.red.data(),
                             count);
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(plain.blue[i], bgr[3 * i]);
      ASSERT_EQ(plain.green[i], bgr[3 * i + 1]);
      ASSERT_EQ(plain.red[i], bgr[3 * i + 2]);
    }
    EXPECT_EQ(plain.blue[count], 0x5A5A5A5A);
    EXPECT_EQ(fast.blue, plain.blue);
    EXPECT_EQ(fast.green, plain.green);
    EXPECT_EQ(fast.red, plain.red);
  }
}

}  // namespace
}  // namespace korvel
