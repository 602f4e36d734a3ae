// The headless window: message delivery as the real loop does it, an
// in-memory client area, and queued answers for the questions asked.
#include "platform/headless/headless_host.h"

namespace korvel {
namespace {

// A procedure that invalidates the window in every paint would repaint
// forever; the session goes on with the next input instead.
constexpr int kMaxPaintsInARow = 8;

template <class T>
std::optional<T> TakeFront(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> front(std::move(queue.front()));
  queue.pop_front();
  return front;
}

}  // namespace

HeadlessHost::HeadlessHost(WindowProcedure& procedure, FontStore& fonts, std::ostream& log)
    : procedure_(procedure), fonts_(fonts), log_(log) {}

void HeadlessHost::Start(std::string_view title) {
  if (started_) return;
  started_ = true;
  SetTitle(title);
  // A window that has just been shown is wholly invalid.
  invalid_ = true;
  PaintWhileInvalid();
}

void HeadlessHost::Deliver(const WindowMessage& message) {
  if (!started_ || Ended()) return;
  if (message.kind == MessageKind::LeftButtonDown) leftDown_ = true;
  if (message.kind == MessageKind::LeftButtonUp) {
    leftDown_ = false;
    if (releaseTakenByDialog_) {
      releaseTakenByDialog_ = false;
      log_ << "up: taken by the dialog\n";
      return;
    }
  }
  procedure_.HandleMessage(*this, message);
  PaintWhileInvalid();
}

void HeadlessHost::Expose() {
  if (!started_ || Ended()) return;
  invalid_ = true;
  PaintWhileInvalid();
}

void HeadlessHost::PaintWhileInvalid() {
  for (int i = 0; i < kMaxPaintsInARow && invalid_ && !Ended(); ++i) SendPaint();
  if (invalid_ && !Ended()) {
    log_ << "paint: still invalid after " << kMaxPaintsInARow << " paints in a row\n";
  }
}

void HeadlessHost::SendPaint() {
  paintBegun_ = false;
  procedure_.HandleMessage(*this, WindowMessage{MessageKind::Paint});
  // A paint that never began is validated, as the default handling does;
  // otherwise the window would ask for the same paint again and again.
  if (!paintBegun_ && !Ended()) invalid_ = false;
}

void HeadlessHost::SetTitle(std::string_view utf8) {
  if (utf8 == title_) return;
  title_ = utf8;
  log_ << "title: " << title_ << '\n';
}

Painter& HeadlessHost::BeginPaint() {
  paintBegun_ = true;
  if (invalid_) client_.Fill(kWhite);
  invalid_ = false;
  // Every paint gets a fresh context: default pen, font and colours.
  painter_.emplace(client_, fonts_);
  painter_->SetTextListener(textListener_);
  return *painter_;
}

void HeadlessHost::NoteDialogShown() {
  if (leftDown_) releaseTakenByDialog_ = true;
}

MessageBoxAnswer HeadlessHost::ShowMessageBox(std::string_view caption, std::string_view text,
                                              MessageBoxStyle style, bool /*owned*/) {
  NoteDialogShown();
  const MessageBoxOutcome outcome = AnswerMessageBox(caption, text, style, TakeFront(boxAnswers_));
  log_ << outcome.logLine << '\n';
  return outcome.answer;
}

std::optional<ChosenFile> HeadlessHost::ShowOpenDialog(const FileDialogRequest& request) {
  NoteDialogShown();
  DialogOutcome outcome = AnswerOpenDialog(request, TakeFront(openAnswers_));
  log_ << outcome.logLine << '\n';
  return std::move(outcome.chosen);
}

std::optional<ChosenFile> HeadlessHost::ShowSaveDialog(const FileDialogRequest& request) {
  NoteDialogShown();
  DialogOutcome outcome = AnswerSaveDialog(request, TakeFront(saveAnswers_));
  log_ << outcome.logLine << '\n';
  return std::move(outcome.chosen);
}

void HeadlessHost::DestroyWindow() {
  if (destroyed_) return;
  destroyed_ = true;
  procedure_.HandleMessage(*this, WindowMessage{MessageKind::Destroy});
}

void HeadlessHost::PostQuit(int exitCode) {
  // The loop ends at the first quit; later ones find no loop to end.
  if (exitCode_) return;
  exitCode_ = exitCode;
  log_ << "exit: " << exitCode << '\n';
}

}  // namespace korvel
