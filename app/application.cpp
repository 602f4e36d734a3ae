// Temporary application: opens a picture at the first paint and on Enter,
// and shows it at the canvas position, so the window can be exercised end
// to end until the real paint cycle takes over.
#include "app/application.h"

#include <string>

#include "platform/bmp_decoder.h"

namespace korvel {
namespace {

// The request starts set, so the very first paint opens the dialog.
class PlaceholderApplication : public WindowProcedure {
 public:
  // A key press only sets the request, for Enter alone, and asks for a repaint; the dialog itself
  // opens inside the next Paint, so every key press repaints whether or not it is Enter.
  void HandleMessage(WindowHost& host, const WindowMessage& message) override {
    switch (message.kind) {
      case MessageKind::Paint:
        Paint(host);
        break;
      case MessageKind::KeyDown:
        if (message.key == kKeyEnter) openRequest_ = true;
        host.RequestRepaint();
        break;
      case MessageKind::LeftButtonUp:
      case MessageKind::RightButtonDown:
        host.RequestRepaint();
        break;
      case MessageKind::Close:
        // Only a Yes answer destroys the window; the Destroy message that follows posts the quit.
        if (host.ShowMessageBox("確認", "終了してもよろしいですか", MessageBoxStyle::YesNoQuestion,
                                true) == MessageBoxAnswer::Yes) {
          host.DestroyWindow();
        }
        break;
      case MessageKind::Destroy:
        host.PostQuit(0);
        break;
      default:
        break;
    }
  }

 private:
  void Paint(WindowHost& host) {
    Painter& painter = host.BeginPaint();
    if (openRequest_) {
      painter.TextOut(100, 470, "[Enter] ⇒ ファイルを開く");
      const FileDialogRequest request{
          "BMP File Open",
          {{"ビットマップファイル(*.bmp)", "*.bmp"}, {"すべてのファイル(*.*)", "*.*"}},
          "bmp",
          true,
          false};
      if (auto chosen = host.ShowOpenDialog(request)) {
        currentFile_ = chosen->path;
        host.SetTitle(chosen->fileTitle + " / コルベルテッサ 4 サンプル veziraraz");
      }
      // Cleared even when the dialog is cancelled, which leaves the previous file shown.
      openRequest_ = false;
    }
    if (!currentFile_.empty()) {
      // The file is read again at every paint; when loading fails, nothing is copied to the
      // window.
      auto picture = LoadBmpFile(currentFile_, 960, 672);
      if (picture) {
        const Dib& shown = picture->topLeft;
        painter.Blit(shown, 100, 32, shown.width, shown.height);
      }
    }
    host.EndPaint();
  }

  bool openRequest_ = true;
  std::string currentFile_;
};

}  // namespace

// Each call makes a new application in its start state: open request set, no file.
std::unique_ptr<WindowProcedure> CreateApplication() {
  return std::make_unique<PlaceholderApplication>();
}

}  // namespace korvel
