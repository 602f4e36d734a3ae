// What the application asks of the window it runs in: repaints, the title,
// questions, file dialogs and the end of the loop. The interactive window and
// the headless backend both provide it, so one application runs on either.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export_settings.h"
#include "platform/language.h"
#include "platform/painter.h"

namespace korvel {

enum class MessageKind {
  Paint,
  LeftButtonDown,
  LeftButtonUp,
  PointerMove,
  RightButtonDown,
  KeyDown,
  Close,
  Destroy,
};

constexpr int kKeyEnter = 13;
constexpr int kKeyOther = 0;

struct WindowMessage {
  MessageKind kind = MessageKind::Paint;
  int x = 0;  // client coordinates of mouse messages
  int y = 0;
  int key = kKeyOther;  // virtual key of KeyDown; Enter (main or keypad) is 13
};

enum class MessageBoxStyle { Ok, YesNoQuestion };
enum class MessageBoxAnswer { Ok, Yes, No };

struct FileFilter {
  std::string label;    // e.g. "すべてのファイル(*.*)"
  std::string pattern;  // e.g. "*.*"
};

// Which picture a save writes: the shown region of the canvas, or the
// original at its own size with the same look.
enum class SaveSize { Canvas, Full };

// What the save dialog offers beside the name when the picture can leave
// as more than today's BMP: the full size only when the picture has one.
struct SaveChoiceOffer {
  bool fullSizeAvailable = false;
  int fullWidth = 0;
  int fullHeight = 0;
  // Why the full size cannot be chosen, in the session's language.
  std::string fullSizeReason;
};

// The choices made in the save dialog. The start is today's save: a BMP of
// the canvas region.
struct SaveChoices {
  ExportSettings settings{ExportType::Bmp, kDefaultExportQuality, false};
  SaveSize size = SaveSize::Canvas;
};

struct FileDialogRequest {
  std::string title;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string defaultExtension;     // appended when the typed name has none
  bool fileMustExist = false;       // open dialog
  bool confirmOverwrite = false;    // save dialog
  // The language of the dialog's own labels and buttons; without one they
  // follow the language of the title.
  std::optional<Language> language;
  // Save dialog: the file type, quality, size and recipe choices; none
  // shows only the name and the filter.
  std::optional<SaveChoiceOffer> saveChoices;
};

struct ChosenFile {
  std::string path;       // full path
  std::string fileTitle;  // the name without its folder
  // What a save dialog with choices was answered with.
  SaveChoices choices = {};
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Invalidates the whole client area with erase: the next paint starts
  // from a white client area and redraws everything.
  virtual void RequestRepaint() = 0;
  virtual void SetTitle(std::string_view utf8) = 0;

  // A paint's drawing context; valid between BeginPaint and EndPaint.
  virtual Painter& BeginPaint() = 0;
  virtual void EndPaint() = 0;

  // Modal question; 'owned' boxes belong to the window, others stand alone.
  virtual MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                          MessageBoxStyle style, bool owned) = 0;
  // On success the chosen file's folder becomes the current directory.
  virtual std::optional<ChosenFile> ShowOpenDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<ChosenFile> ShowSaveDialog(const FileDialogRequest& request) = 0;

  // Destroying the window delivers the destroy message.
  virtual void DestroyWindow() = 0;
  // Ends the message loop with this exit code.
  virtual void PostQuit(int exitCode) = 0;
};

// The single window procedure that every backend delivers messages to.
class WindowProcedure {
 public:
  virtual ~WindowProcedure() = default;
  virtual void HandleMessage(WindowHost& host, const WindowMessage& message) = 0;
};

}  // namespace korvel
