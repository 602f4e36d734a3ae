// Window creation and presentation on SDL.
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace korvel {

void LogSdlFailure(const char* step) {
  std::fprintf(stderr, "korvel-tessa: %s failed: %s\n", step, SDL_GetError());
}

Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, int clientWidth,
                                                     int clientHeight) {
  using Made = Result<std::unique_ptr<SdlWindow>>;
  // The size given is the client area's: the frame is the window manager's.
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth,
                       clientHeight, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return Made::Fail(std::string("SDL_CreateWindow: ") + SDL_GetError());

  SDL_Surface* staging =
      SDL_CreateRGBSurfaceWithFormat(0, clientWidth, clientHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (staging == nullptr) {
    std::string reason = std::string("SDL_CreateRGBSurfaceWithFormat: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return Made::Fail(reason);
  }
  // Every staging pixel is opaque; a plain copy is what presenting means.
  if (SDL_SetSurfaceBlendMode(staging, SDL_BLENDMODE_NONE) != 0) {
    LogSdlFailure("SDL_SetSurfaceBlendMode");
  }

  SDL_Cursor* cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (cursor == nullptr) {
    LogSdlFailure("SDL_CreateSystemCursor (arrow)");
  } else {
    SDL_SetCursor(cursor);
  }
  return Made::Ok(std::unique_ptr<SdlWindow>(new SdlWindow(window, staging, cursor)));
}

SdlWindow::~SdlWindow() {
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  SDL_FreeSurface(staging_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::SetTitle(const std::string& utf8) {
  SDL_SetWindowTitle(window_, utf8.c_str());
}

void SdlWindow::SetIcon(const RgbaImage& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  // SDL reads the pixels while setting the icon and keeps a copy of its own.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    LogSdlFailure("SDL_CreateRGBSurfaceWithFormatFrom (icon)");
    return;
  }
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::Present(const Surface& surface) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr) {
    LogSdlFailure("SDL_GetWindowSurface");
    return;
  }
  const int width = std::min(surface.width, staging_->w);
  const int height = std::min(surface.height, staging_->h);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(staging_->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * staging_->pitch);
    for (int x = 0; x < width; ++x) {
      const ColorRef c = surface.At(x, y);
      row[x] = 0xFF000000u | (static_cast<Uint32>(RedOf(c)) << 16) |
               (static_cast<Uint32>(GreenOf(c)) << 8) | static_cast<Uint32>(BlueOf(c));
    }
  }
  if (target->w > width || target->h > height) {
    if (SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 255, 255)) != 0) {
      LogSdlFailure("SDL_FillRect (white margin)");
    }
  }
  if (SDL_BlitSurface(staging_, nullptr, target, nullptr) != 0) {
    LogSdlFailure("SDL_BlitSurface");
    return;
  }
  if (SDL_UpdateWindowSurface(window_) != 0) LogSdlFailure("SDL_UpdateWindowSurface");
}

bool SdlWindow::Contains(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return x >= 0 && y >= 0 && x < width && y < height;
}

}  // namespace korvel
