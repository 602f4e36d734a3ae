// Window creation and presentation on SDL.
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/scaled_blit.h"

namespace korvel {
namespace {

// Both keep a pixel as 0x??RRGGBB in a 32-bit word, which is what the
// enlarging blit writes, so it can write straight into the window's pixels.
bool TakesXrgb(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

XrgbPixels PixelsOf(SDL_Surface& surface) {
  return {static_cast<std::uint32_t*>(surface.pixels), surface.w, surface.h, surface.pitch};
}

}  // namespace

void LogSdlFailure(const char* step) {
  std::fprintf(stderr, "korvel-tessa: %s failed: %s\n", step, SDL_GetError());
}

Result<std::unique_ptr<SdlWindow>> SdlWindow::Create(const std::string& title, int clientWidth,
                                                     int clientHeight, int factor) {
  using Made = Result<std::unique_ptr<SdlWindow>>;
  // The size given is the client area's: the frame is the window manager's.
  SDL_Window* window = SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth * factor,
      clientHeight * factor, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return Made::Fail(std::string("SDL_CreateWindow: ") + SDL_GetError());

  SDL_Cursor* cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (cursor == nullptr) {
    LogSdlFailure("SDL_CreateSystemCursor (arrow)");
  } else {
    SDL_SetCursor(cursor);
  }
  return Made::Ok(
      std::unique_ptr<SdlWindow>(new SdlWindow(window, cursor, clientWidth, clientHeight, factor)));
}

SdlWindow::~SdlWindow() {
  if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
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
  if (TakesXrgb(*target)) {
    if (SDL_LockSurface(target) != 0) {
      LogSdlFailure("SDL_LockSurface");
      return;
    }
    BlitScaled(surface, scale_, PixelsOf(*target));
    SDL_UnlockSurface(target);
  } else if (!DrawThroughStaging(target, surface)) {
    return;
  }
  if (SDL_UpdateWindowSurface(window_) != 0) LogSdlFailure("SDL_UpdateWindowSurface");
}

bool SdlWindow::DrawThroughStaging(SDL_Surface* target, const Surface& surface) {
  const int width = clientWidth_ * scale_;
  const int height = clientHeight_ * scale_;
  if (staging_ == nullptr) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (staging_ == nullptr) {
      LogSdlFailure("SDL_CreateRGBSurfaceWithFormat (staging)");
      return false;
    }
    // Every staging pixel is opaque; a plain copy is what presenting means.
    if (SDL_SetSurfaceBlendMode(staging_, SDL_BLENDMODE_NONE) != 0) {
      LogSdlFailure("SDL_SetSurfaceBlendMode");
    }
  }
  BlitScaled(surface, scale_, PixelsOf(*staging_));
  if (target->w > width || target->h > height) {
    if (SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 255, 255)) != 0) {
      LogSdlFailure("SDL_FillRect (white margin)");
    }
  }
  if (SDL_BlitSurface(staging_, nullptr, target, nullptr) != 0) {
    LogSdlFailure("SDL_BlitSurface");
    return false;
  }
  return true;
}

bool SdlWindow::Contains(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return x >= 0 && y >= 0 && x < width && y < height;
}

void SdlWindow::SetScale(int factor) {
  if (factor == scale_) return;
  scale_ = factor;
  // The staging surface has the old size; the next present makes a new one.
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  SDL_SetWindowSize(window_, clientWidth_ * scale_, clientHeight_ * scale_);
  KeepOnScreen();
}

void SdlWindow::KeepOnScreen() {
  SDL_Rect usable;
  const int display = DisplayIndex();
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  // The frame counts too, so that the title bar stays within reach. SDL
  // gives zeros where it cannot tell, as without a window manager.
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  (void)SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  // Moved only as far as needed; a window larger than the screen starts at
  // its top-left corner.
  const int keptX =
      std::max(usable.x + left, std::min(x, usable.x + usable.w - right - clientWidth_ * scale_));
  const int keptY =
      std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - clientHeight_ * scale_));
  if (keptX != x || keptY != y) SDL_SetWindowPosition(window_, keptX, keptY);
}

int SdlWindow::ToClient(int windowCoordinate) const {
  // Rounded towards minus infinity: the pixel just left of the window is in
  // block -1, not in block 0.
  const int block = windowCoordinate / scale_;
  return windowCoordinate < 0 && block * scale_ != windowCoordinate ? block - 1 : block;
}

int SdlWindow::DisplayIndex() const {
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0) LogSdlFailure("SDL_GetWindowDisplayIndex");
  return index;
}

}  // namespace korvel
