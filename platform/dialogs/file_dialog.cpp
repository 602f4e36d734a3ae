// File dialog behaviour: navigation, selection, typing and accepting a name.
#include "platform/dialogs/file_dialog.h"

#include <algorithm>
#include <system_error>

#include "platform/dialogs/dialog_canvas.h"
#include "platform/export_names.h"

namespace korvel {
namespace fs = std::filesystem;
namespace {

// "/a/b/" and "/a/./b" name the folder "/a/b"; keeping one spelling makes
// ".." and the shown path behave the same for both.
fs::path Normalized(const fs::path& path) {
  // lexically_normal turns "/a/./b" into "/a/b" but keeps the trailing separator of "/a/b/",
  // leaving an empty filename. The next line drops that separator. The root "/" has no relative
  // path and is kept as is.
  fs::path p = path.lexically_normal();
  if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
  return p;
}

// What the user typed, without surrounding spaces or a pair of quotes that
// pasted paths often carry.
std::string CleanTypedName(std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  // Quotes are removed only as a matching pair at both ends; a lone quote stays part of the name.
  if (typed.size() >= 2 && typed.front() == '"' && typed.back() == '"') {
    typed = typed.substr(1, typed.size() - 2);
  }
  return std::string(typed);
}

// The first filter of a save dialog whose type is PNG or JPEG lists that
// type's files, as the BMP filter lists BMP files.
FileFilter FilterOfType(ExportType type) {
  // This is reached only for non-BMP types, so every type other than PNG gets the JPEG filter.
  if (type == ExportType::Png) return {"PNGファイル(*.png)", "*.png"};
  return {"JPEGファイル(*.jpg;*.jpeg)", "*.jpg;*.jpeg"};
}

}  // namespace

FileDialogModel::FileDialogModel(FontStore& fonts, FileDialogRequest request, FileDialogMode mode,
                                 const fs::path& startFolder, int areaWidth, int areaHeight)
    : fonts_(fonts),
      request_(std::move(request)),
      mode_(mode),
      language_(!request_.language                        ? LanguageOf(request_.title)
                : *request_.language == Language::English ? DialogLanguage::English
                                                          : DialogLanguage::Japanese),
      areaWidth_(areaWidth),
      areaHeight_(areaHeight) {
  const bool japanese = language_ == DialogLanguage::Japanese;
  const bool open = mode_ == FileDialogMode::Open;
  words_ = japanese ? Words{open ? "開く" : "保存", "キャンセル", "場所:", "ファイル名:", "種類:"}
                    : Words{open ? "Open" : "Save", "Cancel", "Folder:", "File name:", "Type:"};
  // Export choices exist only in a save dialog whose request carries them. Every later use of
  // choices_ depends on this.
  if (!open && request_.saveChoices) choices_.emplace(fonts_, language_, *request_.saveChoices);
  // The layout is computed before the first listing, so visibleRows is already known when a
  // selection scrolls the list.
  ComputeLayout(areaWidth, areaHeight);

  std::error_code ec;
  fs::path start = fs::absolute(startFolder, ec);
  // If the start folder cannot be made absolute, the dialog starts at the root.
  if (ec) start = fs::path("/");
  folder_ = Normalized(start);
  if (!Navigate(folder_)) {
    // Still offer the way up, so an unreadable start folder is no dead end.
    entries_.clear();
    // ".." is offered only when the folder is not a root.
    if (folder_.has_relative_path()) entries_.push_back({"..", true});
  }
}

FileFilter FileDialogModel::CurrentFilter() const {
  // With no filters at all, every file is listed.
  if (request_.filters.empty()) return {"*.*", "*.*"};
  // Filter 0 follows the chosen export type when it is PNG or JPEG; for BMP, the request's own
  // first filter is kept.
  if (filter_ == 0 && choices_ && choices_->Type() != ExportType::Bmp) {
    return FilterOfType(choices_->Type());
  }
  return request_.filters[static_cast<std::size_t>(filter_)];
}

std::string FileDialogModel::Patterns() const {
  return CurrentFilter().pattern;
}

std::string FileDialogModel::DefaultExtension() const {
  // When export choices exist, the extension follows the chosen type rather than the request.
  return choices_ ? std::string(ExtensionOf(choices_->Type())) : request_.defaultExtension;
}

void FileDialogModel::AfterTypeChange(ExportType before) {
  if (!choices_ || choices_->Type() == before) return;
  // A name that already says what it holds says the new type; another
  // extension was chosen on purpose and stays.
  fs::path name(name_);
  // Only a name whose extension is a known export type is rewritten. For example, "photo.bmp"
  // becomes "photo.png" after a switch to PNG, while "photo.txt" is left alone.
  if (TypeOfName(name)) {
    name.replace_extension(ExtensionOf(choices_->Type()));
    name_ = name.string();
  }
  // Only filter 0's pattern depends on the type, so the list is refreshed only while it is shown.
  if (filter_ == 0) Navigate(folder_);
}

bool FileDialogModel::Navigate(const fs::path& folder, std::string_view selectName) {
  const fs::path target = Normalized(folder);
  auto listing = ListFolder(target, Patterns());
  // On failure the current folder, entries and selection stay as they were; only the error text
  // changes.
  if (!listing) {
    const bool japanese = language_ == DialogLanguage::Japanese;
    error_ = (japanese ? "フォルダーを読めません (" : "Cannot read the folder (") +
             listing.error() + "): " + target.string();
    return false;
  }
  folder_ = target;
  entries_ = std::move(listing.value());
  selected_ = -1;
  scrollTop_ = 0;
  error_.clear();
  // Every entry named selectName is selected in turn, so the last match wins. An empty selectName
  // leaves nothing selected.
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    if (!selectName.empty() && entries_[i].name == selectName) Select(i);
  }
  return true;
}

