// Scripted answers for the file dialogs and message boxes of the headless window.
#include "platform/headless/headless_dialogs.h"

#include <system_error>

#include "platform/export_names.h"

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
DialogOutcome Chosen(const FileDialogRequest& request, const fs::path& path,
                     const SaveChoices& choices = {}, const std::string& note = {}) {
  std::error_code ignored;
  fs::current_path(path.parent_path(), ignored);
  ChosenFile file{path.string(), path.filename().string(), choices};
  return {file, "dialog: " + request.title + " -> " + path.string() + note};
}

// The choices a save dialog ends with when the answer asks for these: only
// what the dialog offers can be chosen.
SaveChoices OfferedChoices(const FileDialogRequest& request, SaveChoices wanted,
                           std::string& note) {
  if (!request.saveChoices) return {};
  const SaveChoiceOffer& offer = *request.saveChoices;
  if (wanted.size == SaveSize::Full && !offer.fullSizeAvailable) {
    note = "; full size not offered (" + offer.fullSizeReason + "), canvas size saved";
    wanted.size = SaveSize::Canvas;
    wanted.settings.recipeBeside = false;
  }
  return wanted;
}

// What the log says of the choices beyond today's canvas-size BMP.
std::string ChoicesNote(const SaveChoices& choices, const SaveChoiceOffer& offer) {
  std::string note;
  const auto add = [&note](const std::string& part) { note += (note.empty() ? "" : ", ") + part; };
  if (choices.settings.type == ExportType::Jpeg) {
    add("jpeg quality " + std::to_string(choices.settings.quality));
  } else if (choices.settings.type == ExportType::Png) {
    add("png");
  }
  if (choices.size == SaveSize::Full) {
    add("full size " + std::to_string(offer.fullWidth) + " x " + std::to_string(offer.fullHeight));
  }
  if (choices.settings.recipeBeside) add("recipe");
  return note.empty() ? note : " (" + note + ")";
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
  std::string refusal;
  const SaveChoices choices = OfferedChoices(request, queued->choices, refusal);
  const std::string extension = request.saveChoices
                                    ? std::string(ExtensionOf(choices.settings.type))
                                    : request.defaultExtension;
  const fs::path path = WithDefaultExtension(typed, extension);
  if (!fs::is_directory(path.parent_path(), error)) {
    return {std::nullopt,
            Cancelled(request.title, path.parent_path().string() + " does not exist")};
  }
  if (fs::is_directory(path, error)) {
    return {std::nullopt, Cancelled(request.title, path.string() + " is a folder")};
  }
  const std::string note =
      request.saveChoices ? ChoicesNote(choices, *request.saveChoices) + refusal : "";
  return Chosen(request, path, choices, note);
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
