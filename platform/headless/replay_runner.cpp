// One script command at a time, turned into the messages the window would get.
#include "platform/headless/replay_runner.h"

#include <cctype>

#include "platform/png_writer.h"

namespace korvel {
namespace {

WindowMessage Mouse(MessageKind kind, const ReplayCommand& command) {
  return WindowMessage{kind, command.x, command.y, kKeyOther};
}

// The client area as it is now: a shot takes no paint of its own.
bool WriteShot(const HeadlessHost& host, const ReplayCommand& command, std::ostream& errors) {
  // The path is always set here: the parser rejects a shot line without a file name.
  const std::string file = command.path->string();
  std::string extension = command.path->extension().string();
  // Lowercased so that ".PPM" also writes PPM; any extension other than ".ppm" writes PNG, and the
  // parser admits only ".png" and ".ppm".
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool png = extension != ".ppm";
  const auto written = png ? WritePng(host.Client(), file) : WritePpm(host.Client(), file);
  // On failure the error goes to errors and the caller marks the status failed; the session itself
  // goes on.
  if (written) return true;
  errors << "korvel-replay: line " << command.lineNumber << ": cannot write the shot " << file
         << ": " << written.error() << '\n';
  return false;
}

// Answer commands only queue; they are used by the next dialog or box the application shows. Each
// input is followed by the host's own paints, so a click delivers the press and paints before the
// release arrives.
void Deliver(HeadlessHost& host, const ReplayCommand& command, std::string_view initialTitle) {
  switch (command.kind) {
    case ReplayCommandKind::Start:
      return host.Start(initialTitle);
    case ReplayCommandKind::OpenAnswer:
      // An open answer takes no save choices, so they keep their defaults.
      return host.QueueOpenAnswer(DialogAnswer{command.path});
    case ReplayCommandKind::SaveAnswer:
      return host.QueueSaveAnswer(DialogAnswer{command.path, command.choices});
    case ReplayCommandKind::BoxAnswer:
      return host.QueueMessageBoxAnswer(command.answer);
    case ReplayCommandKind::Click:
      host.Deliver(Mouse(MessageKind::LeftButtonDown, command));
      return host.Deliver(Mouse(MessageKind::LeftButtonUp, command));
    case ReplayCommandKind::Down:
      return host.Deliver(Mouse(MessageKind::LeftButtonDown, command));
    case ReplayCommandKind::Up:
      return host.Deliver(Mouse(MessageKind::LeftButtonUp, command));
    case ReplayCommandKind::RightClick:
      return host.Deliver(Mouse(MessageKind::RightButtonDown, command));
    case ReplayCommandKind::Move:
      return host.Deliver(Mouse(MessageKind::PointerMove, command));
    case ReplayCommandKind::Key:
      // A key message carries no point, so both coordinates are 0.
      return host.Deliver(WindowMessage{MessageKind::KeyDown, 0, 0, command.key});
    case ReplayCommandKind::Expose:
      return host.Expose();
    case ReplayCommandKind::Close:
      return host.Deliver(WindowMessage{MessageKind::Close});
    case ReplayCommandKind::Shot:
      return;  // written by the caller, which keeps the status
  }
}

}  // namespace

// Ended is checked before every command, so after a close or quit the loop stops and names the
// first line that did not run.
int RunReplayScript(const ReplayScript& script, HeadlessHost& host, std::string_view initialTitle,
                    std::ostream& errors) {
  int status = kReplayOk;
  for (const ReplayCommand& command : script.commands) {
    if (host.Ended()) {
      errors << "korvel-replay: the session ended before line " << command.lineNumber
             << "; it and the lines after it were not run\n";
      break;
    }
    // The shot is written before Deliver, which does nothing for it, so it shows the client area
    // as the previous command left it. Once failed, the status stays failed even if later shots
    // succeed.
    if (command.kind == ReplayCommandKind::Shot && !WriteShot(host, command, errors)) {
      status = kReplayFailed;
    }
    Deliver(host, command, initialTitle);
  }
  return status;
}

}  // namespace korvel
