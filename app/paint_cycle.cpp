// The paint cycle: reload the picture, build the canvas, capture and keep
// what was asked for, then run the active page's section.
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/korvel_application.h"
#include "app/open_dialog.h"
#include "app/pages.h"
#include "ui/layout.h"
#include "ui/picture_files.h"

namespace korvel {
namespace {

constexpr std::string_view kOpenPrompt = "[Enter] ⇒ ファイルを開く";
constexpr std::string_view kOpenPromptEnglish = "[Enter] ⇒ open a picture file";
constexpr int kOpenPromptY = 470;
constexpr int kOpenPromptGap = 24;

// Says how to go on whenever there is no picture to show; in English mode
// an English line of the same meaning follows the Japanese one.
void DrawOpenPrompt(Painter& painter, Language language) {
  painter.TextOut(kCanvasLeft, kOpenPromptY, kOpenPrompt);
  if (language != Language::English) return;
  const int x = kCanvasLeft + painter.TextWidth(kOpenPrompt) + kOpenPromptGap;
  painter.TextOut(x, kOpenPromptY, kOpenPromptEnglish);
}

// Copies the top-left 960 x 672 pixels of the picture to the canvas's
// top-left corner; canvas pixels the picture does not reach are black. Each
// byte is written once, as the canvas is rebuilt at every paint.
void CopyPictureToCanvas(const Dib& picture, Dib& canvas) {
  const int width = std::min(picture.width, canvas.width);
  const int height = std::min(picture.height, canvas.height);
  const auto pictureBytes = static_cast<std::size_t>(width) * 3;
  const auto rowBytes = static_cast<std::size_t>(canvas.width) * 3;
  for (int y = 0; y < canvas.height; ++y) {
    std::uint8_t* row = canvas.ScreenRow(y);
    const std::size_t copied = y < height ? pictureBytes : 0;
    if (copied > 0) std::copy_n(picture.ScreenRow(y), copied, row);
    std::fill(row + copied, row + rowBytes, std::uint8_t{0});
  }
}

// A message about the picture file: what happened, the file and the reason.
std::string AboutFile(std::string_view what, Language language, const std::string& path,
                      const std::string& reason) {
  std::string text(what);
  text += Pick(language, "\nファイル: ", "\nFile: ");
  text += path;
  text += Pick(language, "\n理由: ", "\nReason: ");
  text += reason;
  return text;
}

}  // namespace

// The pictures filter comes first, so it is the one selected: a photograph
// chosen from a camera's folder is then listed at once.
FileDialogRequest OpenDialogRequest(Language language) {
  FileDialogRequest request;
  request.language = language;
  request.title = "BMP File Open";
  const std::string patterns(kOpenablePicturePatterns);
  request.filters = {
      {std::string(Pick(language, "画像ファイル(", "Picture files (")) + patterns + ")", patterns},
      {"ビットマップファイル(*.bmp)", "*.bmp"},
      {"すべてのファイル(*.*)", "*.*"}};
  request.defaultExtension = "bmp";
  request.fileMustExist = true;
  return request;
}

// A picture named at start stands for the first dialog's answer.
std::optional<ChosenFile> KorvelApplication::AskForPicture(WindowHost& host, Painter& painter) {
  std::optional<ChosenFile> chosen;
  if (firstPicture_) {
    chosen.swap(firstPicture_);
    return chosen;
  }
  DrawOpenPrompt(painter, state_.shared.UiLanguage);
  return host.ShowOpenDialog(OpenDialogRequest(state_.shared.UiLanguage));
}

void KorvelApplication::OpenDialog(WindowHost& host, Painter& painter) {
  SharedState& s = state_.shared;
  const std::optional<ChosenFile> chosen = AskForPicture(host, painter);
  if (chosen) {
    s.CurrentImageFile = chosen->path;
    s.CurrentImageFileTitle = chosen->fileTitle;
    refusalShownFor_.clear();  // a file chosen again is a new try
    colourNoteShownFor_.clear();
  }
  s.OpenRequest = 0;
}

// Once per refused file: the picture is reloaded at every paint, and a file
// that was shown and then became unreadable is said once too.
void KorvelApplication::SayPictureRefused(WindowHost& host, const std::string& error) {
  const SharedState& s = state_.shared;
  if (refusalShownFor_ == s.CurrentImageFile) return;
  refusalShownFor_ = s.CurrentImageFile;
  std::string reason = error;
  const std::string pathPrefix = s.CurrentImageFile + ": ";
  if (reason.rfind(pathPrefix, 0) == 0) reason.erase(0, pathPrefix.size());
  const Language language = s.UiLanguage;
  const std::string text = AboutFile(
      Pick(language, "画像ファイルを開けませんでした。", "The picture file could not be opened."),
      language, s.CurrentImageFile, reason);
  host.ShowMessageBox(Pick(language, "画像を開けません", "Cannot open the picture"), text,
                      MessageBoxStyle::Ok, false);
}

// Once per file too: the picture is shown, only its colours may be off.
void KorvelApplication::SayColourNote(WindowHost& host, const std::string& note) {
  const SharedState& s = state_.shared;
  if (colourNoteShownFor_ == s.CurrentImageFile) return;
  colourNoteShownFor_ = s.CurrentImageFile;
  const Language language = s.UiLanguage;
  const std::string text =
      AboutFile(Pick(language, "画像の色は、ファイルの数値のまま表示しています。",
                     "The picture is shown with its colours as stored in the file."),
                language, s.CurrentImageFile, note);
  host.ShowMessageBox(Pick(language, "色の情報を使えません", "Colour profile not used"), text,
                      MessageBoxStyle::Ok, false);
}

void KorvelApplication::SetWindowTitle(WindowHost& host) {
  host.SetTitle(state_.shared.CurrentImageFileTitle + " / " +
                std::string(Pick(state_.shared.UiLanguage, "コルベルテッサ 4 サンプル veziraraz",
                                 "KORVEL TESSA 4 SAMPLE veziraraz")));
}

// Steps 4 to 9 of a paint: the picture, kept until the next paint, or none
// when no picture can be loaded.
const Dib* KorvelApplication::LoadPictureAndCanvas(WindowHost& host) {
  SharedState& s = state_.shared;
  if (s.CurrentImageFile.empty()) return nullptr;
  // BMP as stored, cropped to the canvas; photographs upright and fitted.
  const Result<DecodedPicture>& loaded =
      pictures_.Load(s.CurrentImageFile, {kCanvasWidth, kCanvasHeight});
  if (!loaded) {
    SayPictureRefused(host, loaded.error());
    return nullptr;
  }
  refusalShownFor_.clear();
  if (!loaded->colourNote.empty()) SayColourNote(host, loaded->colourNote);
  s.SourceWidth = loaded->storedWidth;
  s.SourceHeight = loaded->storedHeight;
  s.CanvasWidth = kCanvasWidth;
  s.CanvasHeight = kCanvasHeight;
  s.ImageTop = kCanvasTop;
  const int pictureWidth = s.SourceWidth / 4 * 4;
  const int pictureHeight = s.SourceHeight / 4 * 4;
  const int cappedWidth = std::min(pictureWidth, kCanvasWidth);
  const int cappedHeight = std::min(pictureHeight, kCanvasHeight);
  if (cappedWidth != s.LastPictureWidth || cappedHeight != s.LastPictureHeight) {
    s.LastPictureWidth = cappedWidth;
    s.LastPictureHeight = cappedHeight;
    s.FirstCapture = CaptureStep::Wanted;
  }
  TakeUpOpenedFile(s.CurrentImageFile, loaded->storedWidth, loaded->storedHeight);
  const Dib& picture = loaded->topLeft;
  CopyPictureToCanvas(picture, canvas_);
  WhitenMargins(CanvasBytes(canvas_.bytes.data(), kCanvasBytes), pictureWidth, pictureHeight,
                kCanvasWidth, kCanvasHeight);
  return &picture;
}

// The canvas holds the picture as opened at the start of every paint; a file
// changed on disk since is a new origin for what is made from it from now on.
void KorvelApplication::TakeUpOpenedFile(const std::string& path, int fittedWidth,
                                         int fittedHeight) {
  PlaneHistories& histories = planes_->histories;
  const Result<FileIdentity> identity = IdentityOfFile(path);
  if (!identity) {
    histories.opened.reset();
    return;
  }
  const History& opened = histories.opened;
  if (opened && opened->origin == identity.value() && opened->fittedWidth == fittedWidth &&
      opened->fittedHeight == fittedHeight) {
    return;
  }
  histories.opened = OpenedHistory(identity.value(), fittedWidth, fittedHeight);
}

void KorvelApplication::WriteRequestedKeeps(WindowHost& host) {
  SharedState& s = state_.shared;
  const ConstCanvasBytes fresh(canvas_.bytes.data(), kCanvasBytes);
  const std::optional<KeepSlot> slot = KeepSlotNumbered(s.KeepSelector);
  if (slot && *slot != kSlotUnused0) {
    WriteKeepSlot(ContextFor(host).Keeps(), *slot, KeepSource::CanvasBytes, fresh, *planes_,
                  s.ViewScale);
  }
  if (const PageEntry* page = FindPage(s.PageId)) {
    PageContext context = ContextFor(host);
    page->keepStep(context, state_, fresh);
  }
}

void KorvelApplication::PaintCycle(WindowHost& host) {
  Painter& painter = host.BeginPaint();
  SharedState& s = state_.shared;
  if (s.OpenRequest == 1) OpenDialog(host, painter);
  SetWindowTitle(host);
  const Dib* picture = LoadPictureAndCanvas(host);
  if (picture == nullptr) {
    DrawOpenPrompt(painter, s.UiLanguage);
    host.EndPaint();
    return;
  }
  const ConstCanvasBytes fresh(canvas_.bytes.data(), kCanvasBytes);
  if (s.PageId == kPageTop && s.FirstCapture == CaptureStep::Wanted &&
      s.LightCoreMode == CoreMode::Idle) {
    LoadSavedFromBitmap(*planes_, fresh, kCanvasWidth, kCanvasHeight);
    LoadWorkFromBitmap(*planes_, fresh, kCanvasWidth, kCanvasHeight);
    planes_->histories.work = planes_->histories.saved = planes_->histories.opened;
    s.FirstCapture = CaptureStep::Done;
    s.LightCoreMode = kCaptureLock;
  }
  WriteRequestedKeeps(host);
  if (const PageEntry* page = FindPage(s.PageId)) {
    PagePaint paint{ContextFor(host), painter, canvas_, *picture, labels_};
    page->paint(paint, state_);
  }
  host.EndPaint();
}

}  // namespace korvel
