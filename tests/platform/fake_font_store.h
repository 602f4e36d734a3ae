// A font store with fixed metrics, so dialog layouts and drawings can be
// checked without font files: every glyph is a solid block on an 8-pixel advance.
#pragma once

#include "platform/font_store.h"

namespace korvel::testing {

class FakeFontStore final : public FontStore {
 public:
  static constexpr int kAdvance = 8;

  FakeFontStore() {
    glyph_.advance = kAdvance;
    glyph_.left = 1;
    glyph_.top = 3;
    glyph_.width = 6;
    glyph_.rows = 10;
    glyph_.coverage.assign(60, 255);
  }
  const GlyphBitmap& RenderGlyph(const FontSpec&, char32_t) override { return glyph_; }
  int CellHeight(const FontSpec& font) override { return font.height; }

 private:
  GlyphBitmap glyph_;
};

}  // namespace korvel::testing
