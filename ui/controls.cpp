// The label drawer shared by every page, and table-driven hit testing.
#include "ui/controls.h"

#include "ui/marks.h"

namespace korvel {
namespace {

constexpr ColorRef kPressedFrameColor = Rgb(16, 16, 16);
constexpr int kLabelHeight = 20;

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

const ControlRow* FindRow(std::span<const ControlRow> table, int code) {
  for (const ControlRow& row : table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

}  // namespace

void DrawControl(PaintContext& paint, const ControlRow& row) {
  LabelTextBuffer& buffer = paint.labels;
  Painter& painter = paint.painter;
  if (row.code == kResetMarkCode) {
    ResetMark(painter, row.x, row.y, row.markUnit, row.markVariant);
    return;
  }
  if (row.textOf != nullptr) {
    buffer.text = row.textOf(paint.state);
  } else {
    buffer.text = paint.state.shared.UiLanguage == kEnglish ? row.english : row.japanese;
  }
  painter.SetTextColor(row.textColor);
  if (row.font != LabelFont::Current) painter.SelectFont(LabelFontSpec(row.font));
  painter.TextOut(row.x + 2, row.y + row.textOffsetY, buffer.text);
  const bool pressed = row.pressed != nullptr && row.pressed(paint.state);
  if (pressed) {
    DrawPressedFrame(painter, row.x, row.y, row.width);
  } else if (row.box == BoxStyle::Raised) {
    DrawRaisedBox(painter, row.x, row.y, row.width, row.color);
  }
}

void DrawControls(PaintContext& paint, std::span<const ControlRow> table,
                  std::initializer_list<int> codes) {
  for (int code : codes) {
    const ControlRow* row = FindRow(table, code);
    if (row != nullptr) DrawControl(paint, *row);
  }
}

bool ClickControls(AppContext& context, std::span<const ControlRow> table, int x, int y) {
  for (const ControlRow& row : table) {
    if (row.action == nullptr || !row.hit.ContainsStrict(x, y)) continue;
    row.action(context);
    return true;
  }
  return false;
}

}  // namespace korvel