void FileDialogModel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  selected_ = index;
  // Selecting a file copies its name into the name field; selecting a folder leaves the field as
  // typed.
  if (!entries_[index].isFolder) name_ = entries_[index].name;
  EnsureVisible();
}

void FileDialogModel::MoveSelection(int delta) {
  if (entries_.empty()) return;
  const int last = static_cast<int>(entries_.size()) - 1;
  // With nothing selected, Down starts from -1 and Up from 0, so either first press selects row 0.
  const int from = selected_ < 0 ? (delta > 0 ? -1 : 0) : selected_;
  Select(std::clamp(from + delta, 0, last));
}

void FileDialogModel::EnsureVisible() {
  if (selected_ < 0) return;
  // The list scrolls by the least amount that brings the selected row into view, above or below.
  if (selected_ < scrollTop_) scrollTop_ = selected_;
  if (selected_ >= scrollTop_ + layout_.visibleRows) {
    scrollTop_ = selected_ - layout_.visibleRows + 1;
  }
}

void FileDialogModel::ScrollBy(int rows) {
  // For example, 30 entries and 10 visible rows give a highest top row of 20. With fewer entries
  // than rows, the top stays at 0.
  const int maxTop = std::max(0, static_cast<int>(entries_.size()) - layout_.visibleRows);
  scrollTop_ = std::clamp(scrollTop_ + rows, 0, maxTop);
}

void FileDialogModel::Activate(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // The entry is copied because navigating replaces entries_, which would leave a reference
  // dangling.
  const FolderEntry entry = entries_[index];
  if (entry.name == "..") {
    // After going up, the folder just left is selected in the parent's list.
    Navigate(folder_.parent_path(), folder_.filename().string());
  } else if (entry.isFolder) {
    Navigate(folder_ / entry.name);
  } else {
    name_ = entry.name;
    Accept();
  }
}

void FileDialogModel::StepFilter(int delta) {
  const int count = static_cast<int>(request_.filters.size());
  if (count < 2) return;
  // Adding count before the modulo keeps the result non-negative. For example, 3 filters at index
  // 0 stepped by -1 give index 2.
  filter_ = (filter_ + delta + count) % count;
  Navigate(folder_);
}

