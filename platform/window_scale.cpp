// The choice of the window's scale factor and its steps.
#include "platform/window_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/expect.h"
#include "platform/surface.h"

namespace korvel {
namespace {

// An empty value counts as not given, so an empty variable passes to the next source without a
// note.
bool Given(const std::optional<std::string>& value) {
  return value.has_value() && !value->empty();
}

// A desktop's scale is a positive number, whole (GDK_SCALE) or not
// (QT_SCALE_FACTOR); it is rounded down, so a 1.5 desktop gets crisp pixels
// at 1 rather than blurred ones.
std::optional<int> DesktopFactor(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses trailing text such as "2x", infinities, NaN, zero and negatives; 0.5 passes here and
  // is clamped up to 1.
  if (error != std::errc() || stop != end || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return static_cast<int>(std::clamp(std::floor(value), 1.0, double{kLargestScale}));
}

std::optional<int> DensityFactor(double dpi) {
  if (!std::isfinite(dpi) || dpi <= 0) return std::nullopt;
  // For example, 192 dpi gives 2, 144 dpi gives 1 (1.5 rounded down), and 400 dpi gives 3 after
  // clamping.
  return static_cast<int>(std::clamp(std::floor(dpi / kUnscaledDpi), 1.0, double{kLargestScale}));
}

int WithinScreen(int factor, const std::optional<ScreenArea>& screen) {
  // Only ever lowers the factor, never raises it.
  return screen ? std::min(factor, LargestScaleFitting(*screen)) : factor;
}

}  // namespace

Result<int> ParseScaleFactor(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Any trailing character fails on stop != end, so "2 " and "2.5" are refused.
  if (text.empty() || error != std::errc() || stop != end || value < kSmallestScale ||
      value > kLargestScale) {
    return Result<int>::Fail("the scale is 1, 2 or 3, not \"" + std::string(text) + "\"");
  }
  return Result<int>::Ok(value);
}

ScaleChoice ChooseScale(const ScaleSources& sources) {
  ScaleChoice choice;
  // The command line and KORVEL_SCALE return without the screen bound, so what is asked for this
  // run may exceed the screen.
  if (sources.commandLine) {
    KORVEL_EXPECT(*sources.commandLine >= kSmallestScale && *sources.commandLine <= kLargestScale,
                  "the command line's scale is checked before it gets here");
    choice.factor = *sources.commandLine;
    return choice;
  }
  if (Given(sources.korvelScale)) {
    const Result<int> asked = ParseScaleFactor(*sources.korvelScale);
    if (asked) {
      choice.factor = asked.value();
      return choice;
    }
    // A bad value leaves a note and moves on to the next source rather than failing the start.
    choice.notes.push_back("KORVEL_SCALE ignored: " + asked.error());
  }
  if (Given(sources.remembered)) {
    const Result<int> remembered = ParseScaleFactor(*sources.remembered);
    if (remembered) {
      choice.factor = WithinScreen(remembered.value(), sources.screen);
      return choice;
    }
    choice.notes.push_back("the remembered scale ignored: " + remembered.error());
  }
  std::optional<int> desktop;
  if (Given(sources.gdkScale)) desktop = DesktopFactor(*sources.gdkScale);
  // A GDK_SCALE that does not parse lets QT_SCALE_FACTOR be tried, with no note.
  if (!desktop && Given(sources.qtScaleFactor)) desktop = DesktopFactor(*sources.qtScaleFactor);
  if (!desktop && sources.displayDpi) desktop = DensityFactor(*sources.displayDpi);
  choice.factor = WithinScreen(desktop.value_or(kSmallestScale), sources.screen);
  return choice;
}

int LargestScaleFitting(const ScreenArea& screen) {
  // The smaller of the two whole multiples decides, and a screen too small for even one still
  // gives 1.
  const int across = screen.width / kClientWidth;
  const int down = screen.height / kClientHeight;
  return std::clamp(std::min(across, down), kSmallestScale, kLargestScale);
}

int StepScale(int current, int step, const std::optional<ScreenArea>& screen) {
  const int next = current + step;
  // A step out of 1..3 is ignored, not clamped.
  if (next < kSmallestScale || next > kLargestScale) return current;
  // Only a step up checks the screen, so a step down is still taken when the current factor
  // already exceeds it.
  if (step > 0 && screen && next > LargestScaleFitting(*screen)) return current;
  return next;
}

}  // namespace korvel
