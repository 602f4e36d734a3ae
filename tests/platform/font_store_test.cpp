// The installed faces: lookup, fixed pitch, cell fit, Japanese, bold, cache.
#include "platform/font_store.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "platform/painter.h"
#include "platform/utf8.h"
#include "tests/support/shared_fonts.h"

namespace korvel {
namespace {

using testing::InstalledFontsTest;

// label and system are the two families handed to OpenFamilies, and named is the one the error
// must mention.
struct MissingCase {
  const char* label;
  const char* system;
  const char* named;
};

class FontStoreOpen : public ::testing::TestWithParam<MissingCase> {};

TEST_P(FontStoreOpen, MissingFamilyFailsNamingItAndThePackage) {
  const auto store = FontStore::OpenFamilies(GetParam().label, GetParam().system);
  ASSERT_FALSE(store.ok());
  EXPECT_NE(store.error().find(GetParam().named), std::string::npos) << store.error();
  // Besides the missing family, the error must name the package that supplies the faces.
  EXPECT_NE(store.error().find("fonts-ipafont-gothic"), std::string::npos) << store.error();
}

// fontconfig resolves the generic "monospace" to some installed face; a
// substitute is still a missing face.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontStoreOpen,
    ::testing::Values(MissingCase{"KorvelNoSuchFace", "IPAPGothic", "KorvelNoSuchFace"},
                      MissingCase{"IPAGothic", "KorvelNoSuchFace", "KorvelNoSuchFace"},
                      MissingCase{"monospace", "IPAPGothic", "monospace"}));

class LabelFacePitch : public InstalledFontsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LabelFacePitch, HalfWidthAdvancesHalfAFullWidth) {
  const int height = GetParam();
  const FontSpec font{FaceKind::Label, height};
  // The advance uses integer halving, e.g. 6 pixels at height 12, while full-width characters
  // advance the whole height.
  for (char32_t half : {U'A', U'1', U' ', U';', U'[', U'%', U'm'}) {
    EXPECT_EQ(Fonts().RenderGlyph(font, half).advance, height / 2) << static_cast<int>(half);
  }
  for (char32_t full : {U'あ', U'画', U'Ａ', U'→', U'ー'}) {
    EXPECT_EQ(Fonts().RenderGlyph(font, full).advance, height) << static_cast<int>(full);
  }
  Surface surface(200, 40);
  Painter painter(surface, Fonts());
  painter.SelectFont(font);
  // The product is taken before dividing: at height 12, "123" is 3 * 12 / 2 = 18 pixels.
  EXPECT_EQ(painter.TextWidth("123"), 3 * height / 2);
  // Right-aligned numbers of equal length line up in columns.
  EXPECT_EQ(painter.TextWidth("  7"), painter.TextWidth("-45"));
  EXPECT_EQ(painter.TextWidth("WWW"), painter.TextWidth("iii"));
}

INSTANTIATE_TEST_SUITE_P(Heights, LabelFacePitch, ::testing::Values(10, 12, 14));

struct FaceAt {
  FaceKind face;
  int height;
};

class EveryFace : public InstalledFontsTest, public ::testing::WithParamInterface<FaceAt> {
 protected:
  FontSpec Font() const { return {GetParam().face, GetParam().height}; }
};

// The characters that labels and help lines are made of.
constexpr std::string_view kLabelCharacters =
    "[ トップ ]画像呼出ENGLISHJAPANESEgy_;()Ａ [<>] Ｂ→～コメント記号0123456789%.";

TEST_P(EveryFace, LabelCharactersFitInTheCell) {
  const int cell = Fonts().CellHeight(Font());
  EXPECT_GE(cell, GetParam().height);
  // The label face may add one pixel to the cell height and the system face up to three.
  EXPECT_LE(cell, GetParam().height + (GetParam().face == FaceKind::Label ? 1 : 3));
  for (std::size_t pos = 0; pos < kLabelCharacters.size();) {
    // DecodeNextCodepoint moves pos past one UTF-8 sequence, so the loop steps by character, not
    // by byte.
    const char32_t codepoint = DecodeNextCodepoint(kLabelCharacters, pos);
    const GlyphBitmap& glyph = Fonts().RenderGlyph(Font(), codepoint);
    EXPECT_GE(glyph.top, 0) << "U+" << std::hex << static_cast<int>(codepoint);
    // Every label glyph must lie inside the cell: no ink above its top or below its bottom.
    EXPECT_LE(glyph.top + glyph.rows, cell) << "U+" << std::hex << static_cast<int>(codepoint);
  }
}

// A regular stem at these sizes is one pixel; the bold one carries clearly
// more ink across a row.
TEST_P(EveryFace, StemsAreBold) {
  for (char32_t stem : {U'|', U'l', U'I'}) {
    const GlyphBitmap& glyph = Fonts().RenderGlyph(Font(), stem);
    ASSERT_GT(glyph.rows, 0);
    // The middle row starts rows / 2 rows into the coverage, e.g. offset 20 for 11 rows of width
    // 4. The threshold 3 * 255 / 2 = 382 is one and a half fully inked pixels.
    const auto middle = glyph.coverage.begin() + (glyph.rows / 2) * glyph.width;
    const int ink = std::accumulate(middle, middle + glyph.width, 0);
    EXPECT_GE(ink, 3 * 255 / 2) << static_cast<char>(stem);
  }
}

