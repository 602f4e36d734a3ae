// How the headless window answers its file dialogs and message boxes from
// answers given in advance, with the same refusals the interactive dialogs make.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window_host.h"

namespace korvel {

// One queued file-dialog answer: a path, or no path for Cancel, and what a
// save dialog's choices are set to.
struct DialogAnswer {
  std::optional<std::filesystem::path> path;
  SaveChoices choices = {};
};

// What a dialog returned and the log line that says so.
struct DialogOutcome {
  std::optional<ChosenFile> chosen;
  std::string logLine;
};

struct MessageBoxOutcome {
  MessageBoxAnswer answer = MessageBoxAnswer::Ok;
  std::string logLine;
};

// The open dialog: a missing file is refused when the request says the file
// must exist, and a name without extension that is not there as typed gets
// the default extension. On success the file's folder becomes the current
// directory.
DialogOutcome AnswerOpenDialog(const FileDialogRequest& request,
                               const std::optional<DialogAnswer>& queued);

// The save dialog: the default extension (with choices, the type's) is added
// to a name without one; the folder must exist. On success the file's folder
// becomes the current directory. A full size that the dialog offers greyed
// cannot be chosen: the canvas size is saved, and the log says why.
DialogOutcome AnswerSaveDialog(const FileDialogRequest& request,
                               const std::optional<DialogAnswer>& queued);

// A message box takes the queued answer if its buttons offer it; otherwise
// (or with nothing queued) it gets the answer of dismissing it: No or OK.
MessageBoxOutcome AnswerMessageBox(std::string_view caption, std::string_view text,
                                   MessageBoxStyle style,
                                   const std::optional<MessageBoxAnswer>& queued);

// "yes", "no" or "ok", as the log and the scripts write them.
std::string_view AnswerName(MessageBoxAnswer answer);

}  // namespace korvel
