// A window without a display: the client area lives in memory, questions are
// answered from queues, and every event the application sees is logged.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/font_store.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/painter.h"
#include "platform/surface.h"
#include "platform/window_host.h"

namespace korvel {

class HeadlessHost : public WindowHost {
 public:
  HeadlessHost(WindowProcedure& procedure, FontStore& fonts, std::ostream& log);

  // Answers for the next dialogs and message boxes, used in the order queued.
  void QueueOpenAnswer(DialogAnswer answer) { openAnswers_.push_back(std::move(answer)); }
  void QueueSaveAnswer(DialogAnswer answer) { saveAnswers_.push_back(std::move(answer)); }
  void QueueMessageBoxAnswer(MessageBoxAnswer answer) { boxAnswers_.push_back(answer); }

  // Creates and shows the window with this title, then forces its first paint.
  void Start(std::string_view title);
  // One input message, then the paint the real loop would run once its queue
  // is empty. Nothing is delivered before Start or after the loop has ended.
  // A dialog or box shown while the left button is down takes that button's
  // release, as the real window's dialog, under the pointer, would.
  void Deliver(const WindowMessage& message);
  // The window is uncovered: its whole client area is invalid and repainted.
  void Expose();
  // Hears of the text of every later paint (see Painter::SetTextListener).
  void ListenToText(TextListener listener) { textListener_ = std::move(listener); }

  bool Started() const { return started_; }
  // The window is gone or the loop has been told to quit: no more messages.
  bool Ended() const { return destroyed_ || exitCode_.has_value(); }
  std::optional<int> ExitCode() const { return exitCode_; }
  bool Invalid() const { return invalid_; }
  const std::string& Title() const { return title_; }
  const Surface& Client() const { return client_; }

  void RequestRepaint() override { invalid_ = true; }
  void SetTitle(std::string_view utf8) override;
  Painter& BeginPaint() override;
  void EndPaint() override { painter_.reset(); }
  MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                  MessageBoxStyle style, bool owned) override;
  std::optional<ChosenFile> ShowOpenDialog(const FileDialogRequest& request) override;
  std::optional<ChosenFile> ShowSaveDialog(const FileDialogRequest& request) override;
  void DestroyWindow() override;
  void PostQuit(int exitCode) override;

 private:
  void PaintWhileInvalid();
  void SendPaint();
  void NoteDialogShown();

  WindowProcedure& procedure_;
  FontStore& fonts_;
  std::ostream& log_;
  Surface client_{kClientWidth, kClientHeight};
  std::optional<Painter> painter_;
  TextListener textListener_;
  std::string title_;
  bool started_ = false;
  bool invalid_ = false;
  bool destroyed_ = false;
  bool paintBegun_ = false;
  bool leftDown_ = false;
  bool releaseTakenByDialog_ = false;
  std::optional<int> exitCode_;
  std::deque<DialogAnswer> openAnswers_;
  std::deque<DialogAnswer> saveAnswers_;
  std::deque<MessageBoxAnswer> boxAnswers_;
};

}  // namespace korvel
