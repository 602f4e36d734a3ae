// File dialog layout and drawing.
#include <algorithm>

#include "platform/dialogs/dialog_canvas.h"
#include "platform/dialogs/file_dialog.h"

namespace korvel {
namespace {

constexpr int kMargin = 16;
// The widest the dialog gets; a client area narrower than 660 pixels gets a dialog 20 pixels
// narrower than itself instead.
constexpr int kDialogWidth = 640;
// The most listing rows shown; ComputeLayout drops rows, down to 4, when the area is too short.
constexpr int kListRows = 14;
constexpr int kScrollBarWidth = 14;
constexpr int kMinButtonWidth = 96;

}  // namespace

// Every size derives from the font's cell height, and each rectangle is stacked downward by the
// running y, so fixedHeight must add up the same steps the code below takes. A 16-pixel cell gives
// a title of 28, rows of 22, fields of 26 and buttons of 30.
void FileDialogModel::ComputeLayout(int areaWidth, int areaHeight) {
  const int cell = fonts_.CellHeight(kDialogFont);
  FileDialogLayout& l = layout_;
  l.titleHeight = cell + 12;
  l.rowHeight = cell + 6;
  const int fieldHeight = cell + 10;
  const int buttonHeight = cell + 14;
  // One label column, the widest label plus 12, so the folder line, name field, filter box and
  // choice fields all start at the same x.
  const int labelWidth = std::max({TextWidth(fonts_, kDialogFont, words_.folder),
                                   TextWidth(fonts_, kDialogFont, words_.name),
                                   TextWidth(fonts_, kDialogFont, words_.type),
                                   choices_ ? choices_->LabelWidth() : 0}) +
                         12;
  const int choicesHeight = choices_ ? SaveChoicesPanel::Height(fieldHeight, l.rowHeight) + 8 : 0;
  // Everything but the listing rows; with a 16-pixel cell and no choices this is
  // 28+12+22+8+2+12+26+8+26+6+22+6+30+14 = 222.
  const int fixedHeight = l.titleHeight + 12 + l.rowHeight + 8 + 2 + 12 + fieldHeight + 8 +
                          fieldHeight + 6 + choicesHeight + l.rowHeight + 6 + buttonHeight + 14;
  // The listing gives up rows before the dialog leaves the window.
  l.visibleRows = std::clamp((areaHeight - 8 - fixedHeight) / l.rowHeight, 4, kListRows);
  const int height = fixedHeight + l.visibleRows * l.rowHeight;
  const int width = std::min(kDialogWidth, areaWidth - 20);
  // When the dialog is larger than the area, the max pins it to the left or top edge instead of
  // going negative.
  const int left = std::max(0, (areaWidth - width) / 2);
  const int top = std::max(0, (areaHeight - height) / 2);
  l.frame = {left, top, left + width, top + height};

  const int inner = left + kMargin;
  const int right = l.frame.right - kMargin;
  int y = top + l.titleHeight + 12;
  l.folderLabel = {inner, y, inner + labelWidth, y + l.rowHeight};
  l.folderLine = {inner + labelWidth, y, right, y + l.rowHeight};
  y += l.rowHeight + 8;
  // The extra 2 pixels are the one-pixel border above and below the rows.
  l.list = {inner, y, right, y + l.visibleRows * l.rowHeight + 2};
  // The bar sits inside the list's border, one pixel in from its top, bottom and right edges.
  l.scrollBar = {right - 1 - kScrollBarWidth, y + 1, right - 1, l.list.bottom - 1};
  y = l.list.bottom + 12;
  l.nameLabel = {inner, y, inner + labelWidth, y + fieldHeight};
  l.nameField = {inner + labelWidth, y, right, y + fieldHeight};
  y += fieldHeight + 8;
  l.filterLabel = {inner, y, inner + labelWidth, y + fieldHeight};
  l.filterBox = {inner + labelWidth, y, right, y + fieldHeight};
  y += fieldHeight + 6;
  if (choices_) {
    y += 2;
    l.choices = {inner, y, right, y + choicesHeight - 8};
    // The panel gets the same label column and field height, so its fields line up with the name
    // and filter fields.
    choices_->Layout(inner, inner + labelWidth, right, y, fieldHeight, l.rowHeight);
    y += choicesHeight;
  }
  l.errorLine = {inner, y, right, y + l.rowHeight};
  y += l.rowHeight + 6;
  const int buttonWidth =
      std::max({kMinButtonWidth, TextWidth(fonts_, kDialogFont, words_.accept) + 32,
                TextWidth(fonts_, kDialogFont, words_.cancel) + 32});
  l.cancelButton = {right - buttonWidth, y, right, y + buttonHeight};
  // Both buttons share one width, the wider label plus 32 and at least 96; OK sits 12 pixels to
  // the left of Cancel.
  l.okButton = {right - 2 * buttonWidth - 12, y, right - buttonWidth - 12, y + buttonHeight};
}

// Paints back to front, with the overwrite question last so it covers the dialog while it is
// asked.
void FileDialogModel::Draw(Surface& surface) {
  DialogCanvas canvas(surface, fonts_);
  canvas.DrawPanel(layout_.frame, layout_.titleHeight, request_.title);
  DrawFolderLine(canvas);
  DrawList(canvas);
  DrawFields(canvas);
  if (choices_) choices_->Draw(canvas, FocusedChoiceRow());
  if (!error_.empty()) {
    const Rect& e = layout_.errorLine;
    // Text is centred by splitting the spare height: a 22-pixel row and a 16-pixel cell put it 3
    // pixels down.
    const int y = e.top + (HeightOf(e) - fonts_.CellHeight(kDialogFont)) / 2;
    canvas.DrawText(e.left, y, FitText(fonts_, kDialogFont, error_, WidthOf(e)),
                    dialog_colors::kErrorText);
  }
  canvas.DrawButton(layout_.okButton, words_.accept, focus_ == Focus::Ok, pressed_ == Pressed::Ok);
  canvas.DrawButton(layout_.cancelButton, words_.cancel, focus_ == Focus::Cancel,
                    pressed_ == Pressed::Cancel);
  if (question_) question_->Draw(surface);
}

void FileDialogModel::DrawFolderLine(DialogCanvas& canvas) {
  const int cell = fonts_.CellHeight(kDialogFont);
  const Rect& line = layout_.folderLine;
  const int y = line.top + (HeightOf(line) - cell) / 2;
  canvas.DrawText(layout_.folderLabel.left, y, words_.folder, dialog_colors::kFaintText);
  canvas.DrawText(line.left, y, FitTail(fonts_, kDialogFont, folder_.string(), WidthOf(line)),
                  dialog_colors::kText);
}

void FileDialogModel::DrawList(DialogCanvas& canvas) {
  const FileDialogLayout& l = layout_;
  canvas.FillRect(l.list, dialog_colors::kField);
  canvas.FrameRect(l.list,
                   focus_ == Focus::List ? dialog_colors::kFocus : dialog_colors::kFieldBorder);
  const int cell = fonts_.CellHeight(kDialogFont);
  // The loop stops at the first index that EntryRect gives no row for.
  for (int row = 0; row < l.visibleRows; ++row) {
    const int index = scrollTop_ + row;
    const std::optional<Rect> area = EntryRect(index);
    if (!area) break;
    if (index == selected_) canvas.FillRect(*area, dialog_colors::kSelection);
    const FolderEntry& entry = entries_[index];
    // The 14-pixel icon sits 6 pixels in; the name starts at 30 and stops 4 pixels short of the
    // row's end.
    const int iconY = area->top + (HeightOf(*area) - 14) / 2;
    if (entry.isFolder) {
      canvas.DrawFolderIcon(area->left + 6, iconY);
    } else {
      canvas.DrawFileIcon(area->left + 6, iconY);
    }
    const int textLeft = area->left + 30;
    const int textY = area->top + (HeightOf(*area) - cell) / 2;
    canvas.DrawText(textLeft, textY,
                    FitText(fonts_, kDialogFont, entry.name, area->right - textLeft - 4),
                    dialog_colors::kText);
  }
  // Scroll bar: the thumb shows which part of the listing is in view.
  const int count = static_cast<int>(entries_.size());
  // The track is always painted; the thumb is drawn only when some entries are out of view.
  canvas.FillRect(l.scrollBar, Rgb(236, 236, 236));
  if (count > l.visibleRows) {
    const int track = HeightOf(l.scrollBar);
    // The thumb is the view's share of the track, multiplied before dividing: a 308-pixel track,
    // 50 entries, 14 rows and scrollTop_ 10 give a top of 61 and a height of 86. The 12-pixel
    // minimum can overrun the track, hence the min below.
    const int thumbTop = l.scrollBar.top + track * scrollTop_ / count;
    const int thumbHeight = std::max(12, track * l.visibleRows / count);
    canvas.FillRect({l.scrollBar.left + 2, thumbTop, l.scrollBar.right - 2,
                     std::min(thumbTop + thumbHeight, l.scrollBar.bottom)},
                    Rgb(170, 170, 170));
  }
}

void FileDialogModel::DrawFields(DialogCanvas& canvas) {
  const FileDialogLayout& l = layout_;
  const int cell = fonts_.CellHeight(kDialogFont);
  const auto labelY = [&](const Rect& r) { return r.top + (HeightOf(r) - cell) / 2; };
  canvas.DrawText(l.nameLabel.left, labelY(l.nameLabel), words_.name, dialog_colors::kFaintText);
  canvas.DrawText(l.filterLabel.left, labelY(l.filterLabel), words_.type,
                  dialog_colors::kFaintText);

  // Name field: the end of the text stays in view, followed by the caret.
  canvas.FillRect(l.nameField, dialog_colors::kField);
  const bool nameFocus = focus_ == Focus::Name;
  canvas.FrameRect(l.nameField, nameFocus ? dialog_colors::kFocus : dialog_colors::kFieldBorder,
                   nameFocus ? 2 : 1);
  // 6 pixels of indent plus room for the caret and a right margin.
  const int room = WidthOf(l.nameField) - 14;
  const std::string shown = FitTail(fonts_, kDialogFont, name_, room);
  const int textX = l.nameField.left + 6;
  canvas.DrawText(textX, labelY(l.nameField), shown, dialog_colors::kText);
  if (nameFocus) {
    // A one-pixel caret just after the shown text, inset 4 pixels at top and bottom; edits happen
    // only at the end, so it always marks the end.
    const int caretX = textX + TextWidth(fonts_, kDialogFont, shown) + 1;
    canvas.FillRect({caretX, l.nameField.top + 4, caretX + 1, l.nameField.bottom - 4},
                    dialog_colors::kText);
  }

  // Filter box: a click steps to the next filter, so it looks like a button
  // with a small down-pointing triangle.
  const bool filterFocus = focus_ == Focus::Filter;
  canvas.FillRect(l.filterBox, dialog_colors::kButtonFace);
  canvas.FrameRect(l.filterBox, filterFocus ? dialog_colors::kFocus : dialog_colors::kFieldBorder,
                   filterFocus ? 2 : 1);
  // The label is cut 36 pixels short so it stays clear of the triangle.
  const std::string label = CurrentFilter().label;
  canvas.DrawText(l.filterBox.left + 6, labelY(l.filterBox),
                  FitText(fonts_, kDialogFont, label, WidthOf(l.filterBox) - 36),
                  dialog_colors::kText);
  const int cx = l.filterBox.right - 14;
  const int cy = (l.filterBox.top + l.filterBox.bottom) / 2 - 2;
  // Five one-pixel rows, each one pixel shorter at both ends: widths 11, 9, 7, 5 and 3, centred on
  // cx, with the top row 2 pixels above the box's middle.
  for (int i = 0; i < 5; ++i) {
    canvas.FillRect({cx - 5 + i, cy + i, cx + 6 - i, cy + i + 1}, dialog_colors::kText);
  }
}

}  // namespace korvel
