// HEIF files whose picture data would decode far larger than their header
// declares are refused before the library decodes them, with no picture
// memory taken; well-formed files still open, their HEVC parameter sets read
// as the encoder wrote them.
#include "platform/heif_coded_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/heif_items.h"
#include "platform/hevc_sps.h"
#include "platform/picture_loader.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/photo_formats.h"

namespace korvel {
namespace {

using testing::Bytes;

constexpr PictureExtent kCanvas{960, 672};
const std::string kPictures = std::string(KORVEL_SOURCE_DIR) + "/tests/platform/pictures/";

// The file's image size box changed to declare the given size, its HEVC
// stream left as it was.
Bytes DeclaringSize(Bytes file, std::uint32_t width, std::uint32_t height) {
  const std::string mark = "ispe";
  const auto at = std::search(file.begin(), file.end(), mark.begin(), mark.end());
  EXPECT_NE(at, file.end());
  std::size_t field = std::size_t(at - file.begin()) + 4 + 4;  // past version and flags
  for (const std::uint32_t value : {width, height}) {
    for (int i = 0; i < 4; ++i) file[field++] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  }
  return file;
}

const auto kGrey = [](int x, int y) { return Rgb(x % 256, y % 256, 128); };

// Found, damaged files: the primary grid declares 16 x 24 and its one tile
// is an overlay whose canvas is 6415 x 61276, which the library would fill
// in 1.2 GB before drawing nothing on it. In the second the reference box's
// size is damaged too; the library reads the references all the same.
TEST(HeifCodedSizes, AnOverlayCanvasBeyondTheLimitsIsRefusedNamingTheFile) {
  for (const char* name :
       {"damaged-overlay-canvas.heic", "damaged-overlay-canvas-reference-size.heic"}) {
    const std::string path = kPictures + name;
    const std::size_t before = testing::LargeAllocations();
    const Result<DecodedPicture> picture = LoadPictureFile(path, kCanvas);
    EXPECT_EQ(testing::LargeAllocations(), before) << name;
    ASSERT_FALSE(picture.ok()) << name;
    EXPECT_EQ(picture.error().rfind(path + ": HEIF file: the picture is 6415 x 61276 pixels", 0),
              0u)
        << picture.error();
    EXPECT_NE(picture.error().find("though the file declares 64 x 576"), std::string::npos)
        << picture.error();
  }
}

// The HEVC stream codes 512 x 512 while the header declares 16 x 16: the
// decoder would allocate and decode the stream's size.
TEST(HeifCodedSizes, AStreamFarLargerThanTheDeclaredSizeIsRefusedBeforeDecoding) {
  const Bytes file = DeclaringSize(testing::EncodeHeif(512, 512, kGrey), 16, 16);
  const std::size_t before = testing::LargeAllocations();
  const Result<DecodedPicture> picture = DecodePicture(file, kCanvas);
  EXPECT_EQ(testing::LargeAllocations(), before);
  ASSERT_FALSE(picture.ok());
  EXPECT_NE(picture.error().find("coded at 512 x 512 pixels where the file declares 16 x 16"),
            std::string::npos)
      << picture.error();
}

struct WellFormed {
  int width;
  int height;
};

void PrintTo(const WellFormed& c, std::ostream* out) {
  *out << c.width << "x" << c.height;
}

class WellFormedHeif : public ::testing::TestWithParam<WellFormed> {};

// The encoder codes whole 8-pixel blocks and crops the rest (small pictures
// it codes as a tile of a grid): the parameter set's size is the coded
// item's declared one rounded up, and the picture opens.
TEST_P(WellFormedHeif, CodesItsDeclaredSizeAndOpens) {
  const auto [width, height] = GetParam();
  const Bytes file = testing::EncodeHeif(width, height, kGrey);
  const std::optional<HeifItems> items = ReadHeifItems(file);
  ASSERT_TRUE(items.has_value());
  int codedItems = 0;
  for (const HeifItemId id : ItemsDecodedForPrimary(*items)) {
    const HeifItem& item = items->items.at(id);
    const auto find = [&](std::string_view type) {
      return std::find_if(item.properties.begin(), item.properties.end(),
                          [&](const HeifProperty& p) { return p.type == type; });
    };
    const auto hvcc = find("hvcC");
    const auto ispe = find("ispe");
    if (hvcc == item.properties.end() || ispe == item.properties.end()) continue;
    ++codedItems;
    const PictureExtent declared{int(ispe->body[6] << 8 | ispe->body[7]),
                                 int(ispe->body[10] << 8 | ispe->body[11])};
    for (const PictureExtent coded : ConfigurationCodedSizes(hvcc->body)) {
      EXPECT_EQ(coded,
                (PictureExtent{(declared.width + 7) / 8 * 8, (declared.height + 7) / 8 * 8}));
    }
  }
  EXPECT_EQ(codedItems, 1);
  EXPECT_EQ(HeifCodedSizeRefusal(file), "");
  const Result<DecodedPicture> picture = DecodePicture(file, kCanvas);
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->storedWidth, width);
  EXPECT_EQ(picture->storedHeight, height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WellFormedHeif,
                         ::testing::Values(WellFormed{16, 16}, WellFormed{333, 17},
                                           WellFormed{64, 640}));

// ---- Grids of two tiles, assembled box by box: the encoder writes a grid
// only around the one tile of a small picture ----

void Put(Bytes& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

Bytes MakeBox(std::string_view type, const Bytes& body) {
  Bytes box;
  Put(box, body.size() + 8, 4);
  PutText(box, type);
  box.insert(box.end(), body.begin(), body.end());
  return box;
}

// A full box: version and flags before the body.
Bytes MakeBox(std::string_view type, int version, const Bytes& body) {
  Bytes full;
  Put(full, std::uint64_t(version) << 24, 4);
  full.insert(full.end(), body.begin(), body.end());
  return MakeBox(type, full);
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

Bytes ImageSize(PictureExtent size) {
  Bytes body;
  Put(body, std::uint64_t(size.width), 4);
  Put(body, std::uint64_t(size.height), 4);
  return MakeBox("ispe", 0, body);
}

// A sequence parameter set NAL unit, with its length before it as the
// tiles' data holds it, coding the given square size and nothing after it.
Bytes LengthAndSps(int side) {
  std::vector<bool> bits;
  const auto put = [&](std::uint64_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(i < 64 && (value >> i & 1) != 0);
  };
  const auto golomb = [&](std::uint64_t value) {
    const int length = std::bit_width(value + 1);
    put(0, length - 1);
    put(value + 1, length);
  };
  put(0x4201, 16);  // NAL unit type 33
  put(1, 8);        // parameter set 0, one sub-layer, temporal id nesting
  put(0, 96);       // profile, tier and level
  golomb(0);        // sequence parameter set 0
  golomb(1);        // 4:2:0
  golomb(std::uint64_t(side));
  golomb(std::uint64_t(side));
  bits.resize((bits.size() + 7) / 8 * 8, false);
  Bytes nal;
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    std::uint8_t byte = 0;
    for (std::size_t b = 0; b < 8; ++b) byte = std::uint8_t(byte << 1 | bits[i + b]);
    nal.push_back(byte);
  }
  Bytes out;
  Put(out, nal.size(), 4);
  return Joined({out, nal});
}

// Two 64 x 64 tiles side by side (items 1 and 2, the same coded picture,
// its data after the given bytes) in a grid (item 3, primary) declared
// 128 x 64 whose canvas is the given size.
Bytes GridHeif(PictureExtent canvas, const Bytes& beforeTileData = {}) {
  const Bytes tile = testing::EncodeHeif(64, 64, kGrey);
  const std::optional<HeifItems> items = ReadHeifItems(tile);
  EXPECT_TRUE(items.has_value());
  if (!items) return {};
  const HeifItem& coded = items->items.at(items->primary);
  const Bytes tileData = Joined({beforeTileData, coded.data->Copy(0, coded.data->Size())});
  const Bytes hvcc = [&] {
    for (const HeifProperty& p : coded.properties) {
      if (p.type == "hvcC") return MakeBox("hvcC", Bytes(p.body.begin(), p.body.end()));
    }
    return Bytes{};
  }();
  const Bytes ftyp = [] {
    Bytes body;
    PutText(body, "heic");
    Put(body, 0, 4);
    PutText(body, "mif1heic");
    return MakeBox("ftyp", body);
  }();
  Bytes grid{0, 0, 0, 1};  // version, flags (16-bit sizes), one row, two columns
  Put(grid, std::uint64_t(canvas.width), 2);
  Put(grid, std::uint64_t(canvas.height), 2);
  const auto meta = [&](std::uint64_t tileOffset) {
    Bytes handler(4, 0);
    PutText(handler, "pict");
    handler.resize(handler.size() + 13, 0);  // reserved, and an empty name
    Bytes pitm;
    Put(pitm, 3, 2);
    Bytes iinf;
    Put(iinf, 3, 2);
    for (const auto& [id, type] : {std::pair{1, "hvc1"}, {2, "hvc1"}, {3, "grid"}}) {
      Bytes infe;
      Put(infe, std::uint64_t(id), 2);
      Put(infe, 0, 2);
      PutText(infe, type);
      infe.push_back(0);
      iinf = Joined({iinf, MakeBox("infe", 2, infe)});
    }
    Bytes iloc{0x44, 0x00};  // 4-byte offsets and lengths, no base offsets
    Put(iloc, 3, 2);
    for (const auto& [id, method, offset, length] : {std::tuple{1, 0, tileOffset, tileData.size()},
                                                     {2, 0, tileOffset, tileData.size()},
                                                     {3, 1, std::uint64_t{0}, grid.size()}}) {
      Put(iloc, std::uint64_t(id), 2);
      Put(iloc, std::uint64_t(method), 2);
      Put(iloc, 0, 2);  // this file
      Put(iloc, 1, 2);  // one extent
      Put(iloc, offset, 4);
      Put(iloc, length, 4);
    }
    const Bytes ipco = MakeBox("ipco", Joined({hvcc, ImageSize({64, 64}), ImageSize({128, 64})}));
    const Bytes ipma{0, 0, 0, 3, 0, 1, 2, 0x81, 2, 0, 2, 2, 0x81, 2, 0, 3, 1, 3};
    Bytes dimg;
    for (const int id : {3, 2, 1, 2}) Put(dimg, std::uint64_t(id), 2);
    return MakeBox(
        "meta", 0,
        Joined({MakeBox("hdlr", 0, handler), MakeBox("pitm", 0, pitm), MakeBox("iinf", 0, iinf),
                MakeBox("iloc", 1, iloc), MakeBox("idat", grid),
                MakeBox("iprp", Joined({ipco, MakeBox("ipma", 0, ipma)})),
                MakeBox("iref", 0, MakeBox("dimg", dimg))}));
  };
  const std::uint64_t tileOffset = ftyp.size() + meta(0).size() + 8;
  return Joined({ftyp, meta(tileOffset), MakeBox("mdat", tileData)});
}

struct GridCase {
  const char* name;
  PictureExtent canvas;
  std::string refusal;  // part of it; empty when the picture opens
  Bytes beforeTileData;
};

void PrintTo(const GridCase& c, std::ostream* out) {
  *out << c.name;
}

class GridHeifs : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridHeifs, OpenWhenTheirCanvasIsTheDeclaredSize) {
  const GridCase& c = GetParam();
  const Bytes file = GridHeif(c.canvas, c.beforeTileData);
  const std::size_t before = testing::LargeAllocations();
  const Result<DecodedPicture> picture = DecodePicture(file, kCanvas);
  if (c.refusal.empty()) {
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->storedWidth, 128);
    EXPECT_EQ(picture->storedHeight, 64);
    return;
  }
  EXPECT_EQ(testing::LargeAllocations(), before);
  ASSERT_FALSE(picture.ok());
  EXPECT_NE(picture.error().find(c.refusal), std::string::npos) << picture.error();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridHeifs,
    ::testing::Values(GridCase{"Declared", {128, 64}, ""},
                      GridCase{"FarLarger",
                               {3000, 3000},
                               "coded at 3000 x 3000 pixels where the file declares 128 x 64"},
                      GridCase{
                          "BeyondTheLimits", {12000, 9000}, "the picture is 12000 x 9000 pixels"},
                      // The decoder takes a parameter set among the pictures
                      // as readily as one in the configuration.
                      GridCase{"TileDataCarryingALargerStream",
                               {128, 64},
                               "coded at 4096 x 4096 pixels where the file declares 64 x 64",
                               LengthAndSps(4096)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeifCodedSizes, DamagedBoxesLeaveTheRefusalToTheLibrary) {
  const Bytes file = testing::EncodeHeif(64, 64, kGrey);
  for (std::size_t cut = 0; cut < file.size(); cut += 7) {
    EXPECT_EQ(HeifCodedSizeRefusal(std::span(file).first(cut)), "") << "cut at " << cut;
  }
}

}  // namespace
}  // namespace korvel