void FileDialogModel::Accept() {
  const std::string typed = CleanTypedName(name_);
  if (typed.empty()) {
    // An empty name with a folder selected opens that folder instead of reporting an error.
    if (selected_ >= 0 && entries_[selected_].isFolder) {
      Activate(selected_);
    } else {
      error_ = language_ == DialogLanguage::Japanese ? "ファイル名を入力してください"
                                                     : "Type a file name.";
    }
    return;
  }
  const fs::path path(typed);
  if (choices_) {
    // The typed extension is the user's last word on the type.
    const std::optional<ExportType> named = TypeOfName(path);
    const ExportType before = choices_->Type();
    // A typed extension of another known export type switches the chosen type, and AfterTypeChange
    // then refreshes the list for it.
    if (named && *named != before) {
      choices_->SetType(*named);
      AfterTypeChange(before);
    }
  }
  // A relative name is resolved against the folder being shown.
  AcceptPath(Normalized(path.is_absolute() ? path : folder_ / path));
}

void FileDialogModel::AcceptPath(fs::path target) {
  const bool japanese = language_ == DialogLanguage::Japanese;
  std::error_code ec;
  // A typed folder name navigates there. The name is cleared only if the folder could be listed.
  if (fs::is_directory(target, ec)) {
    if (Navigate(target)) name_.clear();
    return;
  }
  // In open mode an existing file is taken exactly as typed, so no default extension is appended
  // to it.
  const bool exactFile = mode_ == FileDialogMode::Open && fs::exists(target, ec);
  const std::string defaultExtension = DefaultExtension();
  // For example, "photo" typed in a save dialog with extension "png" becomes "photo.png".
  if (!exactFile && target.extension().empty() && !defaultExtension.empty()) {
    target += "." + defaultExtension;
  }
  const fs::path folder = target.parent_path();
  if (!fs::is_directory(folder, ec)) {
    error_ = (japanese ? "フォルダーがありません: " : "No such folder: ") + folder.string();
    return;
  }
  // This is checked again because the appended extension may turn the target into a folder's name.
  if (fs::is_directory(target, ec)) {
    if (Navigate(target)) name_.clear();
    return;
  }
  const bool exists = fs::exists(target, ec);
  if (mode_ == FileDialogMode::Open && request_.fileMustExist && !exists) {
    error_ =
        (japanese ? "ファイルが見つかりません: " : "File not found: ") + target.filename().string();
    return;
  }
  // The choice is not finished yet: AfterQuestion finishes it if the user answers Yes.
  if (mode_ == FileDialogMode::Save && request_.confirmOverwrite && exists) {
    AskOverwrite(target);
    return;
  }
  Finish(target);
}

void FileDialogModel::AskOverwrite(const fs::path& target) {
  const bool japanese = language_ == DialogLanguage::Japanese;
  const std::string name = target.filename().string();
  const std::string text = japanese ? name + " は既に存在します。\n上書きしますか?"
                                    : name + " already exists.\nDo you want to replace it?";
  // The target is kept until the question is answered.
  pendingTarget_ = target;
  question_ = std::make_unique<MessageBoxModel>(
      fonts_, request_.title, text, MessageBoxStyle::YesNoQuestion, areaWidth_, areaHeight_);
}

void FileDialogModel::AfterQuestion() {
  // Nothing happens until the question has an answer.
  if (!question_ || !question_->Done()) return;
  const bool replace = question_->Answer() == MessageBoxAnswer::Yes;
  question_.reset();
  if (replace) {
    Finish(pendingTarget_);
  } else {
    // After a No, focus returns to the name field so another name can be typed.
    focus_ = Focus::Name;
  }
}

void FileDialogModel::Finish(const fs::path& target) {
  // Without export choices, the result carries default-constructed choices.
  chosen_ = ChosenFile{target.string(), target.filename().string(),
                       choices_ ? choices_->Choices() : SaveChoices{}};
  done_ = true;
}

void FileDialogModel::Cancel() {
  question_.reset();
  // An empty chosen_ with done_ set is how a cancelled dialog is told apart from one that finished
  // with a file.
  chosen_.reset();
  done_ = true;
}

