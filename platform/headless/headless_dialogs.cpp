// Scripted answers for the file dialogs and message boxes of the headless window.
#include "platform/headless/headless_dialogs.h"

#include <system_error>

namespace korvel {
namespace fs = std::filesystem;
namespace {

std::string Cancelled(const std::string& title, const std::string& why) {
  return "dialog: " + title + " -> cancel (" + why + ")";
}

// A typed path as the dialog reads it: "/a/b/" and "/a/./b" both name "/a/b".
fs::path Normalized(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return normal;
}

fs::path WithDefaultExtension(fs::path path, const std::string& extension) {
  if (!extension.empty() && !path.has_extension()) path += "." + extension;
  return path;
}

// The chosen file as the dialog hands it back; its folder becomes the
// current directory, which is where the application's relative files go.
DialogOutcome Chosen(const FileDialogRequest& request, const fs::path& path) {
  std::error_code ignored;
  fs::current_path(path.parent_path(), ignored);
  ChosenFile file{path.string(), path.filename().string()};
  return {file, "dialog: " + request.title + " -> " + path.string()};
}

}  // namespace

DialogOutcome AnswerOpenDialog(const FileDialogRequest& request,
                               const std::optional<DialogAnswer>& queued) {
  if (!queued) return {std::nullopt, Cancelled(request.title, "no answer queued")};
  if (!queued->path) return {std::nullopt, "dialog: " + request.title + " -> cancel"};
  // A relative name is taken in the dialog's folder, the current directory.
  fs::path path = fs::absolute(*queued->path);
  std::error_code error;
  if (!fs::exists(path, error)) path = WithDefaultExtension(path, request.defaultExtension);
  if (fs::is_directory(path, error)) {
    return {std::nullopt, Cancelled(request.title, path.string() + " is a folder")};
  }
  if (request.fileMustExist && !fs::exists(path, error)) {
    return {std::nullopt, Cancelled(request.title, path.string() + " does not exist")};
  }
  return Chosen(request, path);
}

DialogOutcome AnswerSaveDialog(const FileDialogRequest& request,
                               const std::optional<DialogAnswer>& queued) {
  if (!queued) return {std::nullopt, Cancelled(request.title, "no answer queued")};
  if (!queued->path) return {std::nullopt, "dialog: " + request.title + " -> cancel"};
  // A folder is refused before any extension is added to it: "out/" is the
  // folder "out", not a file ".bmp" inside it.
  const fs::path typed = Normalized(fs::absolute(*queued->path));
  std::error_code error;
  if (fs::is_directory(typed, error)) {
    return {std::nullopt, Cancelled(request.title, typed.string() + " is a folder")};
  }
  const fs::path path = WithDefaultExtension(typed, request.defaultExtension);
  if (!fs::is_directory(path.parent_path(), error)) {
    return {std::nullopt,
            Cancelled(request.title, path.parent_path().string() + " does not exist")};
  }
  if (fs::is_directory(path, error)) {
    return {std::nullopt, Cancelled(request.title, path.string() + " is a folder")};
  }
  return Chosen(request, path);
}

std::string_view AnswerName(MessageBoxAnswer answer) {
  switch (answer) {
    case MessageBoxAnswer::Yes:
      return "yes";
    case MessageBoxAnswer::No:
      return "no";
    case MessageBoxAnswer::Ok:
      break;
  }
  return "ok";
}

namespace {

// Message texts may span lines; the log keeps one line per event.
std::string OneLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  return line;
}

bool Offers(MessageBoxStyle style, MessageBoxAnswer answer) {
  return (style == MessageBoxStyle::Ok) == (answer == MessageBoxAnswer::Ok);
}

}  // namespace

MessageBoxOutcome AnswerMessageBox(std::string_view caption, std::string_view text,
                                   MessageBoxStyle style,
                                   const std::optional<MessageBoxAnswer>& queued) {
  const MessageBoxAnswer dismissal =
      style == MessageBoxStyle::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  std::string line = "message: " + OneLine(caption) + " | " + OneLine(text) + " -> ";
  if (!queued) {
    return {dismissal, line + std::string(AnswerName(dismissal)) + " (no answer queued)"};
  }
  if (!Offers(style, *queued)) {
    line += std::string(AnswerName(dismissal)) + " (queued " + std::string(AnswerName(*queued)) +
            " is not one of its buttons)";
    return {dismissal, line};
  }
  return {*queued, line + std::string(AnswerName(*queued))};
}

}  // namespace korvel
