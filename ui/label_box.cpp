// The raised and pressed frames of a labelled box, and where its text goes.
#include "ui/label_box.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr ColorRef kPressedFrame = Rgb(16, 16, 16);

// The frame is a closed two-pixel outline around the box's whole width and kLabelBoxHeight.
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
  // The five-pixel right and bottom edges start and stop two pixels short of the corners. The
  // two-pixel top and left edges are drawn afterwards.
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

// The first height, from the current one down, at which the text leaves
// its first `leftCover` columns clear and ends within `room` columns.
LabelTextPlace FitTextInto(Painter& painter, int room, int leftCover, std::string_view text) {
  const FontSpec current = painter.CurrentFont();
  // When the current height is already below kSmallestFittedHeight, the loop tries only that one
  // height.
  const int smallest = std::min(current.height, kSmallestFittedHeight);
  // If no height fits, the text keeps the current font at the standard inset.
  LabelTextPlace place{kLabelTextInset, current};
  for (int height = current.height; height >= smallest; --height) {
    const FontSpec font{current.face, height};
    painter.SelectFont(font);
    // For example, with room 80, a text 70 wide and leftCover 4, spare is 10 and this height is
    // taken. The inset becomes min(10, kLabelTextInset).
    const int spare = room - painter.TextWidth(text);
    if (spare >= leftCover) {
      FontStore& fonts = painter.Fonts();
      // The drop, the current cell height minus the smaller one, moves smaller text down by that
      // difference.
      place = {std::min(spare, kLabelTextInset), font,
               fonts.CellHeight(current) - fonts.CellHeight(font)};
      break;
    }
  }
  // Measuring selected other fonts, so the caller's font is put back before returning.
  painter.SelectFont(current);
  return place;
}

void DrawPlaced(Painter& painter, int x, int y, const LabelTextPlace& place,
                std::string_view text) {
  const FontSpec current = painter.CurrentFont();
  painter.SelectFont(place.font);
  painter.TextOut(x + place.inset, y + place.drop, text);
  // DrawPlaced also restores the caller's font, so drawing leaves the painter's font as it found
  // it.
  painter.SelectFont(current);
}

}  // namespace

LabelTextPlace FitLabelText(Painter& painter, int boxWidth, std::string_view text) {
  // A framed label must clear the frame on both sides: the right cover shortens the room, and the
  // left cover is the spare the text must leave.
  return FitTextInto(painter, boxWidth - kFrameRightCover, kFrameLeftCover, text);
}

LabelTextPlace FitHeadingText(Painter& painter, int room, std::string_view text) {
  // A heading has no frame, so any text that ends within the room fits.
  return FitTextInto(painter, room, 0, text);
}

void DrawFittedText(Painter& painter, int x, int y, int boxWidth, std::string_view text) {
  DrawPlaced(painter, x, y, FitLabelText(painter, boxWidth, text), text);
}

void DrawHeadingText(Painter& painter, int x, int y, int room, std::string_view text) {
  // A room of 0 skips fitting: the text goes out in the current font at the standard inset.
  if (room == 0) {
    painter.TextOut(x + kLabelTextInset, y, text);
    return;
  }
  DrawPlaced(painter, x, y, FitHeadingText(painter, room, text), text);
}

void DrawLabelBox(Painter& painter, const LabelBox& box, std::string_view text, LabelLook look,
                  ColorRef textColor) {
  // The colour is set once, before either way of drawing the text.
  painter.SetTextColor(textColor);
  // A heading is neither fitted nor framed. A look that is neither Pressed nor Raised gets its
  // text but no frame.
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