void FileDialogModel::OnKey(DialogKey key) {
  if (done_) return;
  // While the overwrite question is open, every key goes to it instead.
  if (question_) {
    question_->OnKey(key);
    AfterQuestion();
    return;
  }
  const std::optional<ChoiceRow> choiceRow = FocusedChoiceRow();
  // Backspace erases the name's end unless it erases a typed quality.
  const bool choiceKey = key != DialogKey::Tab && key != DialogKey::ShiftTab &&
                         key != DialogKey::Enter && key != DialogKey::Escape &&
                         (key != DialogKey::Backspace || choiceRow == ChoiceRow::Quality);
  // On a focused choice row, every key except Tab, Shift+Tab, Enter and Escape is handled by the
  // row. Backspace goes to the row only when it is the quality row. The type may change, so the
  // list and name are updated.
  if (choiceRow && choiceKey) {
    const ExportType before = choices_->Type();
    choices_->OnKey(*choiceRow, key);
    AfterTypeChange(before);
    return;
  }
  switch (key) {
    case DialogKey::Escape:
      Cancel();
      break;
    case DialogKey::Enter:
      if (focus_ == Focus::Cancel) {
        Cancel();
      } else if (focus_ == Focus::List && selected_ >= 0 && entries_[selected_].isFolder) {
        Activate(selected_);
      } else {
        Accept();
      }
      break;
    case DialogKey::Tab:
      MoveFocus(1);
      break;
    case DialogKey::ShiftTab:
      MoveFocus(-1);
      break;
    case DialogKey::Up:
    case DialogKey::Down: {
      const int delta = key == DialogKey::Up ? -1 : 1;
      if (focus_ == Focus::Filter) {
        StepFilter(delta);
      } else {
        focus_ = Focus::List;
        MoveSelection(delta);
      }
      break;
    }
    case DialogKey::PageUp:
    case DialogKey::PageDown:
      focus_ = Focus::List;
      // The move may overshoot; MoveSelection clamps it to the first or last entry.
      MoveSelection(key == DialogKey::PageUp ? -layout_.visibleRows : layout_.visibleRows);
      break;
    case DialogKey::Home:
    case DialogKey::End:
      focus_ = Focus::List;
      // Moving by the whole list length always clamps to the first or last entry.
      MoveSelection(key == DialogKey::Home ? -static_cast<int>(entries_.size())
                                           : static_cast<int>(entries_.size()));
      break;
    case DialogKey::Left:
    case DialogKey::Right:
      // Left and Right only switch between the two buttons; elsewhere they do nothing.
      if (focus_ == Focus::Ok || focus_ == Focus::Cancel) {
        focus_ = focus_ == Focus::Ok ? Focus::Cancel : Focus::Ok;
      }
      break;
    case DialogKey::Backspace:
      focus_ = Focus::Name;
      EraseLastCodePoint(name_);
      break;
  }
}

void FileDialogModel::OnText(std::string_view utf8) {
  if (done_) return;
  if (question_) {
    question_->OnText(utf8);
    AfterQuestion();
    return;
  }
  if (const std::optional<ChoiceRow> row = FocusedChoiceRow();
      row && choices_->OnText(*row, utf8)) {
    return;
  }
  // A pasted block contributes its first line only: a name has no line breaks.
  const std::size_t lineEnd = utf8.find_first_of("\r\n");
  for (char c : utf8.substr(0, lineEnd)) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes and DEL are dropped. Bytes of 0x80 and above are kept, so UTF-8 characters
    // pass through whole.
    if (byte >= 0x20 && byte != 0x7F) name_ += c;
  }
  focus_ = Focus::Name;
}

void FileDialogModel::OnMouseDown(int x, int y, int clicks) {
  if (done_) return;
  if (question_) {
    question_->OnMouseDown(x, y, clicks);
    return;
  }
  // Pressing only arms a button; OnMouseUp acts on it, and only if the release is inside the same
  // button.
  pressed_ = Pressed::None;
  if (Inside(layout_.okButton, x, y)) {
    pressed_ = Pressed::Ok;
    focus_ = Focus::Ok;
  } else if (Inside(layout_.cancelButton, x, y)) {
    pressed_ = Pressed::Cancel;
    focus_ = Focus::Cancel;
  } else if (Inside(layout_.nameField, x, y)) {
    focus_ = Focus::Name;
  } else if (Inside(layout_.filterBox, x, y)) {
    focus_ = Focus::Filter;
    // Each click on the filter box moves on to the next filter, wrapping around.
    StepFilter(1);
  } else if (Inside(layout_.list, x, y)) {
    ClickList(x, y, clicks);
  } else if (choices_) {
    const ExportType before = choices_->Type();
    if (const std::optional<ChoiceRow> row = choices_->Press(x, y)) {
      // The row's index is added to Focus::Type, so the Focus values from Type to Recipe must
      // follow ChoiceRow's order.
      focus_ = static_cast<Focus>(static_cast<int>(Focus::Type) + static_cast<int>(*row));
      AfterTypeChange(before);
    }
  }
}

