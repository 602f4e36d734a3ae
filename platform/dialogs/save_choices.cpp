// The save dialog's choices: their table, layout, clicks, keys and drawing.
#include "platform/dialogs/save_choices.h"

#include <algorithm>
#include <array>

#include "platform/dialogs/dialog_canvas.h"

namespace korvel {
namespace {

struct ChoiceSpec {
  ChoiceControl control;
  ChoiceRow row;
  std::string_view japanese;  // the fixed label; empty where the state gives it
  std::string_view english;
};

// In drawing and hit order, row by row, left to right.
constexpr std::array kChoiceTable{
    ChoiceSpec{ChoiceControl::Bmp, ChoiceRow::Type, "BMP", "BMP"},
    ChoiceSpec{ChoiceControl::Png, ChoiceRow::Type, "PNG", "PNG"},
    ChoiceSpec{ChoiceControl::Jpeg, ChoiceRow::Type, "JPEG", "JPEG"},
    ChoiceSpec{ChoiceControl::QualityDown, ChoiceRow::Quality, "-", "-"},
    ChoiceSpec{ChoiceControl::Quality, ChoiceRow::Quality, "", ""},
    ChoiceSpec{ChoiceControl::QualityUp, ChoiceRow::Quality, "+", "+"},
    ChoiceSpec{ChoiceControl::CanvasSize, ChoiceRow::Size, "キャンバスの大きさ", "canvas size"},
    ChoiceSpec{ChoiceControl::FullSize, ChoiceRow::Size, "", ""},
    ChoiceSpec{ChoiceControl::Recipe, ChoiceRow::Recipe, "レシピを画像の横に保存する",
               "save the recipe beside the picture"},
};

// The result is dereferenced without an end check, so every ChoiceControl must have an entry in
// kChoiceTable. All nine enumerators have one.
const ChoiceSpec& SpecOf(ChoiceControl control) {
  return *std::find_if(kChoiceTable.begin(), kChoiceTable.end(),
                       [&](const ChoiceSpec& s) { return s.control == control; });
}

// Space between neighbouring controls in a row. Each button's width already includes its own
// padding.
constexpr int kGap = 6;
constexpr int kQualityGap = 28;    // between the types and the quality
constexpr int kArrowWidth = 26;    // the quality's - and +
constexpr int kQualityWidth = 44;  // room for "100"
constexpr int kTickSize = 14;      // the recipe's box
// The text and frame colour of a greyed control, and of the quality label while JPEG is not
// chosen.
constexpr ColorRef kGreyText = Rgb(160, 160, 160);

}  // namespace

// Only a reference to the fonts is kept, so the FontStore must outlive the panel.
SaveChoicesPanel::SaveChoicesPanel(FontStore& fonts, DialogLanguage language, SaveChoiceOffer offer)
    : fonts_(fonts), language_(language), offer_(std::move(offer)) {}

// The returned view points into one of the arguments. It is only valid while that argument is,
// which holds for the literals and the constexpr table used here.
std::string_view SaveChoicesPanel::Word(std::string_view japanese, std::string_view english) const {
  return language_ == DialogLanguage::Japanese ? japanese : english;
}

// Only the labels in the left column count here. The quality label sits inside the type row, after
// the types.
int SaveChoicesPanel::LabelWidth() const {
  return std::max(TextWidth(fonts_, kDialogFont, Word("形式:", "Format:")),
                  TextWidth(fonts_, kDialogFont, Word("大きさ:", "Size:")));
}

// Matches Layout's steps: two field rows each followed by an 8-pixel gap, then the reason line and
// its gap, then the recipe row. For example, fieldHeight 24 and lineHeight 16 give 72 + 16 + 24 =
// 112.
int SaveChoicesPanel::Height(int fieldHeight, int lineHeight) {
  // type and quality, size, the reason line, the recipe
  return 3 * fieldHeight + lineHeight + 3 * 8;
}

// For example, an offer of 4000 by 3000 gives "full size (4000 × 3000)". Without an offer the
// label is just "full size".
std::string SaveChoicesPanel::FullSizeLabel() const {
  std::string label(Word("原寸", "full size"));
  if (offer_.fullSizeAvailable) {
    label +=
        " (" + std::to_string(offer_.fullWidth) + " × " + std::to_string(offer_.fullHeight) + ")";
  }
  return label;
}

// Quality and FullSize have empty labels in the table, so their text is built from the current
// state instead.
std::string SaveChoicesPanel::LabelOf(ChoiceControl control) const {
  if (control == ChoiceControl::Quality) return std::to_string(quality_);
  if (control == ChoiceControl::FullSize) return FullSizeLabel();
  const ChoiceSpec& spec = SpecOf(control);
  return std::string(Word(spec.japanese, spec.english));
}

// Rebuilds areas_ in table order, which both Press and Draw follow. Until this runs, areas_ is
// empty and the label rects are zero, so presses hit nothing and the reason line has no room.
void SaveChoicesPanel::Layout(int left, int fieldLeft, int right, int top, int fieldHeight,
                              int lineHeight) {
  areas_.clear();
  const int cell = fonts_.CellHeight(kDialogFont);
  // Centres one text cell in a field. For example, a field of 24 with a cell of 16 puts text 4
  // pixels down.
  textTop_ = (fieldHeight - cell) / 2;
  const auto buttonWidth = [&](ChoiceControl c) {
    // Text plus 24 pixels of padding, at least 56. Widths are fixed at layout time, which is why
    // the Quality field uses a fixed width instead.
    return std::max(56, TextWidth(fonts_, kDialogFont, LabelOf(c)) + 24);
  };
  // Appends the control's rect and moves x past it and one gap.
  const auto place = [&](ChoiceControl c, int& x, int y, int width) {
    areas_.push_back({c, {x, y, x + width, y + fieldHeight}});
    x += width + kGap;
  };
  int y = top;
  int x = fieldLeft;
  typeLabel_ = {left, y, fieldLeft, y + fieldHeight};
  for (ChoiceControl c : {ChoiceControl::Bmp, ChoiceControl::Png, ChoiceControl::Jpeg}) {
    place(c, x, y, buttonWidth(c));
  }
  // The gap after JPEG becomes kQualityGap in total, not kGap plus kQualityGap.
  x += kQualityGap - kGap;
  const int qualityLabelWidth = TextWidth(fonts_, kDialogFont, Word("画質:", "Quality:")) + 8;
  qualityLabel_ = {x, y, x + qualityLabelWidth, y + fieldHeight};
  x += qualityLabelWidth;
  place(ChoiceControl::QualityDown, x, y, kArrowWidth);
  place(ChoiceControl::Quality, x, y, kQualityWidth);
  place(ChoiceControl::QualityUp, x, y, kArrowWidth);

  // These steps must stay in line with Height, or the rows overflow the room the dialog gives
  // them.
  y += fieldHeight + 8;
  x = fieldLeft;
  sizeLabel_ = {left, y, fieldLeft, y + fieldHeight};
  for (ChoiceControl c : {ChoiceControl::CanvasSize, ChoiceControl::FullSize}) {
    place(c, x, y, buttonWidth(c));
  }
  y += fieldHeight + 8;
  // The reason line runs to the right edge, and its width is the room FittedReason fits into.
  reasonLine_ = {fieldLeft, y, right, y + lineHeight};
  y += lineHeight + 8;
  x = fieldLeft;
  // The area covers the box, the 8-pixel space and the text, so a press on the words also toggles
  // the tick.
  const int recipeWidth =
      kTickSize + 8 + TextWidth(fonts_, kDialogFont, LabelOf(ChoiceControl::Recipe)) + 4;
  place(ChoiceControl::Recipe, x, y, recipeWidth);
}

std::optional<Rect> SaveChoicesPanel::AreaOf(ChoiceControl control) const {
  for (const ChoiceArea& a : areas_) {
    if (a.control == control) return a.area;
  }
  return std::nullopt;
}

// Quality controls follow the JPEG type, the full size follows the offer, and the recipe follows
// the full size being chosen.
bool SaveChoicesPanel::Enabled(ChoiceControl control) const {
  switch (control) {
    case ChoiceControl::QualityDown:
    case ChoiceControl::Quality:
    case ChoiceControl::QualityUp:
      return type_ == ExportType::Jpeg;
    case ChoiceControl::FullSize:
      return offer_.fullSizeAvailable;
    case ChoiceControl::Recipe:
      return size_ == SaveSize::Full;
    default:
      return true;
  }
}

// The recipe shows as ticked only while it is enabled. recipe_ itself keeps its value, so
// switching back to full size shows the earlier tick again.
bool SaveChoicesPanel::Selected(ChoiceControl control) const {
  switch (control) {
    case ChoiceControl::Bmp:
      return type_ == ExportType::Bmp;
    case ChoiceControl::Png:
      return type_ == ExportType::Png;
    case ChoiceControl::Jpeg:
      return type_ == ExportType::Jpeg;
    case ChoiceControl::CanvasSize:
      return size_ == SaveSize::Canvas;
    case ChoiceControl::FullSize:
      return size_ == SaveSize::Full;
    case ChoiceControl::Recipe:
      return recipe_ && Enabled(control);
    default:
      return false;
  }
}

// Ending the typing means a digit typed after a type change starts a new number.
void SaveChoicesPanel::SetType(ExportType type) {
  type_ = type;
  typingQuality_ = false;
}

// For example, 95 stepped by 10 gives 100, not 105. A digit typed afterwards replaces the value
// instead of appending to it.
void SaveChoicesPanel::StepQuality(int delta) {
  quality_ = std::clamp(quality_ + delta, kMinQuality, kMaxQuality);
  typingQuality_ = false;
}

// A disabled control changes nothing, which is how a press on a greyed control is hit but has no
// effect.
void SaveChoicesPanel::Apply(ChoiceControl control) {
  if (!Enabled(control)) return;
  switch (control) {
    case ChoiceControl::Bmp:
      return SetType(ExportType::Bmp);
    case ChoiceControl::Png:
      return SetType(ExportType::Png);
    case ChoiceControl::Jpeg:
      return SetType(ExportType::Jpeg);
    case ChoiceControl::QualityDown:
      return StepQuality(-1);
    case ChoiceControl::QualityUp:
      return StepQuality(1);
    case ChoiceControl::Quality:
      typingQuality_ = false;  // the next digit starts a new number
      return;
    case ChoiceControl::CanvasSize:
      size_ = SaveSize::Canvas;
      return;
    case ChoiceControl::FullSize:
      size_ = SaveSize::Full;
      return;
    case ChoiceControl::Recipe:
      recipe_ = !recipe_;
      return;
  }
}

// The first area containing the point wins. Its row is returned even when the control is disabled,
// so the dialog can still move the focus there.
std::optional<ChoiceRow> SaveChoicesPanel::Press(int x, int y) {
  for (const ChoiceArea& a : areas_) {
    if (!Inside(a.area, x, y)) continue;
    Apply(a.control);
    return SpecOf(a.control).row;
  }
  return std::nullopt;
}

void SaveChoicesPanel::OnKey(ChoiceRow row, DialogKey key) {
  const bool left = key == DialogKey::Left;
  const bool right = key == DialogKey::Right;
  switch (row) {
    case ChoiceRow::Type:
      if (left || right) {
        // Adding 2 modulo 3 steps back by one without going negative: from 0, Left gives 2 and
        // Right gives 1.
        const int step = right ? 1 : 2;  // three types, round and round
        SetType(static_cast<ExportType>((static_cast<int>(type_) + step) % 3));
      }
      break;
    case ChoiceRow::Quality:
      // Keys on a greyed quality row are ignored.
      if (!Enabled(ChoiceControl::Quality)) break;
      if (key == DialogKey::Up || right) StepQuality(1);
      if (key == DialogKey::Down || left) StepQuality(-1);
      if (key == DialogKey::PageUp) StepQuality(10);
      if (key == DialogKey::PageDown) StepQuality(-10);
      if (key == DialogKey::Backspace) {
        // Drops the last digit, so 85 becomes 8 and 5 becomes 0. The value may fall below
        // kMinQuality, which Choices clamps. Typing stays on, so typing 2 after 8 gives 82.
        quality_ /= 10;
        typingQuality_ = true;
      }
      break;
    case ChoiceRow::Size:
      // Going through Apply keeps a greyed full size from being picked.
      if (left) Apply(ChoiceControl::CanvasSize);
      if (right) Apply(ChoiceControl::FullSize);
      break;
    case ChoiceRow::Recipe:
      break;
  }
}

bool SaveChoicesPanel::OnText(ChoiceRow row, std::string_view utf8) {
  // The space goes through Apply, so it is still consumed when the recipe is greyed.
  if (row == ChoiceRow::Recipe && utf8 == " ") {
    Apply(ChoiceControl::Recipe);
    return true;
  }
  // A single non-digit makes the whole text not the row's, and empty text is refused as well.
  const bool digits = !utf8.empty() && std::all_of(utf8.begin(), utf8.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (row != ChoiceRow::Quality || !digits) return false;
  // Digits on a greyed quality row are consumed so they do not land in the name.
  if (!Enabled(ChoiceControl::Quality)) return true;
  for (char c : utf8) {
    const int digit = c - '0';
    // Typing on past 100 starts again from the digit typed.
    const int typed = typingQuality_ ? quality_ * 10 + digit : digit;
    // For example, with 10 typed, typing 0 gives 100, which is kept. Typing 5 would give 105, so
    // the value becomes 5.
    quality_ = typed > kMaxQuality ? digit : typed;
    typingQuality_ = true;
  }
  return true;
}

// The quality is clamped because typing 0 or Backspace can leave it at 0. The size falls back to
// the canvas when the full size is not offered.
SaveChoices SaveChoicesPanel::Choices() const {
  SaveChoices choices;
  choices.settings.type = type_;
  choices.settings.quality = std::clamp(quality_, kMinQuality, kMaxQuality);
  choices.size = offer_.fullSizeAvailable ? size_ : SaveSize::Canvas;
  choices.settings.recipeBeside = recipe_ && choices.size == SaveSize::Full;
  return choices;
}

// A reason names what it is about first ("beach.jpg: ..."): when the line is
// too short, that name gives up its start before the reason loses a word.
std::string SaveChoicesPanel::FittedReason() const {
  const std::string prefix(Word("原寸: ", "Full size: "));
  const std::string& reason = offer_.fullSizeReason;
  const int room = reasonLine_.right - reasonLine_.left;
  const std::size_t split = reason.find(": ");
  // When the whole line fits, or the reason has no subject, the whole text is fitted as one piece.
  if (TextWidth(fonts_, kDialogFont, prefix + reason) <= room || split == std::string::npos) {
    return FitText(fonts_, kDialogFont, prefix + reason, room);
  }
  // `why` keeps the ": " separator, so joining the subject back needs nothing added.
  const std::string why = reason.substr(split);
  const int subjectRoom = room - TextWidth(fonts_, kDialogFont, prefix + why);
  // If the room left is narrower than an ellipsis, shortening the subject cannot help, so the
  // whole text is fitted instead.
  if (subjectRoom < TextWidth(fonts_, kDialogFont, "……")) {
    return FitText(fonts_, kDialogFont, prefix + reason, room);
  }
  return prefix + FitTail(fonts_, kDialogFont, reason.substr(0, split), subjectRoom) + why;
}

void SaveChoicesPanel::Draw(DialogCanvas& canvas, std::optional<ChoiceRow> focused) const {
  const auto label = [&](const Rect& r, std::string_view text) {
    canvas.DrawText(r.left, r.top + textTop_, text, dialog_colors::kFaintText);
  };
  label(typeLabel_, Word("形式:", "Format:"));
  label(sizeLabel_, Word("大きさ:", "Size:"));
  canvas.DrawText(qualityLabel_.left, qualityLabel_.top + textTop_, Word("画質:", "Quality:"),
                  Enabled(ChoiceControl::Quality) ? dialog_colors::kFaintText : kGreyText);
  // The reason line is shown only when the full size is refused and a reason was given.
  if (!offer_.fullSizeAvailable && !offer_.fullSizeReason.empty()) {
    canvas.DrawText(reasonLine_.left,
                    reasonLine_.top + (HeightOf(reasonLine_) - fonts_.CellHeight(kDialogFont)) / 2,
                    FittedReason(), dialog_colors::kFaintText);
  }
  for (const ChoiceArea& a : areas_) {
    const ChoiceRow row = SpecOf(a.control).row;
    // The focused row shows its focus on its chosen control, or on its field.
    const bool rowFocused = focused == row;
    const bool marks = Selected(a.control) || a.control == ChoiceControl::Quality ||
                       a.control == ChoiceControl::Recipe;
    DrawControl(canvas, a, rowFocused && marks);
  }
}

void SaveChoicesPanel::DrawControl(DialogCanvas& canvas, const ChoiceArea& choice,
                                   bool focused) const {
  const Rect& r = choice.area;
  const bool enabled = Enabled(choice.control);
  const ColorRef text = enabled ? dialog_colors::kText : kGreyText;
  const std::string label = LabelOf(choice.control);
  if (choice.control == ChoiceControl::Recipe) {
    // Centres the tick box. For example, an area of 24 with a box of 14 puts the box 5 pixels
    // down.
    const int boxTop = r.top + (HeightOf(r) - kTickSize) / 2;
    const Rect box{r.left, boxTop, r.left + kTickSize, boxTop + kTickSize};
    canvas.FillRect(box, dialog_colors::kField);
    canvas.FrameRect(box, enabled ? dialog_colors::kFieldBorder : kGreyText);
    if (Selected(choice.control)) {
      // A filled inner square, inset 3 pixels, marks the tick.
      canvas.FillRect({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3},
                      dialog_colors::kFocus);
    }
    canvas.DrawText(box.right + 8, r.top + textTop_, label, text);
    if (focused) canvas.FrameRect(r, dialog_colors::kFocus);
    return;
  }
  const bool field = choice.control == ChoiceControl::Quality;
  const bool selected = Selected(choice.control);
  // The Quality field always uses the field colour. A selected button uses the selection colour,
  // and any other button the button face.
  canvas.FillRect(r, field      ? dialog_colors::kField
                     : selected ? dialog_colors::kSelection
                                : dialog_colors::kButtonFace);
  canvas.FrameRect(r, selected ? dialog_colors::kFocus : dialog_colors::kFieldBorder);
  if (focused) {
    // The 2-pixel focus ring sits 1 pixel inside the outer frame, so it shows alongside the frame.
    canvas.FrameRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, dialog_colors::kFocus, 2);
  }
  canvas.DrawTextCentred(r, label, text);
}

}  // namespace korvel
