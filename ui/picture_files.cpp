// Keep slots, save-as and the exit question, with their messages.
#include "ui/picture_files.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_writer.h"

namespace korvel {
namespace {

std::string FileLine(Language language, std::string_view path, std::string_view reason) {
  std::string line(Pick(language, "ファイル: ", "File: "));
  line += path;
  line += Pick(language, "\n理由: ", "\nReason: ");
  line += reason;
  return line;
}

// The fixed caption and text of the failure, then (in English mode) an
// English sentence, then the file and the reason.
void ShowFailure(WindowHost& host, Language language, std::string_view caption,
                 std::string_view fixedText, std::string_view englishSentence,
                 std::string_view path, std::string_view reason) {
  std::string text(fixedText);
  if (language == Language::English) {
    text += "\n";
    text += englishSentence;
  }
  text += "\n";
  text += FileLine(language, path, reason);
  host.ShowMessageBox(caption, text, MessageBoxStyle::Ok, false);
}

void ShowWriteFailure(WindowHost& host, Language language, std::string_view path,
                      std::string_view reason) {
  ShowFailure(host, language, kWriteFailedCaption, kWriteFailedText,
              "Writing the picture file failed.", path, reason);
}

void ShowReadFailure(WindowHost& host, Language language, std::string_view path,
                     std::string_view reason) {
  ShowFailure(host, language, kReadFailedCaption, kReadFailedText, "Reading the keep file failed.",
              path, reason);
}

}  // namespace

void WriteKeepSlot(const KeepFileAccess& access, KeepSlot slot, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale) {
  const std::filesystem::path file = KeepLedger::WritePath(slot);
  const Result<void> written =
      WriteKeepFile(file, source, canvas, planes, viewScale, access.language);
  if (written) {
    access.ledger.Record(slot, file);
    return;
  }
  access.ledger.Forget(slot);
  ShowWriteFailure(access.host, access.language, file.string(), written.error());
}

bool ReadKeepSlot(const KeepFileAccess& access, KeepSlot slot, ImagePlanes& planes) {
  const std::filesystem::path file = access.ledger.ReadPath(slot);
  const Result<void> read = ReadKeepFileIntoWork(file, planes, access.language);
  if (!read) ShowReadFailure(access.host, access.language, file.string(), read.error());
  return read.ok();
}

void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes) {
  FileDialogRequest request;
  request.title = Pick(language, "名前をつけて保存する", "SAVE WITH A NAME");
  request.filters = {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}};
  request.defaultExtension = "bmp";
  request.confirmOverwrite = true;
  request.language = language;
  const std::optional<ChosenFile> chosen = host.ShowSaveDialog(request);
  if (!chosen) return;
  const SaveRegion region = SaveAsRegion(viewScale, lastPictureWidth, lastPictureHeight);
  const Result<void> written =
      WriteFileAtomically(chosen->path, EncodeSaveAs(planes, region), language);
  if (!written) ShowWriteFailure(host, language, chosen->path, written.error());
}

int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger) {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  const MessageBoxAnswer answer = host.ShowMessageBox(ConfirmationCaption(language),
                                                      KeepDeletionQuestion(language, ledger, here),
                                                      MessageBoxStyle::YesNoQuestion, true);
  return answer == MessageBoxAnswer::Yes ? 1 : 0;
}

}  // namespace korvel
