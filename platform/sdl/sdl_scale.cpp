// Where the window's scale factor comes from and where it is kept.
#include "platform/sdl/sdl_scale.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings_file.h"
#include "platform/window_scale.h"

namespace korvel {
namespace {

constexpr const char* kScaleKey = "scale";

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> SettingsPath() {
  return SettingsFilePath(EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME"));
}

void Note(const std::string& text) {
  std::fprintf(stderr, "korvel-tessa: %s\n", text.c_str());
}

// The settings as the file holds them; a file that cannot be used is noted
// and counts as empty.
Settings ReadSettingsOrNone(const std::filesystem::path& path) {
  Result<Settings> read = ReadSettingsFile(path);
  if (read) return std::move(read.value());
  Note("the settings file " + path.string() + " is ignored: " + read.error());
  return Settings();
}

std::optional<ScreenArea> UsableArea(int display) {
  SDL_Rect area;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return std::nullopt;
  return ScreenArea{area.w, area.h};
}

// The display's density; SDL says none for many virtual and some real
// displays, and then the desktop's variables or 1 decide.
std::optional<double> Density(int display) {
  float diagonal = 0;
  float across = 0;
  float down = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, &across, &down) != 0) return std::nullopt;
  return std::min(across, down);
}

void RememberScale(int factor) {
  const std::optional<std::filesystem::path> path = SettingsPath();
  if (!path) {
    Note("the scale is not remembered: neither XDG_CONFIG_HOME nor HOME is set");
    return;
  }
  // The other keys of a sound file stay as they are. A file that cannot be
  // used is set aside rather than overwritten, for whoever wrote it.
  Settings settings;
  Result<Settings> read = ReadSettingsFile(*path);
  if (read) {
    settings = std::move(read.value());
  } else {
    const std::filesystem::path aside = path->string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(*path, aside, error);
    Note("the settings file " + path->string() + " is replaced: " + read.error() +
         (error ? "" : "; the old one is kept as " + aside.string()));
  }
  settings.Set(kScaleKey, std::to_string(factor));
  const Result<void> written = WriteSettingsFile(*path, settings);
  if (!written) Note("the scale is not remembered: " + written.error());
}

// +1 for Ctrl + plus, -1 for Ctrl + minus, 0 for any other key.
int ScaleStepOfKey(const SDL_Keysym& keysym) {
  if ((keysym.mod & KMOD_CTRL) == 0) return 0;
  switch (keysym.sym) {
    case SDLK_PLUS:
    case SDLK_EQUALS:  // the plus key of a US keyboard
    case SDLK_KP_PLUS:
      return +1;
    case SDLK_SEMICOLON:  // with Shift, the plus key of a Japanese keyboard
      return (keysym.mod & KMOD_SHIFT) != 0 ? +1 : 0;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

int ChooseStartingScale(std::optional<int> commandLine) {
  ScaleSources sources;
  sources.commandLine = commandLine;
  sources.korvelScale = EnvironmentValue("KORVEL_SCALE");
  if (const auto path = SettingsPath()) {
    sources.remembered = ReadSettingsOrNone(*path).Get(kScaleKey);
  }
  sources.gdkScale = EnvironmentValue("GDK_SCALE");
  sources.qtScaleFactor = EnvironmentValue("QT_SCALE_FACTOR");
  // The window opens on the first display unless the window manager says
  // otherwise.
  sources.displayDpi = Density(0);
  sources.screen = UsableArea(0);
  const ScaleChoice choice = ChooseScale(sources);
  for (const std::string& note : choice.notes) Note(note);
  return choice.factor;
}

bool HandleScaleKey(const SDL_Event& event, SdlWindow& window, const Surface& surface) {
  if (event.type != SDL_KEYDOWN) return false;
  const int step = ScaleStepOfKey(event.key.keysym);
  if (step == 0) return false;
  // A held key steps once: each step resizes the whole window.
  if (event.key.repeat != 0) return true;
  const int factor = StepScale(window.Scale(), step, UsableArea(window.DisplayIndex()));
  if (factor == window.Scale()) return true;
  window.SetScale(factor);
  window.Present(surface);
  RememberScale(factor);
  return true;
}

}  // namespace korvel
