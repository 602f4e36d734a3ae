// The Exif data of an export: found in JPEG and PNG files, edited for upright
// pixels at a new size with the thumbnail gone and every other byte in place
// (read back with libexif), and refused whole when it is damaged.
#include "platform/exif_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/exif_orientation.h"
#include "tests/support/camera_exif.h"
#include "tests/support/photo_files.h"

namespace korvel {
namespace {

using testing::CameraExif;
using testing::ExifNumber;
using testing::LoadedExif;
using testing::LoadWithLibexif;
using testing::TiffBuilder;

// A small JPEG that MakeCameraExif embeds as the camera's thumbnail; the tests check that its
// bytes are gone afterwards.
testing::Bytes Thumbnail() {
  return testing::EncodeJpeg(16, 12, [](int x, int y) { return Rgb(16 * x, 20 * y, 90); });
}

bool Contains(const testing::Bytes& data, const testing::Bytes& part) {
  return std::search(data.begin(), data.end(), part.begin(), part.end()) != data.end();
}

// The parameter picks the byte order of the built data; true is big-endian, as the names given
// below say.
class ExifExportTest : public ::testing::TestWithParam<bool> {
 protected:
  // googletest makes a fresh fixture for every test, so tests that change camera do not affect one
  // another.
  CameraExif camera = testing::MakeCameraExif(GetParam(), Thumbnail());
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, ExifExportTest, ::testing::Values(true, false),
                         [](const auto& info) {
                           return info.param ? "BigEndian" : "LittleEndian";
                         });

TEST_P(ExifExportTest, UprightSrgbAtTheNewSizeWithoutTheThumbnail) {
  // The original is 6000 x 4000 turned a quarter: the upright export is tall.
  const Result<std::vector<std::uint8_t>> edited = ExifForExport(camera.tiff, {4000, 6000});
  ASSERT_TRUE(edited) << edited.error();
  const LoadedExif before = LoadWithLibexif(camera.tiff);
  ASSERT_EQ(ExifNumber(before, EXIF_IFD_0, EXIF_TAG_ORIENTATION), 6);
  // libexif's size field is the length of the thumbnail it found.
  ASSERT_GT(before->size, 0u) << "libexif finds the original's thumbnail";

  const LoadedExif after = LoadWithLibexif(edited.value());
  EXPECT_EQ(ExifNumber(after, EXIF_IFD_0, EXIF_TAG_ORIENTATION), 1);
  // The project's own orientation reader must agree with libexif.
  EXPECT_EQ(ExifOrientation(edited.value()), 1);
  EXPECT_EQ(ExifNumber(after, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION), 4000);
  EXPECT_EQ(ExifNumber(after, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION), 6000);
  // Colour space 1 is sRGB.
  EXPECT_EQ(ExifNumber(after, EXIF_IFD_EXIF, EXIF_TAG_COLOR_SPACE), 1);
  // Neither the thumbnail's directory (IFD1) nor its bytes remain.
  EXPECT_EQ(after->ifd[EXIF_IFD_1]->count, 0u);
  EXPECT_EQ(after->size, 0u);
  EXPECT_FALSE(Contains(edited.value(), camera.thumbnail));
  // The thumbnail's directory and bytes ended the data, and are cut off.
  EXPECT_LE(edited->size(), camera.thumbnailDirectory);
}

// Every byte but the edited entries and the thumbnail link is the camera's,
// where the camera put it: offsets inside the maker note stay true.
TEST_P(ExifExportTest, EveryOtherByteStaysWhereItWas) {
  const Result<std::vector<std::uint8_t>> edited = ExifForExport(camera.tiff, {4000, 6000});
  ASSERT_TRUE(edited) << edited.error();
  // Each of these is the start of a 12-byte entry, whose whole span is left out of the byte
  // comparison.
  const std::size_t editedEntries[] = {TiffBuilder::EntryAt(camera.first, 2),  // orientation
                                       TiffBuilder::EntryAt(camera.exif, 3),   // colour space
                                       TiffBuilder::EntryAt(camera.exif, camera.pixelXEntry),
                                       TiffBuilder::EntryAt(camera.exif, camera.pixelYEntry)};
  // The first directory's 4-byte link to the next directory, which points at the thumbnail's
  // directory before the edit.
  const std::size_t link = camera.LinkOf(camera.first);
  // Running only up to the edited size covers the bytes that remain after the thumbnail is cut
  // off.
  for (std::size_t i = 0; i < edited->size(); ++i) {
    const bool inEditedEntry = std::any_of(std::begin(editedEntries), std::end(editedEntries),
                                           [i](std::size_t e) { return i >= e && i < e + 12; });
    if (inEditedEntry || (i >= link && i < link + 4)) continue;
    ASSERT_EQ(edited.value()[i], camera.tiff[i]) << "byte " << i;
  }
  // And libexif reads the same entries, values and maker note as before.
  const LoadedExif before = LoadWithLibexif(camera.tiff);
  const LoadedExif after = LoadWithLibexif(edited.value());
  // The number of entries in each kept directory is unchanged.
  for (ExifIfd ifd : {EXIF_IFD_0, EXIF_IFD_EXIF, EXIF_IFD_GPS, EXIF_IFD_INTEROPERABILITY}) {
    ASSERT_EQ(after->ifd[ifd]->count, before->ifd[ifd]->count) << exif_ifd_get_name(ifd);
  }
  // The maker note must survive byte for byte, which is why nothing around it may move.
  ExifEntry* note = exif_content_get_entry(after->ifd[EXIF_IFD_EXIF], EXIF_TAG_MAKER_NOTE);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(testing::Bytes(note->data, note->data + note->size), camera.makerNote);
}

TEST_P(ExifExportTest, PixelDimensionsTakeTheTypeTheirValueNeeds) {
  // A camera that wrote the widths as SHORT.
  const std::size_t widthEntry = TiffBuilder::EntryAt(camera.exif, camera.pixelXEntry);
  // An entry is tag (2 bytes), type (2), count (4) and value field (4); type 3 is SHORT, the width
  // 6000 goes in the low two bytes of the value field and the upper two are cleared.
  camera.Set(widthEntry + 2, 3, 2);
  camera.Set(widthEntry + 8, 6000, 2);
  camera.Set(widthEntry + 10, 0, 2);
  // 5000 still fits a SHORT; 70000 is above 65535 and needs a LONG.
  for (int width : {5000, 70000}) {
    const Result<std::vector<std::uint8_t>> edited = ExifForExport(camera.tiff, {width, 300});
    ASSERT_TRUE(edited) << edited.error();
    const LoadedExif after = LoadWithLibexif(edited.value());
    EXPECT_EQ(ExifNumber(after, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION), width);
    ExifEntry* entry =
        exif_content_get_entry(after->ifd[EXIF_IFD_EXIF], EXIF_TAG_PIXEL_X_DIMENSION);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->format, width > 65535 ? EXIF_FORMAT_LONG : EXIF_FORMAT_SHORT) << width;
  }
}

// A value the thumbnail directory shares with a kept directory survives the
// clearing; bytes past the thumbnail that something may point at stay.
TEST_P(ExifExportTest, ClearsOnlyWhatTheThumbnailAloneHolds) {
  // The 4-byte value field of the first directory's entry 3, read here and copied into the
  // thumbnail directory's resolution entry so both directories point at the same value bytes.
  const std::uint32_t resolution = camera.Get(TiffBuilder::ValueFieldOf(camera.first, 3), 4);
  camera.Set(TiffBuilder::ValueFieldOf(camera.thumbnailDirectory, camera.thumbnailXResolutionEntry),
             resolution, 4);
  const testing::Bytes beyond = {9, 8, 7, 6, 5, 4, 3, 2};
  // Eight bytes past the thumbnail that nothing here points at, but which must still stay in
  // place.
  camera.tiff.insert(camera.tiff.end(), beyond.begin(), beyond.end());
  const Result<std::vector<std::uint8_t>> edited = ExifForExport(camera.tiff, {4000, 6000});
  ASSERT_TRUE(edited) << edited.error();
  // Unlike the plain case, where the data shrinks, bytes after the thumbnail keep the data at its
  // full length.
  ASSERT_EQ(edited->size(), camera.tiff.size());
  EXPECT_TRUE(std::equal(beyond.begin(), beyond.end(), edited->end() - 8));
  EXPECT_FALSE(Contains(edited.value(), camera.thumbnail));
  const LoadedExif after = LoadWithLibexif(edited.value());
  ExifEntry* x = exif_content_get_entry(after->ifd[EXIF_IFD_0], EXIF_TAG_X_RESOLUTION);
  ASSERT_NE(x, nullptr);
  const ExifRational r = exif_get_rational(x->data, exif_data_get_byte_order(after.get()));
  // The shared value still reads as 300/1 after the thumbnail's copy of the link to it is cleared.
  EXPECT_EQ(r.numerator, 300u);
  EXPECT_EQ(r.denominator, 1u);
}

TEST(ExifExport, DataWithoutThumbnailOrOrientationKeepsItsBytes) {
  TiffBuilder b(false);
  // One Make entry (tag 0x010F), ASCII, 6 bytes counting the terminating zero.
  b.AddDirectory({{0x010F, 2, 6, testing::Ascii("Maker")}});
  const Result<std::vector<std::uint8_t>> edited = ExifForExport(b.bytes, {10, 10});
  ASSERT_TRUE(edited) << edited.error();
  EXPECT_EQ(edited.value(), b.bytes);
}

struct Damage {
  const char* name;
  std::function<void(CameraExif&)> apply;
};

void PrintTo(const Damage& d, std::ostream* out) {
  *out << d.name;
}

class DamagedExif : public ::testing::TestWithParam<Damage> {};

// The whole data is refused, with the reason, and nothing is read out of bounds.
TEST_P(DamagedExif, IsRefused) {
  // Every case starts from big-endian data.
  CameraExif camera = testing::MakeCameraExif(true, Thumbnail());
  GetParam().apply(camera);
  const Result<std::vector<std::uint8_t>> edited = ExifForExport(camera.tiff, {4000, 6000});
  ASSERT_FALSE(edited);
  // The reason given must contain the word damaged.
  EXPECT_NE(edited.error().find("damaged"), std::string::npos) << edited.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedExif,
    ::testing::Values(
        Damage{"Empty", [](CameraExif& c) { c.tiff.clear(); }},
        Damage{"NoTiffHeader", [](CameraExif& c) { c.tiff[0] = 'X'; }},
        Damage{"FirstDirectoryPastTheEnd", [](CameraExif& c) { c.Set(4, 0xFFFF0000, 4); }},
        Damage{"CutInTheFirstDirectory", [](CameraExif& c) { c.tiff.resize(c.first + 20); }},
        Damage{"CutInTheExifDirectory", [](CameraExif& c) { c.tiff.resize(c.exif + 30); }},
        Damage{"CutInTheGpsLatitude", [](CameraExif& c) { c.tiff.resize(c.gps + 42 + 10); }},
        Damage{"CutInTheThumbnail", [](CameraExif& c) { c.tiff.resize(c.thumbnailAt + 5); }},
        Damage{"ExifDirectoryLoopsToTheFirst",
               [](CameraExif& c) {
                 // The Exif pointer is made to point back at the first directory, so following it
                 // would loop.
                 c.Set(TiffBuilder::ValueFieldOf(c.first, c.exifPointerEntry),
                       static_cast<std::uint32_t>(c.first), 4);
               }},
        Damage{"InteropLoopsToTheExifDirectory",
               [](CameraExif& c) {
                 c.Set(TiffBuilder::ValueFieldOf(c.exif, c.interopPointerEntry),
                       static_cast<std::uint32_t>(c.exif), 4);
               }},
        Damage{"ThumbnailLinkLoopsToTheFirst",
               [](CameraExif& c) {
                 // The next-directory link of the first directory is pointed back at itself.
                 c.Set(c.LinkOf(c.first), static_cast<std::uint32_t>(c.first), 4);
               }},
        Damage{"HugeValueCount",
               [](CameraExif& c) { c.Set(TiffBuilder::EntryAt(c.exif, 0) + 4, 0xFFFFFFFF, 4); }},
        Damage{"EntryCountBeyondTheData", [](CameraExif& c) { c.Set(c.exif, 0xFFFF, 2); }},
        Damage{"PointerHoldsTwoOffsets",
               [](CameraExif& c) {
                 // A count of 2 on the GPS pointer entry, which is meant to hold a single offset.
                 c.Set(TiffBuilder::EntryAt(c.first, c.gpsPointerEntry) + 4, 2, 4);
               }},
        Damage{"PointerPastTheEnd",
               [](CameraExif& c) {
                 c.Set(TiffBuilder::ValueFieldOf(c.first, c.gpsPointerEntry), 0xFFFFFF00, 4);
               }},
        Damage{"ThumbnailPastTheEnd",
               [](CameraExif& c) {
                 // Entry 3 of the thumbnail directory is given an offset far past the end of the
                 // data.
                 c.Set(TiffBuilder::ValueFieldOf(c.thumbnailDirectory, 3), 0x7FFFFFFF, 4);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Finding the data in files ----

TEST(ExifOfJpegFile, FindsTheExifSegmentAmongOthers) {
  // The built APP1 payload begins with the 6-byte Exif identifier, which the found span leaves
  // out.
  const testing::Bytes exif = testing::ExifWithOrientation(6, false);
  const testing::Bytes file =
      testing::EncodeJpeg(8, 8, [](int, int) { return Rgb(1, 2, 3); }, {.orientation = 6});
  const std::span<const std::uint8_t> found = ExifOfJpegFile(file);
  EXPECT_TRUE(std::equal(found.begin(), found.end(), exif.begin() + 6, exif.end()));
  EXPECT_EQ(found.size(), exif.size() - 6);

  // An APP1 of another kind (XMP) before it, and fill bytes before a marker.
  testing::Bytes withXmp = {0xFF, 0xD8, 0xFF, 0xFF, 0xE1, 0, 7, 'h', 't', 't', 'p', 0};
  withXmp.insert(withXmp.end(), file.begin() + 2, file.end());
  const std::span<const std::uint8_t> behind = ExifOfJpegFile(withXmp);
  EXPECT_EQ(behind.size(), exif.size() - 6);
}

TEST(ExifOfJpegFile, NothingWithoutExifOrWithBrokenMarkers) {
  const testing::Bytes plain = testing::EncodeJpeg(8, 8, [](int, int) { return Rgb(1, 2, 3); });
  EXPECT_TRUE(ExifOfJpegFile(plain).empty());
  testing::Bytes cut =
      testing::EncodeJpeg(8, 8, [](int, int) { return Rgb(1, 2, 3); }, {.orientation = 3});
  cut.resize(30);  // inside the APP1 segment
  EXPECT_TRUE(ExifOfJpegFile(cut).empty());
  // A length of 1 is shorter than the two bytes the length field itself takes.
  EXPECT_TRUE(ExifOfJpegFile(testing::Bytes{0xFF, 0xD8, 0xFF, 0xE1, 0, 1}).empty());
  EXPECT_TRUE(ExifOfJpegFile(testing::Bytes{'P', 'N', 'G'}).empty());
  EXPECT_TRUE(ExifOfJpegFile({}).empty());
}

TEST(ExifOfPngFile, FindsTheChunkAndStopsAtBrokenOnes) {
  // PNG's eXIf chunk holds the TIFF data alone, without the 6-byte prefix a JPEG segment has.
  const testing::Bytes app1 = testing::ExifWithOrientation(8, false);
  const testing::Bytes exif(app1.begin() + 6, app1.end());
  testing::PngSpec spec;
  spec.rows = {{10, 20, 30}};
  spec.exif = exif;
  const testing::Bytes file = testing::EncodePng(spec);
  const std::span<const std::uint8_t> found = ExifOfPngFile(file);
  EXPECT_EQ(testing::Bytes(found.begin(), found.end()), exif);

  spec.exif.clear();
  EXPECT_TRUE(ExifOfPngFile(testing::EncodePng(spec)).empty());
  testing::Bytes claimsTooMuch = file;
  // Byte 8 is the high byte of the first chunk's length, which becomes far larger than the file.
  claimsTooMuch[8] = 0x7F;  // the first chunk's length
  EXPECT_TRUE(ExifOfPngFile(claimsTooMuch).empty());
  // The PNG signature alone, without any chunks.
  EXPECT_TRUE(ExifOfPngFile(testing::Bytes(file.begin(), file.begin() + 8)).empty());
}

}  // namespace
}  // namespace korvel
