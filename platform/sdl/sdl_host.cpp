// The window host on SDL: message translation, the paint cycle's surface,
// and the modal dialogs drawn over the window.
#include "platform/sdl/sdl_host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/painter.h"
#include "platform/sdl/sdl_modal.h"
#include "platform/sdl/sdl_scale.h"
#include "platform/sdl/sdl_window.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

class SdlHost final : public WindowHost {
 public:
  SdlHost(std::unique_ptr<SdlWindow> window, WindowProcedure& procedure, FontStore& fonts)
      : window_(std::move(window)), procedure_(procedure), fonts_(fonts) {}

  int Run();

  void RequestRepaint() override { invalid_ = true; }
  void SetTitle(std::string_view utf8) override {
    if (window_) window_->SetTitle(std::string(utf8));
  }
  Painter& BeginPaint() override;
  void EndPaint() override;
  MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                  MessageBoxStyle style, bool owned) override;
  std::optional<ChosenFile> ShowOpenDialog(const FileDialogRequest& request) override;
  std::optional<ChosenFile> ShowSaveDialog(const FileDialogRequest& request) override;
  void DestroyWindow() override;
  void PostQuit(int exitCode) override {
    quit_ = true;
    exitCode_ = exitCode;
  }

 private:
  bool Running() const { return !quit_ && window_ != nullptr; }
  void Send(MessageKind kind, int x = 0, int y = 0, int key = kKeyOther);
  // A mouse message at the client point of a window pixel.
  void SendMouse(MessageKind kind, int windowX, int windowY);
  void DeliverPaint();
  void Dispatch(const SDL_Event& event);
  void DispatchWindowEvent(const SDL_WindowEvent& event);
  void RunModal(ModalDialog& dialog);
  std::optional<ChosenFile> RunFileDialog(const FileDialogRequest& request, FileDialogMode mode);

  std::unique_ptr<SdlWindow> window_;
  WindowProcedure& procedure_;
  FontStore& fonts_;
  Surface surface_{kClientWidth, kClientHeight};
  std::optional<Painter> painter_;
  bool invalid_ = true;
  bool painting_ = false;
  bool paintBegun_ = false;
  ClosingInputRest closingRest_;
  bool quit_ = false;
  int exitCode_ = 0;
};

int SdlHost::Run() {
  window_->Present(surface_);
  DeliverPaint();
  while (Running()) {
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0) {
      LogSdlFailure("SDL_WaitEvent");
      return 1;
    }
    if (!closingRest_.Swallow(event)) Dispatch(event);
    while (Running() && SDL_PollEvent(&event) != 0) {
      if (!closingRest_.Swallow(event)) Dispatch(event);
    }
    if (Running() && invalid_) DeliverPaint();
  }
  return exitCode_;
}

void SdlHost::Send(MessageKind kind, int x, int y, int key) {
  if (window_ == nullptr) return;
  procedure_.HandleMessage(*this, WindowMessage{kind, x, y, key});
}

void SdlHost::DeliverPaint() {
  paintBegun_ = false;
  Send(MessageKind::Paint);
  // A paint that drew nothing still validates the window, or the loop would
  // ask for it again and again.
  if (!paintBegun_) invalid_ = false;
}

void SdlHost::SendMouse(MessageKind kind, int windowX, int windowY) {
  Send(kind, window_->ToClient(windowX), window_->ToClient(windowY));
}

void SdlHost::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (window_->Contains(event.motion.x, event.motion.y)) {
        SendMouse(MessageKind::PointerMove, event.motion.x, event.motion.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        SendMouse(MessageKind::LeftButtonDown, event.button.x, event.button.y);
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        SendMouse(MessageKind::RightButtonDown, event.button.x, event.button.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release outside the window is not the window's, as with a pointer
      // that left it.
      if (event.button.button == SDL_BUTTON_LEFT &&
          window_->Contains(event.button.x, event.button.y)) {
        SendMouse(MessageKind::LeftButtonUp, event.button.x, event.button.y);
      }
      break;
    case SDL_KEYDOWN: {
      // The scale keys belong to the window, not to the page.
      if (HandleScaleKey(event, *window_, surface_)) break;
      const SDL_Keycode sym = event.key.keysym.sym;
      const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
      Send(MessageKind::KeyDown, 0, 0, enter ? kKeyEnter : kKeyOther);
      break;
    }
    case SDL_WINDOWEVENT:
      DispatchWindowEvent(event.window);
      break;
    case SDL_QUIT:
      Send(MessageKind::Close);
      break;
    default:
      break;
  }
}

void SdlHost::DispatchWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Send(MessageKind::Close);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      RequestRepaint();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The old pixel surface is gone; show the content on the new one.
      window_->Present(surface_);
      break;
    default:
      break;
  }
}

