// The one SDL window: creation with the arrow cursor, its title, and showing
// the client surface, enlarged by the window's scale factor, through the
// window's own pixel surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/result.h"
#include "platform/rgba_image.h"
#include "platform/surface.h"

namespace korvel {

// Writes "korvel-tessa: <step> failed: <SDL's reason>" to standard error.
void LogSdlFailure(const char* step);

class SdlWindow {
 public:
  // The window is sized for the client area enlarged by the factor.
  static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, int clientWidth,
                                                   int clientHeight, int factor);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void SetTitle(const std::string& utf8);
  // The icon the desktop shows for the window; an empty image leaves it.
  void SetIcon(const RgbaImage& icon);
  // Shows the surface with every pixel as a factor x factor block. The
  // window's pixel surface is fetched anew each time, so a resized window
  // gets a fresh one; room beyond the enlarged client area shows white.
  void Present(const Surface& surface);
  // Whether a point in window pixels lies inside the window's current area.
  bool Contains(int x, int y) const;

  int Scale() const { return scale_; }
  // Resizes the window for the new factor; the caller presents again.
  void SetScale(int factor);
  // The client coordinate of a window pixel along either axis: the block it
  // lies in, also left of or above the window.
  int ToClient(int windowCoordinate) const;
  // The display the window is on, for what its screen allows.
  int DisplayIndex() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Cursor* cursor, int clientWidth, int clientHeight, int factor)
      : window_(window),
        cursor_(cursor),
        clientWidth_(clientWidth),
        clientHeight_(clientHeight),
        scale_(factor) {}

  bool DrawThroughStaging(SDL_Surface* target, const Surface& surface);
  // A window grown by a larger factor keeps its top-left corner unless
  // that would push it past the screen's edge; then it moves in.
  void KeepOnScreen();

  SDL_Window* window_;
  SDL_Cursor* cursor_;
  // For a window surface of another format than 32-bit XRGB: the enlarged
  // client area, made at the first present after a change of factor and
  // blitted in one call.
  SDL_Surface* staging_ = nullptr;
  int clientWidth_;
  int clientHeight_;
  int scale_;
};

}  // namespace korvel
