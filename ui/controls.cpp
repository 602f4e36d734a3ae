// The label drawer shared by every page.
#include "ui/controls.h"

#include "ui/label_box.h"

namespace korvel {
namespace {

constexpr ColorRef kPressedFrameColor = Rgb(16, 16, 16);

// Current never reaches this function, because DrawLabel then keeps the selected font; Height12
// takes the default branch.
FontSpec LabelFontSpec(LabelFont font) {
  switch (font) {
    case LabelFont::Height10:
      return {FaceKind::Label, 10};
    case LabelFont::Height14:
      return {FaceKind::Label, 14};
    default:
      return {FaceKind::Label, 12};
  }
}

// When a label is pressed, this near-black 2 px frame takes the place of the raised box.
void DrawPressedFrame(Painter& painter, int x, int y, int w) {
  painter.SelectPen(2, kPressedFrameColor);
  painter.MoveTo(x, y);
  painter.LineTo(x + w, y);
  painter.LineTo(x + w, y + kLabelHeight);
  painter.LineTo(x, y + kLabelHeight);
  painter.LineTo(x, y);
}

// The heavy right and bottom edges give the raised look.
void DrawRaisedBox(Painter& painter, int x, int y, int w, ColorRef color) {
  painter.SelectPen(5, color);
  painter.MoveTo(x + w, y + 2);
  painter.LineTo(x + w, y + kLabelHeight);
  painter.MoveTo(x + w - 2, y + kLabelHeight);
  painter.LineTo(x + 2, y + kLabelHeight);
  painter.SelectPen(2, color);
  painter.MoveTo(x, y);
  painter.LineTo(x + w, y);
  painter.MoveTo(x, y + kLabelHeight);
  painter.LineTo(x, y);
}

}  // namespace

void DrawLabel(PagePaint& paint, const ControlLook& look, std::string_view text, bool pressed) {
  Painter& painter = paint.painter;
  // The text goes into the shared labels buffer first, and the text drawers read it from there.
  paint.labels.text = text;
  painter.SetTextColor(look.textColor);
  // With Current, the font left by the previous label is used, so table order decides the font.
  if (look.font != LabelFont::Current) painter.SelectFont(LabelFontSpec(look.font));
  const int textY = look.y + look.textOffsetY;
  // A pressed heading is fitted and framed like a box, because pressed takes precedence over the
  // heading style.
  if (pressed || look.box == BoxStyle::Raised) {
    DrawFittedText(painter, look.x, textY, look.width, paint.labels.text);
  } else {
    DrawHeadingText(painter, look.x, textY, look.headingRoom, paint.labels.text);
  }
  if (pressed) {
    DrawPressedFrame(painter, look.x, look.y, look.width);
  } else if (look.box == BoxStyle::Raised) {
    DrawRaisedBox(painter, look.x, look.y, look.width, look.color);
  }
}

}  // namespace korvel
