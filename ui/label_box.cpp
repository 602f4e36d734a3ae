// The raised and pressed frames of a labelled box.
#include "ui/label_box.h"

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

void DrawLabelBox(Painter& painter, const LabelBox& box, std::string_view text, LabelLook look,
                  ColorRef textColor) {
  painter.SetTextColor(textColor);
  painter.TextOut(box.x + 2, box.y, text);
  if (look == LabelLook::Pressed) {
    DrawPressedFrame(painter, box);
  } else if (look == LabelLook::Raised) {
    DrawRaisedFrame(painter, box);
  }
}

}  // namespace korvel
