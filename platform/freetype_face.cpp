// FreeType rasterising of bold coverage glyphs for the label and system faces.
#include "platform/freetype_face.h"

#include <algorithm>
#include <cstdlib>

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

namespace korvel {
namespace {

// Light hinting snaps horizontal stems to whole rows, so small text stays
// sharp, without distorting the widths that fixed-pitch columns rely on.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

int CeilDiv(long numerator, long denominator) {
  return static_cast<int>((numerator + denominator - 1) / denominator);
}

// A negative pitch means the rows are stored bottom first.
GlyphBitmap CopyCoverage(const FT_Bitmap& bitmap) {
  GlyphBitmap glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
  const std::ptrdiff_t pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < glyph.rows; ++row) {
    const int stored = bitmap.pitch >= 0 ? row : glyph.rows - 1 - row;
    std::copy_n(bitmap.buffer + stored * pitch, glyph.width,
                glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width);
  }
  return glyph;
}

// A bold dot is a square of whole pixels, as wide as a bold stem, whatever
// size the face draws its dots at.
constexpr FT_Pos kDotSide = 2 * 64;  // 26.6 fixed point

// Full stops, middle dots and the like: marks no larger than a bold dot in
// either direction. Widening them like strokes would smear them over three
// columns and one or two rows, where they read as an underscore.
bool IsDot(const FT_Outline& outline, const FT_BBox& box) {
  const FT_Pos width = box.xMax - box.xMin;
  const FT_Pos height = box.yMax - box.yMin;
  return outline.n_points > 0 && width > 0 && height > 0 && width <= kDotSide && height <= kDotSide;
}

// Stretches the dot over the square of pixels nearest to its centre moved
// right by 'shift', standing where its lowest edge rounds to.
void SquareDot(FT_Outline& outline, const FT_BBox& box, FT_Pos shift) {
  const FT_Pos centre = (box.xMin + box.xMax) / 2 + shift;
  const FT_Pos left = (centre - kDotSide / 2 + 32) & -64;
  const FT_Pos bottom = (box.yMin + 32) & -64;
  FT_Outline_Translate(&outline, -box.xMin, -box.yMin);
  FT_Matrix stretch{FT_DivFix(kDotSide, box.xMax - box.xMin), 0, 0,
                    FT_DivFix(kDotSide, box.yMax - box.yMin)};
  FT_Outline_Transform(&outline, &stretch);
  FT_Outline_Translate(&outline, left, bottom);
}

}  // namespace

Result<FreeTypeLibrary> OpenFreeTypeLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    return Result<FreeTypeLibrary>::Fail("FreeType could not be initialised");
  }
  return Result<FreeTypeLibrary>::Ok(FreeTypeLibrary(library));
}

Result<std::unique_ptr<FreeTypeFace>> FreeTypeFace::Open(FT_Library library, const FontFile& file,
                                                         bool fixedPitch) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) {
    return Result<std::unique_ptr<FreeTypeFace>>::Fail("cannot read font file " + file.path);
  }
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return Result<std::unique_ptr<FreeTypeFace>>::Fail("font file " + file.path +
                                                       " has no scalable outlines");
  }
  return Result<std::unique_ptr<FreeTypeFace>>::Ok(
      std::unique_ptr<FreeTypeFace>(new FreeTypeFace(face, fixedPitch)));
}

FreeTypeFace::FreeTypeFace(FT_Face face, bool fixedPitch)
    : face_(face),
      fixedPitch_(fixedPitch),
      ascentUnits_(std::max<long>(face->ascender, 0)),
      descentUnits_(std::max<long>(-face->descender, 0)) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (!fixedPitch && os2 != nullptr && os2->version != 0xFFFF) {
    descentUnits_ = std::max<long>(descentUnits_, os2->usWinDescent);
  }
}

FreeTypeFace::~FreeTypeFace() {
  FT_Done_Face(face_);
}

CellMetrics FreeTypeFace::CellAt(int pixelHeight) const {
  const long em = face_->units_per_EM;
  const int ascent = CeilDiv(pixelHeight * ascentUnits_, em);
  const int descent = CeilDiv(pixelHeight * descentUnits_, em);
  return CellMetrics{ascent + descent, ascent};
}

bool FreeTypeFace::SelectHeight(int pixelHeight) {
  if (pixelHeight == selectedHeight_) return true;
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelHeight)) != 0) return false;
  selectedHeight_ = pixelHeight;
  return true;
}

int FreeTypeFace::AdvanceOf(FT_GlyphSlot slot, int pixelHeight) const {
  if (!fixedPitch_) return static_cast<int>((slot->advance.x + 32) >> 6);
  // Full-width glyphs fill the em; anything narrower takes half a cell.
  const long linear = slot->linearHoriAdvance >> 16;
  return linear * 4 > pixelHeight * 3L ? 2 * HalfWidth(pixelHeight) : HalfWidth(pixelHeight);
}

// Neither face has a bold member, so weight 700 is made by widening every
// outline horizontally before rasterising: one pixel up to 16 pixels high,
// as a bold stem is one pixel wider than a regular one at these sizes, and
// in proportion above. Rows are not thickened, which keeps the hinted
// horizontal strokes sharp. Dots are made square instead.
FT_Pos FreeTypeFace::BoldStrength(int pixelHeight) {
  return std::max<FT_Pos>(64, pixelHeight * 4);  // 26.6 fixed point
}

void FreeTypeFace::Embolden(FT_GlyphSlot slot, int pixelHeight, int& advance) const {
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
  const FT_Pos strength = BoldStrength(pixelHeight);
  // A fixed-pitch glyph's widening stays centred and the cell keeps its
  // width; a proportional glyph grows to the right only and advances by the
  // added width, so bold text does not crowd.
  const FT_Pos shift = fixedPitch_ ? 0 : strength / 2;
  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  if (IsDot(slot->outline, box)) {
    SquareDot(slot->outline, box, shift);
  } else {
    FT_Outline_EmboldenXY(&slot->outline, strength, 0);
    FT_Outline_Translate(&slot->outline, shift, 0);
  }
  if (!fixedPitch_) advance += static_cast<int>((strength + 32) >> 6);
}

GlyphBitmap FreeTypeFace::Render(int pixelHeight, char32_t codepoint) {
  GlyphBitmap glyph;
  glyph.advance = HalfWidth(pixelHeight);
  if (!SelectHeight(pixelHeight)) return glyph;
  // Index 0, for a code point the face lacks, is the face's missing-glyph box.
  const FT_UInt index = FT_Get_Char_Index(face_, codepoint);
  if (FT_Load_Glyph(face_, index, kLoadFlags) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  int advance = AdvanceOf(slot, pixelHeight);
  Embolden(slot, pixelHeight, advance);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
    glyph = CopyCoverage(slot->bitmap);
    glyph.left = slot->bitmap_left;
    glyph.top = CellAt(pixelHeight).baseline - slot->bitmap_top;
  }
  glyph.advance = advance;
  return glyph;
}

}  // namespace korvel