TEST_P(EveryFace, ShowsJapaneseRatherThanTheMissingGlyph) {
  const GlyphBitmap& kanji = Fonts().RenderGlyph(Font(), U'画');
  // 0x10FFFD is a private-use code point, so the face renders its missing glyph. The kanji must
  // carry ink and differ from it, with an advance of the height or one more.
  const GlyphBitmap& missing = Fonts().RenderGlyph(Font(), 0x10FFFD);
  EXPECT_GT(std::accumulate(kanji.coverage.begin(), kanji.coverage.end(), 0), 0);
  EXPECT_NE(kanji.coverage, missing.coverage);
  EXPECT_GE(kanji.advance, GetParam().height);
  EXPECT_LE(kanji.advance, GetParam().height + 1);
}

TEST_P(EveryFace, CodePointsWithoutGlyphsStillAdvance) {
  // Even zero and a control character must move the pen forward.
  for (char32_t odd : {char32_t{0x10FFFD}, char32_t{0x01}, char32_t{0xFFFD}, char32_t{0}}) {
    EXPECT_GT(Fonts().RenderGlyph(Font(), odd).advance, 0) << static_cast<int>(odd);
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, EveryFace,
                         ::testing::Values(FaceAt{FaceKind::Label, 10}, FaceAt{FaceKind::Label, 12},
                                           FaceAt{FaceKind::Label, 14},
                                           FaceAt{FaceKind::System, 16}),
                         [](const auto& info) {
                           // Gives test names such as "Label12" and "System16".
                           return std::string(info.param.face == FaceKind::Label ? "Label"
                                                                                 : "System") +
                                  std::to_string(info.param.height);
                         });

using FontStoreCache = InstalledFontsTest;

TEST_F(FontStoreCache, SameGlyphIsRasterisedOnce) {
  const FontSpec font{FaceKind::Label, 12};
  EXPECT_EQ(&Fonts().RenderGlyph(font, U'画'), &Fonts().RenderGlyph(font, U'画'));
  // The cache tells faces apart, so the same character at the same height gives a different bitmap
  // in the system face.
  EXPECT_NE(&Fonts().RenderGlyph(font, U'画'), &Fonts().RenderGlyph({FaceKind::System, 12}, U'画'));
}

TEST_F(FontStoreCache, HeightsOutsideTheRangeTakeTheNearestLimit) {
  // Heights are clamped: 0 and -7 reuse height 1's glyph, and 1 << 20 reuses kMaxFontHeight's.
  const GlyphBitmap& smallest = Fonts().RenderGlyph({FaceKind::Label, 1}, U'A');
  EXPECT_EQ(&Fonts().RenderGlyph({FaceKind::Label, 0}, U'A'), &smallest);
  EXPECT_EQ(&Fonts().RenderGlyph({FaceKind::Label, -7}, U'A'), &smallest);
  EXPECT_EQ(&Fonts().RenderGlyph({FaceKind::Label, 1 << 20}, U'A'),
            &Fonts().RenderGlyph({FaceKind::Label, kMaxFontHeight}, U'A'));
  EXPECT_EQ(Fonts().CellHeight({FaceKind::Label, 0}), Fonts().CellHeight({FaceKind::Label, 1}));
}

using InstalledFontText = InstalledFontsTest;

TEST_F(InstalledFontText, DrawsTextColourOnAWhiteCell) {
  // A blue background shows which pixels the text cell painted white and which it never touched.
  constexpr ColorRef kBackground = Rgb(0, 0, 255);
  constexpr ColorRef kText = Rgb(16, 32, 96);
  Surface surface(40, 20);
  surface.Fill(kBackground);
  Painter painter(surface, Fonts());
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(kText);
  painter.TextOut(3, 2, "画A");
  // 3 + 12 for the full-width kanji + 6 for the half-width "A" gives 21, the first column past the
  // cell.
  const int right = 3 + 12 + 6;
  const int bottom = 2 + Fonts().CellHeight({FaceKind::Label, 12});
  int solid = 0;
  int white = 0;
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const ColorRef pixel = surface.At(x, y);
      if (x < 3 || x >= right || y < 2 || y >= bottom) {
        ASSERT_EQ(pixel, kBackground) << x << "," << y;
        continue;
      }
      // Inside the cell every pixel lies between white and the text colour.
      ASSERT_GE(RedOf(pixel), RedOf(kText)) << x << "," << y;
      ASSERT_GE(GreenOf(pixel), GreenOf(kText)) << x << "," << y;
      ASSERT_GE(BlueOf(pixel), BlueOf(kText)) << x << "," << y;
      solid += pixel == kText;
      white += pixel == kWhite;
    }
  }
  // More than ten solid pixels and fifty white ones show full ink drawn on a white cell.
  EXPECT_GT(solid, 10);
  EXPECT_GT(white, 50);
}

}  // namespace
}  // namespace korvel
