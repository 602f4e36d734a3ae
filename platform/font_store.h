// Text faces through FreeType and fontconfig, with a glyph cache: every paint
// redraws every label, so each glyph is rasterised once per face and height.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

enum class FaceKind {
  System,  // the context's default font: bold proportional, about 16 px
  Label,   // the fixed-pitch bold label face; a half-width character advances half a full one
};

struct FontSpec {
  FaceKind face = FaceKind::System;
  int height = 16;  // cell height in pixels
  bool operator==(const FontSpec&) const = default;
};

// A rasterised glyph: coverage 0..255, width x rows, placed relative to the
// text cell's top-left corner of the pen position.
struct GlyphBitmap {
  int advance = 0;  // pixels the pen moves after this glyph
  int left = 0;     // x offset of the coverage from the pen position
  int top = 0;      // y offset of the coverage from the cell top
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

class FontStore {
 public:
  // Finds the faces (IPAGothic for labels, IPAPGothic for the system font)
  // and fails with a message naming what is missing.
  static Result<std::unique_ptr<FontStore>> Open();
  virtual ~FontStore() = default;

  virtual const GlyphBitmap& RenderGlyph(const FontSpec& font, char32_t codepoint) = 0;
  virtual int CellHeight(const FontSpec& font) = 0;
};

}  // namespace korvel
