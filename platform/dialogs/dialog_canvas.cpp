// Dialog drawing straight onto the surface: the dialogs lay text over tinted
// strips and buttons, so glyph coverage is blended instead of filling a cell.
#include "platform/dialogs/dialog_canvas.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kEllipsis = "…";

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
  return 0;
}

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) AppendUtf8(cp, out);
  return out;
}

int AdvanceOf(FontStore& fonts, const FontSpec& font, char32_t cp) {
  return fonts.RenderGlyph(font, cp).advance;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 0 || i + length > utf8.size()) {
      out += kReplacement;
      ++i;
      continue;
    }
    char32_t cp = length == 1 ? lead : (lead & (0x7F >> length));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid || cp > 0x10FFFF) {
      out += kReplacement;
      ++i;
      continue;
    }
    out += cp;
    i += length;
  }
  return out;
}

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
  for (char32_t cp : DecodeUtf8(utf8)) width += AdvanceOf(fonts, font, cp);
  return width;
}

std::string FitText(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth) {
  if (TextWidth(fonts, font, utf8) <= maxWidth) return std::string(utf8);
  const std::u32string text = DecodeUtf8(utf8);
  int width = TextWidth(fonts, font, kEllipsis);
  std::size_t kept = 0;
  while (kept < text.size()) {
    const int next = AdvanceOf(fonts, font, text[kept]);
    if (width + next > maxWidth) break;
    width += next;
    ++kept;
  }
  return EncodeUtf8(std::u32string_view(text).substr(0, kept)) + std::string(kEllipsis);
}

std::string FitTail(FontStore& fonts, const FontSpec& font, std::string_view utf8, int maxWidth) {
  if (TextWidth(fonts, font, utf8) <= maxWidth) return std::string(utf8);
  const std::u32string text = DecodeUtf8(utf8);
  int width = TextWidth(fonts, font, kEllipsis);
  std::size_t start = text.size();
  while (start > 0) {
    const int next = AdvanceOf(fonts, font, text[start - 1]);
    if (width + next > maxWidth) break;
    width += next;
    --start;
  }
  return std::string(kEllipsis) + EncodeUtf8(std::u32string_view(text).substr(start));
}

void DialogCanvas::FillRect(const Rect& r, ColorRef color) {
  const int left = std::max(r.left, 0);
  const int right = std::min(r.right, surface_.width);
  const int top = std::max(r.top, 0);
  const int bottom = std::min(r.bottom, surface_.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) surface_.Set(x, y, color);
  }
}

void DialogCanvas::FrameRect(const Rect& r, ColorRef color, int thickness) {
  FillRect({r.left, r.top, r.right, r.top + thickness}, color);
  FillRect({r.left, r.bottom - thickness, r.right, r.bottom}, color);
  FillRect({r.left, r.top, r.left + thickness, r.bottom}, color);
  FillRect({r.right - thickness, r.top, r.right, r.bottom}, color);
}

void DialogCanvas::Blend(int x, int y, ColorRef color, int coverage) {
  if (!surface_.Contains(x, y) || coverage <= 0) return;
  const ColorRef under = surface_.At(x, y);
  const auto mix = [coverage](int fg, int bg) {
    return (fg * coverage + bg * (255 - coverage) + 127) / 255;
  };
  surface_.Set(x, y,
               Rgb(mix(RedOf(color), RedOf(under)), mix(GreenOf(color), GreenOf(under)),
                   mix(BlueOf(color), BlueOf(under))));
}

void DialogCanvas::DrawText(int x, int y, std::string_view utf8, ColorRef color,
                            const FontSpec& font) {
  int penX = x;
  for (char32_t cp : DecodeUtf8(utf8)) {
    const GlyphBitmap& glyph = fonts_.RenderGlyph(font, cp);
    for (int row = 0; row < glyph.rows; ++row) {
      for (int col = 0; col < glyph.width; ++col) {
        const int coverage = glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col];
        Blend(penX + glyph.left + col, y + glyph.top + row, color, coverage);
      }
    }
    penX += glyph.advance;
  }
}

void DialogCanvas::DrawTextCentred(const Rect& r, std::string_view utf8, ColorRef color,
                                   const FontSpec& font) {
  const int x = r.left + (WidthOf(r) - TextWidth(fonts_, font, utf8)) / 2;
  const int y = r.top + (HeightOf(r) - fonts_.CellHeight(font)) / 2;
  DrawText(x, y, utf8, color, font);
}

void DialogCanvas::DrawPanel(const Rect& frame, int titleHeight, std::string_view caption) {
  constexpr int kShadowOffset = 4;
  FillRect({frame.left + kShadowOffset, frame.top + kShadowOffset, frame.right + kShadowOffset,
            frame.bottom + kShadowOffset},
           dialog_colors::kShadow);
  FillRect(frame, dialog_colors::kBody);
  const Rect strip{frame.left, frame.top, frame.right, frame.top + titleHeight};
  FillRect(strip, dialog_colors::kTitleStrip);
  const int captionY = strip.top + (titleHeight - fonts_.CellHeight(kDialogFont)) / 2;
  const std::string fitted = FitText(fonts_, kDialogFont, caption, WidthOf(frame) - 20);
  DrawText(frame.left + 10, captionY, fitted, dialog_colors::kTitleText);
  FrameRect(frame, dialog_colors::kBorder);
}

void DialogCanvas::DrawButton(const Rect& r, std::string_view label, bool focused, bool pressed) {
  FillRect(r, pressed ? dialog_colors::kButtonPressed : dialog_colors::kButtonFace);
  FrameRect(r, dialog_colors::kFieldBorder);
  if (focused) {
    FrameRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, dialog_colors::kFocus, 2);
  }
  const int shift = pressed ? 1 : 0;
  DrawTextCentred({r.left + shift, r.top + shift, r.right + shift, r.bottom + shift}, label,
                  dialog_colors::kText);
}

void DialogCanvas::FillCircle(int centreX, int centreY, int radius, ColorRef color) {
  for (int dy = -radius; dy <= radius; ++dy) {
    const int half = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
    FillRect({centreX - half, centreY + dy, centreX + half + 1, centreY + dy + 1}, color);
  }
}

void DialogCanvas::DrawQuestionIcon(int centreX, int centreY, int radius) {
  FillCircle(centreX, centreY, radius, dialog_colors::kQuestionIcon);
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
