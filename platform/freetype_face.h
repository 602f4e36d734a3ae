// One FreeType face rasterised at any pixel height into bold coverage glyphs.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "platform/font_lookup.h"
#include "platform/font_store.h"
#include "platform/result.h"

namespace korvel {

struct FreeTypeLibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeLibraryDeleter>;

Result<FreeTypeLibrary> OpenFreeTypeLibrary();

// Where text sits in its cell at one pixel height.
struct CellMetrics {
  int height = 0;    // rows of the cell
  int baseline = 0;  // row of the baseline, counted from the cell top
};

class FreeTypeFace {
 public:
  // fixedPitch: every glyph advances exactly half or all of a full-width
  // cell, whatever the face's own metrics say, so numeric columns line up.
  static Result<std::unique_ptr<FreeTypeFace>> Open(FT_Library library, const FontFile& file,
                                                    bool fixedPitch);
  ~FreeTypeFace();
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;

  // The em is pixelHeight pixels; the cell holds the face's ascent and
  // descent, each rounded up, so that descenders and brackets are not cut.
  // The fixed-pitch face keeps its glyphs inside its typographic descent,
  // giving cells one row taller than the em; the proportional face's Latin
  // glyphs reach down to its clipping descent, a row or two lower.
  CellMetrics CellAt(int pixelHeight) const;
  // A bold glyph; a code point the face lacks gets the face's missing-glyph box.
  GlyphBitmap Render(int pixelHeight, char32_t codepoint);

 private:
  FreeTypeFace(FT_Face face, bool fixedPitch);
  bool SelectHeight(int pixelHeight);
  int AdvanceOf(FT_GlyphSlot slot, int pixelHeight) const;
  static FT_Pos BoldStrength(int pixelHeight);
  void Embolden(FT_GlyphSlot slot, int pixelHeight, int& advance) const;
  int HalfWidth(int pixelHeight) const { return (pixelHeight + 1) / 2; }

  FT_Face face_;
  bool fixedPitch_;
  long ascentUnits_ = 0;  // font units above and below the baseline that the cell holds
  long descentUnits_ = 0;
  int selectedHeight_ = 0;
};

}  // namespace korvel
