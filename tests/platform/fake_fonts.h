// A font store with hand-made glyphs, for pixel-exact checks of text drawing.
#pragma once

#include <map>
#include <vector>

#include "platform/font_store.h"

namespace korvel::testing {

class FakeFonts : public FontStore {
 public:
  static constexpr int kCellHeight = 6;

  FakeFonts() {
    // 'a': full coverage 2 x 2 at (1, 1) of a 4-wide cell.
    glyphs_[U'a'] = {4, 1, 1, 2, 2, {255, 255, 255, 255}};
    // 'b': half coverage, one row.
    glyphs_[U'b'] = {3, 0, 2, 2, 1, {128, 128}};
    // 'c': ink above, below and left of its cell, which must be cut off.
    glyphs_[U'c'] = {2, -1, -1, 3, 8, std::vector<std::uint8_t>(24, 255)};
    // 'e': faint ink reaching back over the previous glyph's cell.
    glyphs_[U'e'] = {2, -2, 1, 1, 1, {64}};
    replacement_ = {5, 0, 0, 0, 0, {}};
  }

  const GlyphBitmap& RenderGlyph(const FontSpec& font, char32_t codepoint) override {
    requested.push_back(codepoint);
    lastFont = font;
    const auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? replacement_ : found->second;
  }
  int CellHeight(const FontSpec&) override { return kCellHeight; }

  std::vector<char32_t> requested;
  FontSpec lastFont{};

 private:
  std::map<char32_t, GlyphBitmap> glyphs_;
  GlyphBitmap replacement_;
};

}  // namespace korvel::testing
