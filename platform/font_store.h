// Text faces through FreeType and fontconfig, with a glyph cache: every paint
// redraws every label, so each glyph is rasterised once per face and height.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

enum class FaceKind {
  System,  // the context's default font: bold proportional, about 16 px
  Label,   // the fixed-pitch bold label face; a half-width character advances half a full one
};

constexpr int kMaxFontHeight = 256;

struct FontSpec {
  FaceKind face = FaceKind::System;
  int height = 16;  // em height in pixels; a full-width glyph is this wide
  bool operator==(const FontSpec&) const = default;
};

// The font a fresh drawing context starts with. Labels drawn in it must fit
// the left control column: at 12 px the widest, "[KORVEL EYE]", ends
// before the image's left edge, and a 14-row cell stays inside a label box.
// The few words still too wide for their boxes are fitted by the label
// drawers.
constexpr FontSpec kSystemFont{FaceKind::System, 12};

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
  // The same with other family names; a family that is not installed fails
  // with a message naming it and the package that provides the usual faces.
  static Result<std::unique_ptr<FontStore>> OpenFamilies(const std::string& labelFamily,
                                                         const std::string& systemFamily);
  virtual ~FontStore() = default;

  // Heights outside 1..kMaxFontHeight are taken as the nearest of the two.
  // The glyph stays valid for the store's lifetime.
  virtual const GlyphBitmap& RenderGlyph(const FontSpec& font, char32_t codepoint) = 0;
  // Rows of the text cell: the face's ascent and descent at this height,
  // each rounded up; one more than the height for the label face (13 at
  // 12), up to three more for the system face (19 at 16).
  virtual int CellHeight(const FontSpec& font) = 0;
};

}  // namespace korvel
