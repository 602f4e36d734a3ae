// Text output of the drawing context: layout, the white cell and blending.
#include <algorithm>
#include <cstdint>

#include "platform/painter.h"
#include "platform/utf8.h"

namespace korvel {
namespace {

// A rectangle in surface coordinates, right and bottom excluded; 64-bit so
// that text placed far off the surface cannot overflow.
struct Box {
  std::int64_t left;
  std::int64_t top;
  std::int64_t right;
  std::int64_t bottom;

  std::int64_t Width() const { return right - left; }
  std::int64_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
};

// The cell background is always opaque white, so blending the text colour
// over it needs no read of the surface.
ColorRef BlendOverWhite(ColorRef text, int alpha) {
  const auto channel = [alpha](int value) {
    return (255 * (255 - alpha) + value * alpha + 127) / 255;
  };
  return Rgb(channel(RedOf(text)), channel(GreenOf(text)), channel(BlueOf(text)));
}

// Adds one glyph's coverage to the ink of the visible part of the cell;
// neighbouring glyphs may overlap by their bold pixel, so ink takes the maximum.
void InkGlyph(const GlyphBitmap& glyph, std::int64_t penX, std::int64_t cellTop, const Box& visible,
              std::vector<std::uint8_t>& ink) {
  const std::int64_t glyphLeft = penX + glyph.left;
  const std::int64_t firstColumn = std::max<std::int64_t>(0, visible.left - glyphLeft);
  const std::int64_t endColumn = std::min<std::int64_t>(glyph.width, visible.right - glyphLeft);
  for (int row = 0; row < glyph.rows; ++row) {
    const std::int64_t y = cellTop + glyph.top + row;
    if (y < visible.top || y >= visible.bottom) continue;
    const std::uint8_t* coverage =
        glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
    const std::int64_t rowStart = (y - visible.top) * visible.Width() + glyphLeft - visible.left;
    for (std::int64_t column = firstColumn; column < endColumn; ++column) {
      std::uint8_t& target = ink[static_cast<std::size_t>(rowStart + column)];
      target = std::max(target, coverage[column]);
    }
  }
}

}  // namespace

void Painter::SelectFont(const FontSpec& font) {
  font_ = font;
}

void Painter::SetTextColor(ColorRef color) {
  textColor_ = color;
}

const std::vector<const GlyphBitmap*>& Painter::LayOut(std::string_view utf8) {
  glyphs_.clear();
  for (std::size_t pos = 0; pos < utf8.size();) {
    glyphs_.push_back(&fonts_.RenderGlyph(font_, DecodeNextCodepoint(utf8, pos)));
  }
  return glyphs_;
}

int Painter::TextWidth(std::string_view utf8) {
  int width = 0;
  for (const GlyphBitmap* glyph : LayOut(utf8)) width += glyph->advance;
  return width;
}

void Painter::TextOut(int x, int y, std::string_view utf8) {
  const auto& glyphs = LayOut(utf8);
  std::int64_t width = 0;
  for (const GlyphBitmap* glyph : glyphs) width += glyph->advance;
  const int cellHeight = fonts_.CellHeight(font_);
  if (textListener_) {
    textListener_({x, y, static_cast<int>(width), cellHeight, font_, utf8});
  }
  const Box visible{std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0),
                    std::min<std::int64_t>(std::int64_t{x} + width, surface_.width),
                    std::min<std::int64_t>(std::int64_t{y} + cellHeight, surface_.height)};
  if (visible.Empty()) return;
  ink_.assign(static_cast<std::size_t>(visible.Width() * visible.Height()), 0);
  std::int64_t penX = x;
  for (const GlyphBitmap* glyph : glyphs) {
    InkGlyph(*glyph, penX, y, visible, ink_);
    penX += glyph->advance;
  }
  const std::uint8_t* alpha = ink_.data();
  for (std::int64_t row = visible.top; row < visible.bottom; ++row) {
    ColorRef* target = surface_.pixels.data() + row * surface_.width + visible.left;
    for (std::int64_t column = 0; column < visible.Width(); ++column, ++alpha) {
      target[column] = *alpha == 0 ? kWhite : BlendOverWhite(textColor_, *alpha);
    }
  }
}

}  // namespace korvel
