// Every supported BMP variant decodes pixel for pixel, whole and cropped to
// the kept top-left region.
#include "platform/bmp_decoder.h"

#include <gtest/gtest.h>

#include <bit>
#include <span>

#include "tests/platform/bmp_test_builder.h"

namespace korvel {
namespace {

using testing::BmpBuilder;
using testing::Codes;
using testing::Colour;
using testing::DistinctColour;
using testing::PixelAt;

// These are the values of the BMP header's compression field.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// headerSize selects the header layout, and a zero coloursUsed means the full palette for the
// depth. masks are used only with the two bit-field compressions; otherwise EffectiveMasks
// supplies the implied ones. topDown writes a negative height.
struct Variant {
  const char* name;
  std::uint32_t headerSize;
  std::uint16_t bitsPerPixel;
  std::uint32_t compression = kRgb;
  std::vector<std::uint32_t> masks = {};  // red, green, blue(, alpha) as written
  std::uint32_t coloursUsed = 0;
  bool topDown = false;
};

// An odd width so every depth needs row padding; columns 3..5 repeat so RLE
// gets encoded runs, the rest is scrambled so row or column mix-ups show.
constexpr int kWidth = 11;
constexpr int kHeight = 5;

// Columns 3 to 5 share the key 1000 + y, so x 3, 4 and 5 of row 2 all use key 1002 and get the
// same value. Each other pixel has its own key, y * kWidth + x. The unsigned product wraps, and
// the final % keeps the result below count.
int Scrambled(int x, int y, int count) {
  const std::uint32_t key = (x >= 3 && x <= 5) ? 1000 + y : y * kWidth + x;
  return static_cast<int>((key * 2654435761u >> 13) % count);
}

// The masks that the decoder should apply, whether written or implied.
std::vector<std::uint32_t> EffectiveMasks(const Variant& v) {
  if (v.compression == kBitFields || v.compression == kAlphaBitFields) return v.masks;
  // Without written masks, 16-bit pixels use 5 bits per channel and other depths use 8.
  if (v.bitsPerPixel == 16) return {0x7C00, 0x03E0, 0x001F};
  return {0xFF0000, 0x00FF00, 0x0000FF};
}

// A colour written through masks: any value fits an 8-bit field; narrower
// or wider fields get only 0 and full, which every field holds exactly.
std::uint32_t PackThroughMasks(Colour c, const std::vector<std::uint32_t>& masks) {
  std::uint32_t code = 0;
  const std::uint8_t channels[3] = {c.red, c.green, c.blue};
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t mask = masks[i];
    // An 8-bit field takes the channel shifted to its lowest bit, so green 0x40 under mask 0xFF00
    // becomes 0x4000. Other widths get the whole mask or nothing: red 255 under 0xF800 becomes
    // 0xF800. Only the first three masks are read, so an alpha field stays zero.
    if (std::popcount(mask) == 8) {
      code |= std::uint32_t{channels[i]} << std::countr_zero(mask);
    } else {
      code |= channels[i] == 0 ? 0 : mask;
    }
  }
  return code;
}

// screen is indexed from the top whether or not the rows are written top-down.
struct Expected {
  BmpBuilder builder;
  std::vector<std::vector<Colour>> screen;  // rows from the top
};

Expected Build(const Variant& v) {
  Expected e;
  BmpBuilder& b = e.builder;
  b.headerSize = v.headerSize;
  b.width = kWidth;
  b.height = v.topDown ? -kHeight : kHeight;
  b.bitsPerPixel = v.bitsPerPixel;
  b.compression = v.compression;
  b.masks = v.masks;
  b.coloursUsed = v.coloursUsed;
  const bool indexed = v.bitsPerPixel <= 8;
  // For example, Info4ShortPalette has 5 entries, Core8 has 1 << 8 = 256, and 24-bit and wider
  // variants have none.
  const int paletteSize = !indexed             ? 0
                          : v.coloursUsed != 0 ? int(v.coloursUsed)
                                               : 1 << v.bitsPerPixel;
  const auto masks = EffectiveMasks(v);
  // True only when all three fields are 8 bits wide. Info32BitFieldsHighBytes qualifies; k565 and
  // the 10-bit layout do not.
  const bool exactFields =
      std::popcount(masks[0]) == 8 && std::popcount(masks[1]) == 8 && std::popcount(masks[2]) == 8;
  for (int i = 0; indexed && i < paletteSize; ++i) b.palette.push_back(DistinctColour(i));
  Codes codes(kHeight, std::vector<std::uint32_t>(kWidth));
  e.screen.assign(kHeight, std::vector<Colour>(kWidth));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Colour& c = e.screen[y][x];
      if (indexed) {
        // Scrambled keeps each index below paletteSize, so every pixel names a written entry.
        codes[y][x] = Scrambled(x, y, paletteSize);
        c = b.palette[codes[y][x]];
      } else if (v.bitsPerPixel == 24 || exactFields) {
        c = DistinctColour(Scrambled(x, y, 256));
        // 24-bit codes put red in the high byte and blue in the low one.
        codes[y][x] = v.bitsPerPixel == 24 ? std::uint32_t(c.red << 16 | c.green << 8 | c.blue)
                                           : PackThroughMasks(c, masks);
      } else {
        // Narrow or wide fields get one of eight corner colours, with each channel 0 or 255. Bit 0
        // of the corner sets the first member, bit 1 the second, bit 2 the third, so corner 5
        // lights the first and third.
        const int corner = Scrambled(x, y, 8);
        c = {std::uint8_t(corner & 1 ? 255 : 0), std::uint8_t(corner & 2 ? 255 : 0),
             std::uint8_t(corner & 4 ? 255 : 0)};
        codes[y][x] = PackThroughMasks(c, masks);
      }
    }
  }
  // RLE variants go through EncodeRle, in nibble mode for RLE4. All others are written as padded
  // rows in the order topDown asks for.
  b.pixels = v.compression == kRle8 || v.compression == kRle4
                 ? testing::EncodeRle(codes, v.compression == kRle4)
                 : testing::EncodeRows(codes, v.bitsPerPixel, v.topDown);
  return e;
}

