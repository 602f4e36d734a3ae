// Dialog drawing straight onto the surface: the dialogs lay text over tinted
// strips and buttons, so glyph coverage is blended instead of filling a cell.
#include "platform/dialogs/dialog_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/utf8.h"

namespace korvel {
namespace {

constexpr std::string_view kEllipsis = "…";

// Where each character of a text starts and how far it advances the pen.
struct Step {
  std::size_t offset;
  int advance;
};

// Each glyph is rendered only to learn its advance. Offsets are byte positions of code-point
// starts, so cutting at one never splits a UTF-8 sequence. Empty text gives no steps.
std::vector<Step> Steps(FontStore& fonts, const FontSpec& font, std::string_view utf8) {
  std::vector<Step> steps;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t offset = pos;
    const char32_t cp = DecodeNextCodepoint(utf8, pos);
    steps.push_back({offset, fonts.RenderGlyph(font, cp).advance});
  }
  return steps;
}

}  // namespace

void EraseLastCodePoint(std::string& utf8) {
  std::size_t cut = utf8.size();
  // Step back over at most three continuation bytes to the lead byte.
  for (int steps = 0; cut > 0 && steps < 4; ++steps) {
    --cut;
    if ((static_cast<unsigned char>(utf8[cut]) & 0xC0) != 0x80) break;
  }
  utf8.resize(cut);
}

int TextWidth(FontStore& fonts, const FontSpec& font, std::string_view utf8) {
  int width = 0;
  for (const Step& step : Steps(fonts, font, utf8)) width += step.advance;
  return width;
}

std::string FitText(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth) {
  if (TextWidth(fonts, font, utf8) <= maxWidth) return std::string(utf8);
  // The count starts at the ellipsis's own width, so the kept characters plus the ellipsis stay
  // within maxWidth. If even the first character does not fit, end becomes 0 and only the ellipsis
  // is returned, which may itself be wider.
  int width = TextWidth(fonts, font, kEllipsis);
  std::size_t end = utf8.size();
  for (const Step& step : Steps(fonts, font, utf8)) {
    if (width + step.advance > maxWidth) {
      end = step.offset;
      break;
    }
    width += step.advance;
  }
  return std::string(utf8.substr(0, end)) + std::string(kEllipsis);
}

std::string FitTail(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth) {
  if (TextWidth(fonts, font, utf8) <= maxWidth) return std::string(utf8);
  const std::vector<Step> steps = Steps(fonts, font, utf8);
  int width = TextWidth(fonts, font, kEllipsis);
  std::size_t start = utf8.size();
  // Characters are taken from the end, and start moves back to each one kept. If none fits, start
  // stays at the text's size and only the ellipsis remains.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (width + it->advance > maxWidth) break;
    width += it->advance;
    start = it->offset;
  }
  return std::string(kEllipsis) + std::string(utf8.substr(start));
}

void DialogCanvas::FillRect(const Rect& r, ColorRef color) {
  // The rectangle is clipped to the surface. An empty, inverted or fully off-surface rectangle
  // draws nothing because the loops never run.
  const int left = std::max(r.left, 0);
  const int right = std::min(r.right, surface_.width);
  const int top = std::max(r.top, 0);
  const int bottom = std::min(r.bottom, surface_.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) surface_.Set(x, y, color);
  }
}

void DialogCanvas::FrameRect(const Rect& r, ColorRef color, int thickness) {
  // The four strips lie inside r, so the frame grows inward with thickness, and the corners are
  // painted twice.
  FillRect({r.left, r.top, r.right, r.top + thickness}, color);
  FillRect({r.left, r.bottom - thickness, r.right, r.bottom}, color);
  FillRect({r.left, r.top, r.left + thickness, r.bottom}, color);
  FillRect({r.right - thickness, r.top, r.right, r.bottom}, color);
}

void DialogCanvas::Blend(int x, int y, ColorRef color, int coverage) {
  if (!surface_.Contains(x, y) || coverage <= 0) return;
  const ColorRef under = surface_.At(x, y);
  const auto mix = [coverage](int fg, int bg) {
    // This is a rounded weighted mix. With coverage 128, foreground 255 and background 0: (32640 +
    // 127) / 255 = 128. Coverage 255 gives the foreground exactly; zero never gets here because of
    // the early return.
    return (fg * coverage + bg * (255 - coverage) + 127) / 255;
  };
  surface_.Set(x, y,
               Rgb(mix(RedOf(color), RedOf(under)), mix(GreenOf(color), GreenOf(under)),
                   mix(BlueOf(color), BlueOf(under))));
}