Painter& SdlHost::BeginPaint() {
  if (painting_) return *painter_;
  painting_ = true;
  paintBegun_ = true;
  if (invalid_) surface_.Fill(kWhite);
  invalid_ = false;
  painter_.emplace(surface_, fonts_);
  painter_->SetFlushHandler([this] {
    if (window_) window_->Present(surface_);
  });
  return *painter_;
}

void SdlHost::EndPaint() {
  if (!painting_) return;
  painting_ = false;
  if (window_) window_->Present(surface_);
}

void SdlHost::RunModal(ModalDialog& dialog) {
  RunModalDialog(*window_, surface_, dialog, closingRest_);
}

MessageBoxAnswer SdlHost::ShowMessageBox(std::string_view caption, std::string_view text,
                                         MessageBoxStyle style, bool /*owned*/) {
  // Owned or not, the box is drawn over the window; once the window is gone
  // the text still reaches the user on standard error.
  if (window_ == nullptr) {
    std::fprintf(stderr, "korvel-tessa: %.*s: %.*s\n", static_cast<int>(caption.size()),
                 caption.data(), static_cast<int>(text.size()), text.data());
    return style == MessageBoxStyle::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
  }
  MessageBoxModel box(fonts_, caption, text, style, surface_.width, surface_.height);
  RunModal(box);
  return box.Answer();
}

std::optional<ChosenFile> SdlHost::RunFileDialog(const FileDialogRequest& request,
                                                 FileDialogMode mode) {
  if (window_ == nullptr) return std::nullopt;
  std::error_code ec;
  fs::path start = fs::current_path(ec);
  if (ec) start = "/";
  FileDialogModel dialog(fonts_, request, mode, start, surface_.width, surface_.height);
  RunModal(dialog);
  std::optional<ChosenFile> chosen = dialog.Chosen();
  if (chosen) {
    // Later relative file names (the keep files) live beside the chosen file.
    const fs::path folder = fs::path(chosen->path).parent_path();
    fs::current_path(folder, ec);
    if (ec) {
      std::fprintf(stderr, "korvel-tessa: cannot make %s the current folder: %s\n", folder.c_str(),
                   ec.message().c_str());
    }
  }
  return chosen;
}

std::optional<ChosenFile> SdlHost::ShowOpenDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, FileDialogMode::Open);
}

std::optional<ChosenFile> SdlHost::ShowSaveDialog(const FileDialogRequest& request) {
  return RunFileDialog(request, FileDialogMode::Save);
}

void SdlHost::DestroyWindow() {
  if (window_ == nullptr) return;
  Send(MessageKind::Destroy);
  painter_.reset();
  window_.reset();
}

void SetHint(const char* name, const char* value) {
  if (SDL_SetHint(name, value) != SDL_TRUE) {
    std::fprintf(stderr, "korvel-tessa: SDL_SetHint %s failed: %s\n", name, SDL_GetError());
  }
}

// An environment variable, empty when unset.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

void ReportNoWindow(const std::string& reason) {
  std::fprintf(stderr, "korvel-tessa: cannot open a window: %s (no display?)\n", reason.c_str());
}

// SDL names the window after these when it creates it; a name the user set
// in the environment stays.
void SetDesktopName(const std::string& name) {
  for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
    if (setenv(variable, name.c_str(), 0) != 0) {
      std::fprintf(stderr, "korvel-tessa: cannot set %s\n", variable);
    }
  }
}

}  // namespace

int RunSdlProgram(WindowProcedure& procedure, FontStore& fonts, const SdlWindowLook& look) {
  // Only the drivers of a real desktop: left to itself SDL would fall back
  // to an invisible off-screen window. SDL_VIDEODRIVER, when set, still wins.
  const std::string display = Environment("DISPLAY");
  std::string drivers = display.empty() ? "" : "x11";
  if (!Environment("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
  const bool driverChosen = !Environment("SDL_VIDEODRIVER").empty();
  if (drivers.empty() && !driverChosen) {
    ReportNoWindow("DISPLAY is not set");
    return 1;
  }
  if (!driverChosen) SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // Termination signals end the process as usual instead of turning into a
  // close request that asks questions nobody may be there to answer.
  SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Closing the window is a close message for the application to confirm.
  SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A click that activates the window also counts as a click.
  SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The window's pixels go straight to the window system: drawing is all in
  // software, and a GL texture behind the surface would only add a driver.
  SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An ordinary window: leave the desktop's compositor alone.
  SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SetDesktopName(look.desktopName);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::string reason = SDL_GetError();
    if (!display.empty()) reason += " on DISPLAY=" + display;
    ReportNoWindow(reason);
    return 1;
  }
  int exitCode = 1;
  {
    auto window = SdlWindow::Create(look.initialTitle, kClientWidth, kClientHeight,
                                    ChooseStartingScale(look.scale));
    if (!window) {
      ReportNoWindow(window.error());
    } else {
      window.value()->SetIcon(look.icon);
      SdlHost host(std::move(window.value()), procedure, fonts);
      exitCode = host.Run();
    }
  }
  SDL_Quit();
  return exitCode;
}

}  // namespace korvel
