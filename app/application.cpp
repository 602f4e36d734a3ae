// Temporary application: answers the messages so the hosts can be exercised.
#include "app/application.h"

namespace korvel {
namespace {

class PlaceholderApplication : public WindowProcedure {
 public:
  void HandleMessage(WindowHost& host, const WindowMessage& message) override {
    switch (message.kind) {
      case MessageKind::Paint:
        host.BeginPaint();
        host.EndPaint();
        break;
      case MessageKind::LeftButtonUp:
      case MessageKind::RightButtonDown:
      case MessageKind::KeyDown:
        host.RequestRepaint();
        break;
      case MessageKind::Close:
        host.DestroyWindow();
        break;
      case MessageKind::Destroy:
        host.PostQuit(0);
        break;
      default:
        break;
    }
  }
};

}  // namespace

std::unique_ptr<WindowProcedure> CreateApplication() {
  return std::make_unique<PlaceholderApplication>();
}

}  // namespace korvel
