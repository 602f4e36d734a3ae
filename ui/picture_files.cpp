// Keep slots, save-as and the exit question, with their messages.
#include "ui/picture_files.h"

#include <filesystem>
#include <optional>
#include <string>

#include "image/save_as_bands.h"
#include "platform/file_writer.h"
#include "platform/jpeg_encoder.h"
#include "platform/png_encoder.h"

namespace korvel {
namespace {

// Gives two lines whose labels follow the language; in English mode this is "File: <path>" and
// then "Reason: <reason>".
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

// What the dialog offers for the picture on show.
SaveChoiceOffer OfferOf(const FullSizeExporter* fullSize, Language language) {
  // Without an exporter the offer is marked unavailable, with a 0 x 0 size and a reason in the
  // chosen language.
  if (fullSize == nullptr) {
    return {false, 0, 0,
            std::string(Pick(language, "この画面には原寸の保存がありません",
                             "there is no full-size save here"))};
  }
  const FullSizeOffer offer = fullSize->Offer();
  return {offer.available, offer.width, offer.height, offer.reason};
}

FileDialogRequest SaveDialogRequest(Language language, const FullSizeExporter* fullSize) {
  FileDialogRequest request;
  request.title = Pick(language, "名前をつけて保存する", "SAVE WITH A NAME");
  // The filters name only BMP. The type actually written comes from the settings in the dialog's
  // choices, which WriteCanvasSave switches on.
  request.filters = {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}};
  request.defaultExtension = "bmp";
  request.confirmOverwrite = true;
  request.language = language;
  request.saveChoices = OfferOf(fullSize, language);
  return request;
}

// An encoder's result as a file's contents: its bytes went to the sink.
template <class Encode>
FileContents Encoded(Encode encode) {
  // Each chunk of bytes the encoder emits goes straight to the file sink, and the encoder's result
  // is cut down to success or its error. The encoders built in WriteCanvasSave capture the planes
  // and region by reference, so these contents must run before that call returns.
  return [encode](FileSink& sink) {
    const Result<std::uint64_t> encoded =
        encode([&sink](std::span<const std::uint8_t> bytes) { return sink.Write(bytes); });
    return encoded ? Result<void>::Ok() : Result<void>::Fail(encoded.error());
  };
}

// The full-size save said no: the file and the reason, and the canvas-size
// picture offered in its place. True when that is wanted.
bool OfferCanvasSizeAfterRefusal(WindowHost& host, Language language, std::string_view path,
                                 std::string_view reason) {
  // The text is the refusal line, the file line and the question. Only a Yes answer lets SaveAs go
  // on to the canvas-size write.
  std::string text(
      Pick(language, "原寸の画像は保存されませんでした。", "The full-size picture was not saved."));
  text += "\n";
  text += FileLine(language, path, reason);
  text += Pick(language, "\nキャンバスの大きさの画像を保存しますか?",
               "\nSave the canvas-size picture instead?");
  const MessageBoxAnswer answer = host.ShowMessageBox(
      Pick(language, "原寸の保存", "Full-size save"), text, MessageBoxStyle::YesNoQuestion, false);
  return answer == MessageBoxAnswer::Yes;
}

}  // namespace

Result<void> WriteCanvasSave(const std::filesystem::path& path, const ImagePlanes& planes,
                             const SaveRegion& region, const ExportSettings& settings,
                             Language language) {
  // PNG and JPEG go through their encoders over the region's bands. BMP, and any type that matches
  // no case, reaches the EncodeSaveAs write after the switch.
  switch (settings.type) {
    case ExportType::Png:
      return WriteFileAtomically(path, Encoded([&](const ByteSink& sink) {
                                   return EncodePngPicture(SaveAsBands(planes, region), {}, sink);
                                 }),
                                 language);
    case ExportType::Jpeg:
      return WriteFileAtomically(path, Encoded([&](const ByteSink& sink) {
                                   JpegSettings jpeg;
                                   // Of the dialog's settings, JPEG takes only the quality; the
                                   // other encoder settings keep their defaults.
                                   jpeg.quality = settings.quality;
                                   return EncodeJpegPicture(SaveAsBands(planes, region), jpeg,
                                                            sink);
                                 }),
                                 language);
    case ExportType::Bmp:
      break;
  }
  return WriteFileAtomically(path, EncodeSaveAs(planes, region), language);
}

void WriteKeepSlot(const KeepFileAccess& access, KeepSlot slot, KeepSource source,
                   ConstCanvasBytes canvas, const ImagePlanes& planes, int viewScale) {
  // On success the ledger records the slot's file, so that ReadKeepSlot and the exit question find
  // it. On failure the slot's record is dropped before the failure is reported.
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
  // Reads from the path the ledger holds for the slot, which is the one this session recorded at
  // write time.
  const std::filesystem::path file = access.ledger.ReadPath(slot);
  const Result<void> read = ReadKeepFileIntoWork(file, planes, access.language);
  if (!read) ShowReadFailure(access.host, access.language, file.string(), read.error());
  return read.ok();
}

void SaveAs(WindowHost& host, Language language, int viewScale, int lastPictureWidth,
            int lastPictureHeight, const ImagePlanes& planes, FullSizeExporter* fullSize,
            ExportProgressPanel* progress) {
  // A cancelled dialog gives no file, and nothing is written.
  const std::optional<ChosenFile> chosen =
      host.ShowSaveDialog(SaveDialogRequest(language, fullSize));
  if (!chosen) return;
  const ExportSettings& settings = chosen->choices.settings;
  // If Full is chosen but no exporter is given, the canvas-size write below runs. The progress
  // callback skips the panel when there is none, and the panel is closed whether the export worked
  // or not.
  if (chosen->choices.size == SaveSize::Full && fullSize != nullptr) {
    const Result<void> exported =
        fullSize->Export(chosen->path, settings, [progress](int done, int total) {
          if (progress != nullptr) progress->Show(done, total);
        });
    if (progress != nullptr) progress->Close();
    // The function returns after a successful export, or after a refusal that the user declines to
    // replace. A Yes falls through to a canvas-size save with the same path and settings.
    if (exported || !OfferCanvasSizeAfterRefusal(host, language, chosen->path, exported.error())) {
      return;
    }
  }
  // The saved region follows the view scale and the last picture's size, not the whole canvas.
  const SaveRegion region = SaveAsRegion(viewScale, lastPictureWidth, lastPictureHeight);
  const Result<void> written = WriteCanvasSave(chosen->path, planes, region, settings, language);
  if (!written) ShowWriteFailure(host, language, chosen->path, written.error());
}

int AskKeepDeletion(WindowHost& host, Language language, const KeepLedger& ledger) {
  // Using the error_code overload means a failure to read the current folder does not throw. The
  // question is then asked with whatever path came back.
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  const MessageBoxAnswer answer = host.ShowMessageBox(ConfirmationCaption(language),
                                                      KeepDeletionQuestion(language, ledger, here),
                                                      MessageBoxStyle::YesNoQuestion, true);
  // Any answer other than Yes, including a closed box, counts as 0.
  return answer == MessageBoxAnswer::Yes ? 1 : 0;
}

}  // namespace korvel
