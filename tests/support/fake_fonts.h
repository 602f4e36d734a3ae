// Font stores that need no font files, so drawings can be checked pixel by
// pixel: solid blocks for layouts, or a few hand-made glyphs for the text
// drawer's edge cases.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/font_store.h"

namespace korvel::testing {

class FakeFonts : public FontStore {
 public:
  enum class Glyphs {
    // 'a', 'b', 'c' and 'e' drawn by hand on a 6-row cell; other characters
    // advance 5 pixels and draw nothing.
    HandMade,
    // Every character a solid 6 x 10 block on an 8-pixel advance, in a
    // cell as high as the font asks.
    Blocks,
    // No ink and no advance, in a cell as high as the font asks.
    Blank,
    // Every character a solid block advancing 4 pixels less than the font's
    // height, so a smaller font gives a narrower text.
    Scaled,
  };
  static constexpr int kCellHeight = 6;
  static constexpr int kBlockAdvance = 8;

  explicit FakeFonts(Glyphs glyphs = Glyphs::HandMade) : kind_(glyphs) {
    if (kind_ == Glyphs::Blocks) {
      replacement_ = {kBlockAdvance, 1, 3, 6, 10, std::vector<std::uint8_t>(60, 255)};
      return;
    }
    if (kind_ == Glyphs::Blank || kind_ == Glyphs::Scaled) return;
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
    if (kind_ == Glyphs::Scaled) return ScaledBlock(font.height);
    const auto found = glyphs_.find(codepoint);
    return found == glyphs_.end() ? replacement_ : found->second;
  }
  int CellHeight(const FontSpec& font) override {
    return kind_ == Glyphs::HandMade ? kCellHeight : font.height;
  }

  std::vector<char32_t> requested;
  FontSpec lastFont{};

 private:
  const GlyphBitmap& ScaledBlock(int height) {
    GlyphBitmap& block = scaled_[height];
    if (block.advance == 0) {
      const int side = std::max(1, height - 6);
      block = {std::max(1, height - 4),
               1,
               1,
               side,
               side,
               std::vector<std::uint8_t>(static_cast<std::size_t>(side * side), 255)};
    }
    return block;
  }

  Glyphs kind_;
  std::map<int, GlyphBitmap> scaled_;
  std::map<char32_t, GlyphBitmap> glyphs_;
  GlyphBitmap replacement_;
};

}  // namespace korvel::testing
