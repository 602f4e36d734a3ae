// A window host for tests that never paint: it records the questions and
// messages the code shows and answers them from a queue.
#pragma once

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/window_host.h"

namespace korvel::testing {

// Owned copies of caption and text, so each entry stays valid after the views passed to
// ShowMessageBox are gone.
struct ShownMessage {
  std::string caption;
  std::string text;
};

class MessageRecorder : public WindowHost {
 public:
  std::vector<ShownMessage> shown;
  // Consumed front first, one per message box. When the queue is empty, an Ok-style box answers Ok
  // and any other style answers No.
  std::deque<MessageBoxAnswer> answers;
  // One entry per save dialog; a nullopt entry, like an empty queue, reads as a cancelled dialog.
  std::deque<std::optional<ChosenFile>> saveAnswers;
  std::vector<std::string> dialogTitles;
  // Whole save requests are kept here, while dialogTitles gets the title of every open and save
  // dialog.
  std::vector<FileDialogRequest> saveRequests;

  void RequestRepaint() override { ++repaints; }
  void SetTitle(std::string_view) override {}
  // Any attempt to paint ends the test process.
  Painter& BeginPaint() override { std::abort(); }
  void EndPaint() override {}
  MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                  MessageBoxStyle style, bool) override {
    shown.push_back({std::string(caption), std::string(text)});
    if (!answers.empty()) {
      const MessageBoxAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return style == MessageBoxStyle::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  }
  // Records the title and always reports a cancelled dialog.
  std::optional<ChosenFile> ShowOpenDialog(const FileDialogRequest& r) override {
    dialogTitles.push_back(r.title);
    return std::nullopt;
  }
  std::optional<ChosenFile> ShowSaveDialog(const FileDialogRequest& r) override {
    dialogTitles.push_back(r.title);
    saveRequests.push_back(r);
    if (saveAnswers.empty()) return std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
  }
  void DestroyWindow() override { destroyed = true; }
  void PostQuit(int) override {}

  int repaints = 0;
  bool destroyed = false;
};

}  // namespace korvel::testing