std::vector<FileDialogModel::Focus> FileDialogModel::FocusStops() const {
  std::vector<Focus> stops{Focus::Name, Focus::List, Focus::Filter};
  if (choices_)
    stops.insert(stops.end(), {Focus::Type, Focus::Quality, Focus::Size, Focus::Recipe});
  stops.insert(stops.end(), {Focus::Ok, Focus::Cancel});
  return stops;
}

void FileDialogModel::MoveFocus(int delta) {
  const std::vector<Focus> stops = FocusStops();
  const int count = static_cast<int>(stops.size());
  const int at = static_cast<int>(std::find(stops.begin(), stops.end(), focus_) - stops.begin());
  // Focus wraps at both ends of the stop list.
  focus_ = stops[static_cast<std::size_t>((at + delta + count) % count)];
}

std::optional<ChoiceRow> FileDialogModel::FocusedChoiceRow() const {
  // This range check assumes Type through Recipe are consecutive Focus values.
  if (!choices_ || focus_ < Focus::Type || focus_ > Focus::Recipe) return std::nullopt;
  return static_cast<ChoiceRow>(static_cast<int>(focus_) - static_cast<int>(Focus::Type));
}

void FileDialogModel::ClickList(int x, int y, int clicks) {
  focus_ = Focus::List;
  const int count = static_cast<int>(entries_.size());
  if (Inside(layout_.scrollBar, x, y) && count > layout_.visibleRows) {
    // Above or below the thumb pages that way.
    const int thumbTop = layout_.scrollBar.top + HeightOf(layout_.scrollBar) * scrollTop_ / count;
    ScrollBy(y < thumbTop ? -layout_.visibleRows : layout_.visibleRows);
    return;
  }
  // The 1 is the list's border. Rows below the last entry, or beyond the visible rows, are ignored
  // by the next check.
  const int row = (y - layout_.list.top - 1) / layout_.rowHeight;
  const int index = scrollTop_ + row;
  if (row < 0 || row >= layout_.visibleRows || index >= count) return;
  Select(index);
  // Every second press of a quick series is a double click, so one can
  // double-click through folders without waiting in between.
  if (clicks >= 2 && clicks % 2 == 0) Activate(index);
}

void FileDialogModel::OnMouseUp(int x, int y) {
  if (done_) return;
  if (question_) {
    question_->OnMouseUp(x, y);
    AfterQuestion();
    return;
  }
  // The press is cleared before acting, so a later release cannot fire it a second time.
  const Pressed pressed = pressed_;
  pressed_ = Pressed::None;
  if (pressed == Pressed::Ok && Inside(layout_.okButton, x, y)) Accept();
  if (pressed == Pressed::Cancel && Inside(layout_.cancelButton, x, y)) Cancel();
}

void FileDialogModel::OnWheel(int steps) {
  if (done_ || question_) return;
  // Each wheel step moves three rows, and a positive step scrolls up. ScrollBy keeps the top row
  // within range.
  ScrollBy(-3 * steps);
}

std::optional<Rect> FileDialogModel::EntryRect(int index) const {
  const int row = index - scrollTop_;
  if (index < 0 || index >= static_cast<int>(entries_.size()) || row < 0 ||
      row >= layout_.visibleRows) {
    return std::nullopt;
  }
  const int top = layout_.list.top + 1 + row * layout_.rowHeight;
  // The row spans from just inside the list's border to the scroll bar's left edge.
  return Rect{layout_.list.left + 1, top, layout_.scrollBar.left, top + layout_.rowHeight};
}

}  // namespace korvel
