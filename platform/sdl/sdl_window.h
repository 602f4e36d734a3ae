// The one SDL window: creation with the arrow cursor, its title, and showing
// the client surface through the window's own pixel surface.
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
  static Result<std::unique_ptr<SdlWindow>> Create(const std::string& title, int clientWidth,
                                                   int clientHeight);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void SetTitle(const std::string& utf8);
  // The icon the desktop shows for the window; an empty image leaves it.
  void SetIcon(const RgbaImage& icon);
  // Copies the surface into the window and shows it. The window's pixel
  // surface is fetched anew each time, so a resized window gets a fresh one;
  // room beyond the client surface shows white.
  void Present(const Surface& surface);
  // Whether a point lies inside the window's current client area.
  bool Contains(int x, int y) const;

 private:
  SdlWindow(SDL_Window* window, SDL_Surface* staging, SDL_Cursor* cursor)
      : window_(window), staging_(staging), cursor_(cursor) {}

  SDL_Window* window_;
  SDL_Surface* staging_;  // ARGB copy of the client surface, blitted in one call
  SDL_Cursor* cursor_;
};

}  // namespace korvel
