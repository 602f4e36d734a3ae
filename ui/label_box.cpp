// The raised and pressed frames of a labelled box, and where its text goes.
#include "ui/label_box.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr ColorRef kPressedFrame = Rgb(16, 16, 16);

void DrawPressedFrame(Painter& painter, const LabelBox& b) {
  painter.SelectPen(2, kPressedFrame);
  painter.MoveTo(b.x, b.y);
  painter.LineTo(b.x + b.width, b.y);
  painter.LineTo(b.x + b.width, b.y + kLabelBoxHeight);
  painter.LineTo(b.x, b.y + kLabelBoxHeight);
  painter.LineTo(b.x, b.y);
}

// The heavy right and bottom edges give the raised look.
void DrawRaisedFrame(Painter& painter, const LabelBox& b) {
  const int right = b.x + b.width;
  const int bottom = b.y + kLabelBoxHeight;
  painter.SelectPen(5, b.frame);
  painter.MoveTo(right, b.y + 2);
  painter.LineTo(right, bottom);
  painter.MoveTo(right - 2, bottom);
  painter.LineTo(b.x + 2, bottom);
  painter.SelectPen(2, b.frame);
  painter.MoveTo(b.x, b.y);
  painter.LineTo(right, b.y);
  painter.MoveTo(b.x, bottom);
  painter.LineTo(b.x, b.y);
}

}  // namespace

LabelTextPlace FitLabelText(Painter& painter, int boxWidth, std::string_view text) {
  const FontSpec current = painter.CurrentFont();
  if (current.face != FaceKind::System) return {kLabelTextInset, current};
  const int smallest = std::min(current.height, kSmallestFittedHeight);
  LabelTextPlace place{kLabelTextInset, current};
  for (int height = current.height; height >= smallest; --height) {
    const FontSpec font{current.face, height};
    painter.SelectFont(font);
    const int room = boxWidth - kFrameRightCover - painter.TextWidth(text);
    if (room >= kFrameLeftCover) {
      FontStore& fonts = painter.Fonts();
      place = {std::min(room, kLabelTextInset), font,
               fonts.CellHeight(current) - fonts.CellHeight(font)};
      break;
    }
  }
  painter.SelectFont(current);
  return place;
}

void DrawFittedText(Painter& painter, int x, int y, int boxWidth, std::string_view text) {
  const FontSpec current = painter.CurrentFont();
  const LabelTextPlace place = FitLabelText(painter, boxWidth, text);
  painter.SelectFont(place.font);
  painter.TextOut(x + place.inset, y + place.drop, text);
  painter.SelectFont(current);
}

void DrawLabelBox(Painter& painter, const LabelBox& box, std::string_view text, LabelLook look,
                  ColorRef textColor) {
  painter.SetTextColor(textColor);
  if (look == LabelLook::Heading) {
    painter.TextOut(box.x + kLabelTextInset, box.y, text);
  } else {
    DrawFittedText(painter, box.x, box.y, box.width, text);
  }
  if (look == LabelLook::Pressed) {
    DrawPressedFrame(painter, box);
  } else if (look == LabelLook::Raised) {
    DrawRaisedFrame(painter, box);
  }
}

}  // namespace korvel