void DialogCanvas::DrawText(int x, int y, std::string_view utf8, ColorRef color,
                            const FontSpec& font) {
  int penX = x;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const GlyphBitmap& glyph = fonts_.RenderGlyph(font, DecodeNextCodepoint(utf8, pos));
    for (int row = 0; row < glyph.rows; ++row) {
      for (int col = 0; col < glyph.width; ++col) {
        // Coverage bytes are stored row by row, glyph.width bytes per row.
        const int coverage = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col];
        // The glyph's left and top offsets place its bitmap relative to the pen and the cell top.
        // Blend drops pixels that fall off the surface.
        Blend(penX + glyph.left + col, y + glyph.top + row, color, coverage);
      }
    }
    penX += glyph.advance;
  }
}

void DialogCanvas::DrawTextCentred(const Rect& r, std::string_view utf8, ColorRef color,
                                   const FontSpec& font) {
  // Integer halving centres the text. Text wider than r starts left of r.left by half the excess.
  const int x = r.left + (WidthOf(r) - TextWidth(fonts_, font, utf8)) / 2;
  const int y = r.top + (HeightOf(r) - fonts_.CellHeight(font)) / 2;
  DrawText(x, y, utf8, color, font);
}

void DialogCanvas::DrawPanel(const Rect& frame, int titleHeight, std::string_view caption) {
  constexpr int kShadowOffset = 4;
  // The shadow is drawn first, so the body drawn over it leaves only a 4-pixel band showing on the
  // right and bottom.
  FillRect({frame.left + kShadowOffset, frame.top + kShadowOffset, frame.right + kShadowOffset,
            frame.bottom + kShadowOffset},
           dialog_colors::kShadow);
  FillRect(frame, dialog_colors::kBody);
  const Rect strip{frame.left, frame.top, frame.right, frame.top + titleHeight};
  FillRect(strip, dialog_colors::kTitleStrip);
  const int captionY = strip.top + (titleHeight - fonts_.CellHeight(kDialogFont)) / 2;
  // The caption is inset 10 pixels on each side, hence the 20 taken from the width.
  const std::string fitted = FitText(fonts_, kDialogFont, caption, WidthOf(frame) - 20);
  DrawText(frame.left + 10, captionY, fitted, dialog_colors::kTitleText);
  // The border comes last so it lies over both the strip and the body.
  FrameRect(frame, dialog_colors::kBorder);
}

void DialogCanvas::DrawButton(const Rect& r, std::string_view label, bool focused, bool pressed) {
  FillRect(r, pressed ? dialog_colors::kButtonPressed : dialog_colors::kButtonFace);
  FrameRect(r, dialog_colors::kFieldBorder);
  if (focused) {
    // The 2-pixel focus ring sits just inside the 1-pixel border.
    FrameRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, dialog_colors::kFocus, 2);
  }
  // A pressed button's label moves one pixel right and down.
  const int shift = pressed ? 1 : 0;
  DrawTextCentred({r.left + shift, r.top + shift, r.right + shift, r.bottom + shift}, label,
                  dialog_colors::kText);
}

void DialogCanvas::FillCircle(int centreX, int centreY, int radius, ColorRef color) {
  for (int dy = -radius; dy <= radius; ++dy) {
    // The width of each row is truncated. For radius 3: dy 0 gives half 3, a 7-pixel row; dy ±3
    // gives half 0, a single pixel.
    const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    FillRect({centreX - half, centreY + dy, centreX + half + 1, centreY + dy + 1}, color);
  }
}

void DialogCanvas::DrawQuestionIcon(int centreX, int centreY, int radius) {
  FillCircle(centreX, centreY, radius, dialog_colors::kQuestionIcon);
  // The mark's size is one and a half radii; for example, radius 12 gives size 18.
  const FontSpec mark{FaceKind::System, radius * 3 / 2};
  const int width = TextWidth(fonts_, mark, "?");
  const int height = fonts_.CellHeight(mark);
  // Drawn twice, one pixel apart, so the mark reads as bold at any size.
  for (int dx = 0; dx < 2; ++dx) {
    DrawText(centreX - width / 2 + dx, centreY - height / 2, "?", dialog_colors::kTitleText, mark);
  }
}

void DialogCanvas::DrawFolderIcon(int x, int y) {
  constexpr ColorRef kEdge = Rgb(168, 124, 28);
  FillRect({x, y, x + 7, y + 3}, kEdge);
  FillRect({x, y + 2, x + 16, y + 13}, dialog_colors::kFolderIcon);
  FrameRect({x, y + 2, x + 16, y + 13}, kEdge);
}

void DialogCanvas::DrawFileIcon(int x, int y) {
  constexpr ColorRef kEdge = Rgb(120, 120, 120);
  FillRect({x + 2, y, x + 14, y + 15}, dialog_colors::kField);
  FrameRect({x + 2, y, x + 14, y + 15}, kEdge);
  for (int line = 0; line < 3; ++line) {
    FillRect({x + 5, y + 4 + 3 * line, x + 11, y + 5 + 3 * line}, dialog_colors::kFieldBorder);
  }
}

}  // namespace korvel
