// Message dispatch and the close sequence.
#include "app/korvel_application.h"

#include "app/application.h"
#include "app/pages.h"
#include "image/keep_slots.h"
#include "ui/tab_bar.h"

namespace korvel {

KorvelApplication::KorvelApplication()
    : planes_(std::make_unique<ImagePlanes>()), canvas_(Dib::Create(kCanvasWidth, kCanvasHeight)) {}

void KorvelApplication::HandleMessage(WindowHost& host, const WindowMessage& message) {
  switch (message.kind) {
    case MessageKind::Paint:
      PaintCycle(host);
      break;
    case MessageKind::LeftButtonDown:
      OnLeftButtonDown(host, message.x, message.y);
      break;
    case MessageKind::LeftButtonUp:
      StorePointerHeld(message.x, message.y);
      host.RequestRepaint();
      break;
    case MessageKind::PointerMove:
      StorePointerHeld(message.x, message.y);
      break;
    case MessageKind::RightButtonDown:
      state_.shared.PointerX = message.x;
      state_.shared.PointerY = message.y;
      host.RequestRepaint();
      break;
    case MessageKind::KeyDown:
      if (message.key == kKeyEnter) state_.shared.OpenRequest = 1;
      host.RequestRepaint();
      break;
    case MessageKind::Close:
      CloseSequence(host);
      break;
    case MessageKind::Destroy:
      host.PostQuit(0);
      break;
  }
}

// A release in the band over and just below the image counts as a release
// on the image's last row.
void KorvelApplication::StorePointerHeld(int x, int y) {
  SharedState& s = state_.shared;
  s.PointerX = x;
  s.PointerY = y;
  const bool inBand = 100 < x && x < 100 + s.CanvasWidth && 32 < y && y < 800;
  if (inBand && y > 32 + kCanvasHeight) s.PointerY = 32 + kCanvasHeight;
}

// The tab row is tested first, so a click on a tab never reaches a page
// control. A press never repaints: the release does.
void KorvelApplication::OnLeftButtonDown(WindowHost& host, int x, int y) {
  state_.shared.PointerX = x;
  state_.shared.PointerY = y;
  const PageSection* section = FindPageSection(state_.shared.PageId);
  if (section == nullptr) {
    host.RequestRepaint();
    return;
  }
  AppContext context{state_, *planes_, host};
  if (ClickTabRow(context, x, y)) return;
  section->click(context, x, y);
}

void KorvelApplication::CloseSequence(WindowHost& host) {
  SharedState& s = state_.shared;
  s.KeepDeleteAnswer = AskKeepDeletion(host, s.UiLanguage);
  if (s.KeepDeleteAnswer == 1) DeleteKeepFiles();
  const bool english = s.UiLanguage == kEnglish;
  const MessageBoxAnswer answer = host.ShowMessageBox(
      ConfirmationCaption(s.UiLanguage), english ? "Close?" : "終了してもよろしいですか",
      MessageBoxStyle::YesNoQuestion, true);
  if (answer != MessageBoxAnswer::Yes) return;
  DeleteTemporaryFiles();
  host.DestroyWindow();
}

std::unique_ptr<WindowProcedure> CreateApplication() {
  return std::make_unique<KorvelApplication>();
}

}  // namespace korvel