class BmpVariantTest : public ::testing::TestWithParam<Variant> {};

TEST_P(BmpVariantTest, DecodesEveryPixelWholeAndCropped) {
  const Expected e = Build(GetParam());
  const std::vector<std::uint8_t> file = e.builder.Build();
  struct Keep {
    int width, height;
  };
  // Each decode after the first also writes over the bitmap of the one
  // before it, as a picture read again does, and must give the same bytes.
  Dib used = Dib::Create(5, 700);
  // Bytes left over from the earlier buffer would show as 0xAB and break the comparison below.
  std::fill(used.bytes.begin(), used.bytes.end(), std::uint8_t{0xAB});
  // 1 x 1 keeps one pixel, 960 x 672 is larger than the picture and keeps all 11 x 5, 11 x 5 is
  // exact, and 4 x 3 crops inside. The kept size is the smaller of the two in each direction.
  for (const Keep keep : {Keep{1, 1}, Keep{960, 672}, Keep{kWidth, kHeight}, Keep{4, 3}}) {
    SCOPED_TRACE("keep " + std::to_string(keep.width) + " x " + std::to_string(keep.height));
    const Result<DecodedPicture> picture = DecodeBmp(file, keep.width, keep.height);
    ASSERT_TRUE(picture.ok()) << picture.error();
    Result<DecodedPicture> over = DecodeBmp(file, keep.width, keep.height, std::move(used));
    ASSERT_TRUE(over.ok()) << over.error();
    EXPECT_EQ(over->topLeft.bytes, picture->topLeft.bytes);
    // The result's bitmap becomes the buffer for the next keep size, so each reuse starts from a
    // buffer of different dimensions. The first one is 5 x 700.
    used = std::move(over.value().topLeft);
    EXPECT_EQ(picture->storedWidth, kWidth);
    EXPECT_EQ(picture->storedHeight, kHeight);
    const Dib& dib = picture->topLeft;
    ASSERT_EQ(dib.width, std::min(kWidth, keep.width));
    ASSERT_EQ(dib.height, std::min(kHeight, keep.height));
    // The byte count must match the kept size exactly, so no bytes of a reused larger buffer may
    // remain.
    ASSERT_EQ(dib.bytes.size(), std::size_t(dib.RowStrideBytes()) * dib.height);
    for (int y = 0; y < dib.height; ++y) {
      for (int x = 0; x < dib.width; ++x) {
        ASSERT_EQ(PixelAt(dib, x, y), e.screen[y][x]) << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

// Shared by four variants: Info16BitFields565, Header52With565, V4With565 and TopDown16.
const std::vector<std::uint32_t> k565 = {0xF800, 0x07E0, 0x001F};

// Each variant's name becomes its test's name, so a failure shows which layout broke.
INSTANTIATE_TEST_SUITE_P(
    AllVariants, BmpVariantTest,
    ::testing::Values(
        Variant{"Core1", 12, 1}, Variant{"Core4", 12, 4}, Variant{"Core8", 12, 8},
        Variant{"Core24", 12, 24}, Variant{"Info1", 40, 1}, Variant{"Info4", 40, 4},
        Variant{"Info4ShortPalette", 40, 4, kRgb, {}, 5}, Variant{"Info8", 40, 8},
        Variant{"Info8ShortPalette", 40, 8, kRgb, {}, 20}, Variant{"Info16Default555", 40, 16},
        Variant{"Info16BitFields565", 40, 16, kBitFields, k565},
        Variant{"Info16BitFields444BlueHigh", 40, 16, kBitFields, {0x000F, 0x00F0, 0x0F00}},
        Variant{"Info24", 40, 24}, Variant{"Info32", 40, 32},
        Variant{"Info32BitFieldsRgbOrder", 40, 32, kBitFields, {0xFF, 0xFF00, 0xFF0000}},
        Variant{"Info32BitFieldsHighBytes", 40, 32, kBitFields, {0xFF000000, 0xFF0000, 0xFF00}},
        Variant{"Info32BitFields101010", 40, 32, kBitFields, {0x3FF00000, 0x000FFC00, 0x000003FF}},
        Variant{
            "Info32AlphaBitFields", 40, 32, kAlphaBitFields, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
        Variant{"Header52With565", 52, 16, kBitFields, k565},
        Variant{
            "Header56With32BitFields", 56, 32, kBitFields, {0xFF00, 0xFF0000, 0xFF000000, 0xFF}},
        Variant{"V4With565", 108, 16, kBitFields, k565}, Variant{"V4With24", 108, 24},
        Variant{"V5With32BitFields", 124, 32, kBitFields, {0xFF0000, 0xFF00, 0xFF}},
        Variant{"V5With8", 124, 8}, Variant{"TopDown1", 40, 1, kRgb, {}, 0, true},
        Variant{"TopDown8", 40, 8, kRgb, {}, 0, true},
        Variant{"TopDown16", 40, 16, kBitFields, k565, 0, true},
        Variant{"TopDown24", 40, 24, kRgb, {}, 0, true},
        Variant{"TopDownV5With32", 124, 32, kRgb, {}, 0, true}, Variant{"Rle8", 40, 8, kRle8},
        Variant{"Rle8ShortPalette", 40, 8, kRle8, {}, 7}, Variant{"Rle4", 40, 4, kRle4},
        Variant{"Rle4ShortPalette", 40, 4, kRle4, {}, 3}, Variant{"V5Rle8", 124, 8, kRle8}),
    [](const auto& info) { return std::string(info.param.name); });

// Narrow fields stretch to the full range by rounding, (v * 255 + max / 2) /
// max; wide ones keep their top 8 bits' worth.
TEST(BmpMaskExpansion, ScalesFieldsOfEveryWidthToFullRange) {
  struct Case {
    const char* name;
    std::uint16_t bitsPerPixel;
    std::vector<std::uint32_t> masks;
    std::uint32_t pixel;
    Colour expected;
  };
  // The cases write expected with blue first: in "5-bit 1 is 8", pixel 1 sets only the low field
  // and gives {8, 0, 0}. Traces through the formula: (16 * 255 + 15) / 31 = 132, (255 + 15) / 31 =
  // 8, and (255 + 31) / 63 = 4. The 10-bit 512 keeps its top 8 bits, 128, and the 16-bit 0x8000
  // likewise gives 128.
  const std::vector<Case> cases = {
      {"5-bit full is 255", 16, {0x7C00, 0x3E0, 0x1F}, 0x7FFF, {255, 255, 255}},
      {"5-bit 16 is 132", 16, {0x7C00, 0x3E0, 0x1F}, 16 << 10, {0, 0, 132}},
      {"5-bit 1 is 8", 16, {0xF800, 0x7E0, 0x1F}, 1, {8, 0, 0}},
      {"6-bit 1 is 4", 16, {0xF800, 0x7E0, 0x1F}, 1 << 5, {0, 4, 0}},
      {"6-bit full is 255", 16, {0xF800, 0x7E0, 0x1F}, 63 << 5, {0, 255, 0}},
      {"1-bit field", 32, {0x80000000, 0x1, 0x2}, 0x80000002, {255, 0, 255}},
      {"10-bit halfway", 32, {0x3FF00000, 0xFFC00, 0x3FF}, 512 << 10 | 1023, {255, 128, 0}},
      {"16-bit field", 32, {0xFFFF0000, 0xFF00, 0xFF}, 0x80004020, {0x20, 0x40, 128}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Apart from depth, compression, masks and pixels, the builder keeps its own header values.
    BmpBuilder b;
    b.bitsPerPixel = c.bitsPerPixel;
    b.compression = kBitFields;
    b.masks = c.masks;
    b.pixels = testing::EncodeRows({{c.pixel}}, c.bitsPerPixel, false);
    const Result<DecodedPicture> picture = DecodeBmp(b.Build(), 1, 1);
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(PixelAt(picture->topLeft, 0, 0), c.expected);
  }
}

}  // namespace
}  // namespace korvel
