// The save dialog's choices beside the name: the file type with the JPEG
// quality, the canvas or the full size, and the recipe beside the picture.
// Every control comes from one table, so what is drawn is what is hit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/modal_dialog.h"
#include "platform/font_store.h"
#include "platform/geometry.h"
#include "platform/window_host.h"

namespace korvel {

class DialogCanvas;

enum class ChoiceControl {
  Bmp,
  Png,
  Jpeg,
  QualityDown,
  Quality,
  QualityUp,
  CanvasSize,
  FullSize,
  Recipe,
};

// The rows, which are also the dialog's focus stops among the choices.
enum class ChoiceRow { Type, Quality, Size, Recipe };

struct ChoiceArea {
  ChoiceControl control;
  Rect area;
};

// The quality steps of a click on its arrows, and the bounds typing keeps to.
constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;

class SaveChoicesPanel {
 public:
  SaveChoicesPanel(FontStore& fonts, DialogLanguage language, SaveChoiceOffer offer);

  // The widest of the row labels, so the dialog lines its fields up.
  int LabelWidth() const;
  // The height the rows take at this row height.
  static int Height(int fieldHeight, int lineHeight);
  // Places the rows from `top`, labels at `left`, controls from fieldLeft.
  void Layout(int left, int fieldLeft, int right, int top, int fieldHeight, int lineHeight);

  // A press on a control: the row it belongs to, or none when it hit none.
  // A greyed control is hit but changes nothing.
  std::optional<ChoiceRow> Press(int x, int y);
  // Keys and typing while a row has the focus: Left and Right pick the type
  // or size, Up and Down step the quality, digits type it, Backspace erases
  // its last digit; a space ticks the recipe. Other text is not the row's
  // (false): the dialog gives it to the name.
  void OnKey(ChoiceRow row, DialogKey key);
  bool OnText(ChoiceRow row, std::string_view utf8);

  void Draw(DialogCanvas& canvas, std::optional<ChoiceRow> focused) const;

  // The choices as made; the recipe only goes with the full size.
  SaveChoices Choices() const;
  ExportType Type() const { return type_; }
  void SetType(ExportType type);
  bool Enabled(ChoiceControl control) const;
  const std::vector<ChoiceArea>& Areas() const { return areas_; }
  std::optional<Rect> AreaOf(ChoiceControl control) const;
  // The full size's button text: "full size (W × H)" when it is offered.
  std::string FullSizeLabel() const;
  // The line that says why the full size is refused, fitted to its room.
  std::string FittedReason() const;

 private:
  std::string_view Word(std::string_view japanese, std::string_view english) const;
  std::string LabelOf(ChoiceControl control) const;
  void Apply(ChoiceControl control);
  void StepQuality(int delta);
  bool Selected(ChoiceControl control) const;
  void DrawControl(DialogCanvas& canvas, const ChoiceArea& choice, bool focused) const;

  FontStore& fonts_;
  DialogLanguage language_;
  SaveChoiceOffer offer_;
  ExportType type_ = ExportType::Bmp;
  int quality_ = kDefaultExportQuality;
  bool typingQuality_ = false;
  SaveSize size_ = SaveSize::Canvas;
  bool recipe_ = false;

  std::vector<ChoiceArea> areas_;
  Rect typeLabel_, qualityLabel_, sizeLabel_, reasonLine_;
  int textTop_ = 0;  // offset of text in a field
};

}  // namespace korvel
