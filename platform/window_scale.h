// How many screen pixels each client pixel takes: the whole client area is
// shown enlarged by a whole factor, so that every drawn pixel stays exactly
// as drawn and only grows. Chosen once at start from what the user said and
// what the desktop tells, and stepped at run time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace korvel {

constexpr int kSmallestScale = 1;
constexpr int kLargestScale = 3;
// The pixel density at which the client area shows unscaled.
constexpr double kUnscaledDpi = 96.0;

// The part of a display a window may take, in screen pixels.
struct ScreenArea {
  int width = 0;
  int height = 0;
};

// Everything the factor may come from, strongest first. Text values are as
// the user or the desktop wrote them; absent or empty means not given.
struct ScaleSources {
  std::optional<int> commandLine;            // --scale N, already checked
  std::optional<std::string> korvelScale;    // KORVEL_SCALE
  std::optional<std::string> remembered;     // the settings file's scale
  std::optional<std::string> gdkScale;       // GDK_SCALE
  std::optional<std::string> qtScaleFactor;  // QT_SCALE_FACTOR
  std::optional<double> displayDpi;          // as the display reports it
  std::optional<ScreenArea> screen;          // where the window opens
};

struct ScaleChoice {
  int factor = kSmallestScale;
  // Values that were given but could not be used, one line each, for
  // standard error.
  std::vector<std::string> notes;
};

// "1", "2" or "3"; anything else fails with a message that quotes it.
Result<int> ParseScaleFactor(std::string_view text);

// The command line, then KORVEL_SCALE, then the remembered factor, then the
// desktop: GDK_SCALE, else QT_SCALE_FACTOR, else the display's density, each
// rounded down. What the user asks for this run is taken as asked; what was
// remembered or guessed from the desktop never makes the window larger than
// the screen.
ScaleChoice ChooseScale(const ScaleSources& sources);

// The largest factor whose window fits the screen; at least the smallest.
int LargestScaleFitting(const ScreenArea& screen);

// One step up (+1) or down (-1) from the current factor, staying within the
// factors there are; a step up also stays within the screen when it is
// known. The current factor when there is no step to take.
int StepScale(int current, int step, const std::optional<ScreenArea>& screen);

}  // namespace korvel
