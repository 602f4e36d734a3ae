// Message dispatch and the close sequence.
#include "app/korvel_application.h"

#include "app/application.h"
#include "app/history_pages.h"
#include "app/pages.h"
#include "ui/layout.h"
#include "ui/picture_files.h"
#include "ui/tab_bar.h"

namespace korvel {

KorvelApplication::KorvelApplication(const ApplicationStart& start)
    : planes_(std::make_unique<ImagePlanes>()),
      canvas_(Dib::Create(kCanvasWidth, kCanvasHeight)),
      firstPicture_(start.firstPicture) {
  state_.shared.UiLanguage = start.language;
}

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
      if (message.key == kKeyEnter) state_.shared.OpenRequest = true;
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
constexpr int kReleaseBandBottom = 800;

void KorvelApplication::StorePointerHeld(int x, int y) {
  SharedState& s = state_.shared;
  s.PointerX = x;
  s.PointerY = y;
  const Rect band{kCanvasLeft, kCanvasTop, kCanvasLeft + s.CanvasWidth, kReleaseBandBottom};
  if (band.ContainsStrict(x, y) && y > kCanvasRect.bottom) s.PointerY = kCanvasRect.bottom;
}

// The tab row is tested first, so a click on a tab never reaches a page
// control. A press never repaints: the release does.
void KorvelApplication::OnLeftButtonDown(WindowHost& host, int x, int y) {
  state_.shared.PointerX = x;
  state_.shared.PointerY = y;
  const PageEntry* page = FindPage(state_.shared.PageId);
  if (page == nullptr) {
    host.RequestRepaint();
    return;
  }
  PageContext context = ContextFor(host);
  if (const std::optional<int> target = TabAt(state_.shared, PageTabs(), x, y)) {
    links_.EnterPage(context, *target);
    return;
  }
  page->click(context, state_, x, y);
}

void AppPageLinks::EnterPage(PageContext& context, int pageId) {
  const PageEntry* entered = FindPage(pageId);
  if (entered == nullptr) return;
  const int from = state_.shared.PageId;
  state_.shared.PageId = pageId;
  // No page's entry wants the K.eye page's recall of its entry keep.
  state_.shared.RecallRequest = false;
  // A page whose changes are not recorded ends the picture's history both
  // when it is entered and when it is left, whatever it read meanwhile.
  for (const int side : {from, pageId}) {
    if (const std::optional<HistoryEnd> end = PageEndsHistory(side)) {
      context.planes.histories.EndBoth(*end);
    }
  }
  entered->enter(context, state_, from);
}

void KorvelApplication::CloseSequence(WindowHost& host) {
  SharedState& s = state_.shared;
  const int keepDeleteAnswer = AskKeepDeletion(host, s.UiLanguage, s.keepLedger);
  if (keepDeleteAnswer == 1) DeleteKeepFiles(s.keepLedger);
  const MessageBoxAnswer answer = host.ShowMessageBox(
      ConfirmationCaption(s.UiLanguage), Pick(s.UiLanguage, "終了してもよろしいですか", "Close?"),
      MessageBoxStyle::YesNoQuestion, true);
  if (answer != MessageBoxAnswer::Yes) return;
  DeleteTemporaryFiles();
  host.DestroyWindow();
}

std::unique_ptr<WindowProcedure> CreateApplication(const ApplicationStart& start) {
  return std::make_unique<KorvelApplication>(start);
}

}  // namespace korvel
