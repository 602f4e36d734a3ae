// The Exif orientation reader: both byte orders, the tag among others, and
// every kind of damaged or hostile directory read safely as upright.
#include "platform/exif_orientation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/photo_files.h"

namespace korvel {
namespace {

using testing::Bytes;
using testing::ExifWithOrientation;

// The TIFF part of an APP1 payload.
Bytes Tiff(const Bytes& app1) {
  return Bytes(app1.begin() + 6, app1.end());
}

// Big-endian TIFF data with these directory entries (tag, type, count, value).
Bytes TiffWith(std::vector<std::array<std::uint32_t, 4>> entries, std::uint32_t claimedCount = 0) {
  Bytes tiff{'M', 'M', 0, 42, 0, 0, 0, 8};
  auto put = [&](std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
      tiff.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put(claimedCount != 0 ? claimedCount : static_cast<std::uint32_t>(entries.size()), 2);
  for (const auto& [tag, type, count, value] : entries) {
    put(tag, 2);
    put(type, 2);
    put(count, 4);
    put(value, 2);
    put(0, 2);
  }
  put(0, 4);
  return tiff;
}

struct OrientationCase {
  const char* name;
  Bytes tiff;
  int expected;
};

void PrintTo(const OrientationCase& c, std::ostream* out) {
  *out << c.name;
}

class ExifOrientationCases : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(ExifOrientationCases, ReadsTheTagOrFallsBackToUpright) {
  EXPECT_EQ(ExifOrientation(GetParam().tiff), GetParam().expected);
}

Bytes Truncated(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExifOrientationCases,
    ::testing::Values(
        OrientationCase{"BigEndian", Tiff(ExifWithOrientation(6, false)), 6},
        OrientationCase{"LittleEndian", Tiff(ExifWithOrientation(8, true)), 8},
        OrientationCase{"AmongOtherTags",
                        TiffWith({{0x010F, 2, 4, 0}, {0x0110, 2, 4, 0}, {0x0112, 3, 1, 3}}), 3},
        OrientationCase{"NoOrientationTag", TiffWith({{0x010F, 2, 4, 0}}), 1},
        OrientationCase{"ValueZero", TiffWith({{0x0112, 3, 1, 0}}), 1},
        OrientationCase{"ValueNine", TiffWith({{0x0112, 3, 1, 9}}), 1},
        OrientationCase{"WrongType", TiffWith({{0x0112, 4, 1, 6}}), 1},
        OrientationCase{"SeveralValues", TiffWith({{0x0112, 3, 2, 6}}), 1},
        // The count claims far more entries than the data holds; the one
        // that is there is still found and nothing past the end is read.
        OrientationCase{"CountBeyondData", TiffWith({{0x0112, 3, 1, 5}}, 0xFFFF), 5},
        OrientationCase{"EntryCutShort", Truncated(TiffWith({{0x0112, 3, 1, 6}}), 8 + 2 + 9), 1},
        OrientationCase{"DirectoryPastEnd", Bytes{'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 1},
        OrientationCase{"CountCutShort", Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 1}, 1},
        OrientationCase{"NoByteOrderMark", Bytes{'X', 'X', 0, 42, 0, 0, 0, 8, 0, 0}, 1},
        OrientationCase{"WrongMagic", Bytes{'M', 'M', 0, 43, 0, 0, 0, 8, 0, 0}, 1},
        OrientationCase{"Empty", Bytes{}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExifOrientationOfApp1, NeedsTheExifMarkBeforeTheTiffData) {
  const Bytes exif = ExifWithOrientation(7, true);
  EXPECT_EQ(ExifOrientationOfApp1(exif), 7);
  Bytes otherApp1 = exif;
  otherApp1[0] = 'h';  // e.g. an XMP segment
  EXPECT_EQ(ExifOrientationOfApp1(otherApp1), 1);
  EXPECT_EQ(ExifOrientationOfApp1(Bytes{'E', 'x', 'i', 'f'}), 1);
}

}  // namespace
}  // namespace korvel
