// The drawing context of a paint: pens, fonts, lines, text and bitmap copies
// onto the client surface, with the conventions the application's drawing relies on.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/dib.h"
#include "platform/font_store.h"
#include "platform/surface.h"

namespace korvel {

// Where one TextOut put its text: the cell's top-left corner and size, and
// the font that drew it.
struct TextRun {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  FontSpec font;
  std::string_view text;
};
using TextListener = std::function<void(const TextRun&)>;

class Painter {
 public:
  Painter(Surface& surface, FontStore& fonts);

  // A solid pen. Width 1 draws pixel-exact lines; a wider pen stamps a
  // width x width square centred on each point of the line (offsets
  // -width/2 .. (width-1)/2 around it). Widths outside 1..kMaxPenWidth are
  // taken as the nearest of the two.
  static constexpr int kMaxPenWidth = 64;
  // Lines with an end farther out than this lie outside the drawing space
  // and draw nothing, which keeps the line arithmetic exact in 64 bits.
  static constexpr int kMaxCoordinate = 1 << 27;
  void SelectPen(int width, ColorRef color);
  void MoveTo(int x, int y);
  // Draws from the current position up to, but not including, (x, y), and
  // makes (x, y) the current position.
  void LineTo(int x, int y);

  // The selected font stays current for all later text of the paint until
  // another is selected. A fresh context starts with the system font.
  void SelectFont(const FontSpec& font);
  const FontSpec& CurrentFont() const { return font_; }
  void SetTextColor(ColorRef color);
  // Draws UTF-8 text with (x, y) the top-left of its cell, in the text
  // colour on an opaque white cell background. The cell is as wide as the
  // glyph advances and as tall as the font's CellHeight; ink outside it is
  // cut off. Malformed UTF-8 shows as replacement characters.
  void TextOut(int x, int y, std::string_view utf8);
  // Width in pixels that TextOut would cover with the current font.
  int TextWidth(std::string_view utf8);
  // Hears of every later TextOut, drawn or wholly off the surface, so a
  // layout check sees which font each label really got in the paint order.
  void SetTextListener(TextListener listener) { textListener_ = std::move(listener); }

  // Plain copy of width x height pixels of a bitmap to (x, y), starting at
  // the bitmap's left edge and its screen row sourceTop.
  void Blit(const Dib& source, int x, int y, int width, int height, int sourceTop = 0);

  // Draws count pixels at (x, y) straight from three rows of channel values,
  // keeping the low 8 bits of each, as storing them into a bitmap and copying
  // that would. Changes nothing else of the context, so several threads may
  // draw different rows at once.
  void PlaneRow(int x, int y, const std::int32_t* blue, const std::int32_t* green,
                const std::int32_t* red, int count);
  // Fills count pixels of row y from x in one colour.
  void FillRow(int x, int y, int count, ColorRef color);

  // Asks the window to show what has been drawn so far (progress during a
  // long operation inside a paint). Does nothing without a window.
  void Flush() {
    if (flush_) flush_();
  }
  void SetFlushHandler(std::function<void()> flush) { flush_ = std::move(flush); }

  Surface& Target() { return surface_; }
  FontStore& Fonts() { return fonts_; }

 private:
  void StampPen(int x, int y);
  void DrawLine(int x0, int y0, int x1, int y1);
  const std::vector<const GlyphBitmap*>& LayOut(std::string_view utf8);

  Surface& surface_;
  FontStore& fonts_;
  int penWidth_ = 1;
  ColorRef penColor_ = kBlack;
  int currentX_ = 0;
  int currentY_ = 0;
  FontSpec font_ = kSystemFont;
  ColorRef textColor_ = kBlack;
  std::function<void()> flush_;
  TextListener textListener_;

  // Scratch space of TextOut, kept between calls so a paint full of labels
  // does not allocate for each one.
  std::vector<const GlyphBitmap*> glyphs_;
  std::vector<std::uint8_t> ink_;
};

}  // namespace korvel
