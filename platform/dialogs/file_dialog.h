// The open and save dialogs as one model: a folder listing, a name field, a
// filter selector and OK/Cancel, driven by keys, text and mouse clicks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/file_listing.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/modal_dialog.h"
#include "platform/dialogs/save_choices.h"
#include "platform/font_store.h"
#include "platform/geometry.h"
#include "platform/window_host.h"

namespace korvel {

class DialogCanvas;

enum class FileDialogMode { Open, Save };

// Where each part of the dialog sits, in client coordinates.
struct FileDialogLayout {
  Rect frame;
  int titleHeight = 0;
  Rect folderLabel;
  Rect folderLine;
  Rect list;  // with its border; rows start one pixel inside
  Rect scrollBar;
  int rowHeight = 0;
  int visibleRows = 0;
  Rect nameLabel;
  Rect nameField;
  Rect filterLabel;
  Rect filterBox;
  Rect choices;  // the save choices' rows, empty without them
  Rect errorLine;
  Rect okButton;
  Rect cancelButton;
};

// Keys: typing, pasting and Backspace edit the name (at its end); Up/Down,
// PageUp/PageDown, Home/End move the listing's selection (a selected file's
// name goes into the field); Tab and Shift+Tab move the focus through name,
// listing, filter, OK and Cancel; Up/Down on the filter change it; Enter
// opens the selected folder when the listing has the focus and otherwise
// accepts the typed name; Escape cancels.
// A save dialog asked for choices also offers the file type, the JPEG
// quality, the size and the recipe (see SaveChoicesPanel), with focus stops
// after the filter; the name's extension and the first filter follow the
// type, and a typed name with a picture extension sets the type.
// Mouse: a click selects an entry, a double click opens a folder or accepts
// a file; a click on the filter box steps to the next filter; the wheel and
// the scroll bar scroll the listing.
// Accepting: a typed folder (relative to the listed one, or absolute) is
// entered instead; a name without extension gets the default one (an open
// dialog first takes an existing file of exactly that name); a missing folder,
// a missing file that must exist, or an unreadable folder shows an error
// line and leaves the dialog open; overwriting asks first when requested.
class FileDialogModel final : public ModalDialog {
 public:
  enum class Focus { Name, List, Filter, Type, Quality, Size, Recipe, Ok, Cancel };

  FileDialogModel(FontStore& fonts, FileDialogRequest request, FileDialogMode mode,
                  const std::filesystem::path& startFolder, int areaWidth, int areaHeight);

  void OnKey(DialogKey key) override;
  void OnText(std::string_view utf8) override;
  void OnMouseDown(int x, int y, int clicks) override;
  void OnMouseUp(int x, int y) override;
  void OnWheel(int steps) override;
  void Cancel() override;
  bool Done() const override { return done_; }
  void Draw(Surface& surface) override;

  // Set once the dialog ended with a file; empty after a cancel.
  const std::optional<ChosenFile>& Chosen() const { return chosen_; }

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<FolderEntry>& Entries() const { return entries_; }
  int Selected() const { return selected_; }
  const std::string& NameText() const { return name_; }
  const std::string& ErrorLine() const { return error_; }
  int FilterIndex() const { return filter_; }
  Focus CurrentFocus() const { return focus_; }
  // The overwrite question while it is asked.
  const MessageBoxModel* Question() const { return question_.get(); }
  const FileDialogLayout& Layout() const { return layout_; }
  // The save choices, when the request asked for them.
  const SaveChoicesPanel* Choices() const { return choices_ ? &*choices_ : nullptr; }
  // The row of an entry on screen, if it is scrolled into view.
  std::optional<Rect> EntryRect(int index) const;

 private:
  struct Words {
    std::string accept, cancel, folder, name, type;
  };
  enum class Pressed { None, Ok, Cancel };

  void ComputeLayout(int areaWidth, int areaHeight);
  FileFilter CurrentFilter() const;
  std::string Patterns() const;
  std::string DefaultExtension() const;
  std::vector<Focus> FocusStops() const;
  void MoveFocus(int delta);
  std::optional<ChoiceRow> FocusedChoiceRow() const;
  void AfterTypeChange(ExportType before);
  bool Navigate(const std::filesystem::path& folder, std::string_view selectName = {});
  void Select(int index);
  void MoveSelection(int delta);
  void EnsureVisible();
  void ScrollBy(int rows);
  void Activate(int index);
  void StepFilter(int delta);
  void Accept();
  void AcceptPath(std::filesystem::path target);
  void AskOverwrite(const std::filesystem::path& target);
  void AfterQuestion();
  void Finish(const std::filesystem::path& target);
  void ClickList(int x, int y, int clicks);

  void DrawFolderLine(DialogCanvas& canvas);
  void DrawList(DialogCanvas& canvas);
  void DrawFields(DialogCanvas& canvas);

  FontStore& fonts_;
  FileDialogRequest request_;
  FileDialogMode mode_;
  DialogLanguage language_;
  Words words_;
  int areaWidth_;
  int areaHeight_;

  std::filesystem::path folder_;
  std::vector<FolderEntry> entries_;
  int selected_ = -1;
  int scrollTop_ = 0;
  std::string name_;
  std::string error_;
  int filter_ = 0;
  Focus focus_ = Focus::Name;
  Pressed pressed_ = Pressed::None;

  std::optional<SaveChoicesPanel> choices_;
  std::unique_ptr<MessageBoxModel> question_;
  std::filesystem::path pendingTarget_;
  bool done_ = false;
  std::optional<ChosenFile> chosen_;
  FileDialogLayout layout_;
};

}  // namespace korvel
