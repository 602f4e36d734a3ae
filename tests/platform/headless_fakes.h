// A stand-in for the headless tests: a window procedure that records what it
// receives and reacts as each test scripts.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/window_host.h"

namespace korvel::testing {

using Reaction = std::function<void(WindowHost&, const WindowMessage&)>;

// By default a paint begins and ends; every other message is only recorded.
class RecordingProcedure : public WindowProcedure {
 public:
  void HandleMessage(WindowHost& host, const WindowMessage& message) override {
    received.push_back(message);
    if (const auto reaction = reactions.find(message.kind); reaction != reactions.end()) {
      reaction->second(host, message);
    } else if (message.kind == MessageKind::Paint) {
      host.BeginPaint();
      host.EndPaint();
    }
  }

  std::vector<MessageKind> Kinds() const {
    std::vector<MessageKind> kinds;
    for (const WindowMessage& m : received) kinds.push_back(m.kind);
    return kinds;
  }

  std::vector<WindowMessage> received;
  std::map<MessageKind, Reaction> reactions;
};

// What the application does with input that needs a new picture.
inline void RequestRepaint(WindowHost& host, const WindowMessage&) {
  host.RequestRepaint();
}

}  // namespace korvel::testing
