// Entry of the interactive program: the fonts, the application, the window.
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/application.h"
#include "platform/font_store.h"
#include "platform/sdl/sdl_host.h"
#include "platform/window_scale.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVEL_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVEL_LEAK_CHECKED 1
#endif

#ifdef KORVEL_LEAK_CHECKED
// The desktop libraries under the window keep some allocations until the
// process ends; only the program's own leaks are worth reporting.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n";
}
#endif

namespace {

// "--scale N" among the arguments: the window's scale factor for this run.
// Every other argument is left alone, as before.
korvel::Result<std::optional<int>> ScaleArgument(int argc, char** argv) {
  using Found = korvel::Result<std::optional<int>>;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) != "--scale") continue;
    if (i + 1 == argc) return Found::Fail("--scale needs a value: 1, 2 or 3");
    const korvel::Result<int> factor = korvel::ParseScaleFactor(argv[i + 1]);
    if (!factor) return Found::Fail("--scale: " + factor.error());
    return Found::Ok(factor.value());
  }
  return Found::Ok(std::nullopt);
}

}  // namespace

int main(int argc, char** argv) {
  const auto scale = ScaleArgument(argc, argv);
  if (!scale) {
    std::fprintf(stderr, "korvel-tessa: %s\n", scale.error().c_str());
    return 2;
  }
  auto fonts = korvel::FontStore::Open();
  if (!fonts) {
    std::fprintf(stderr, "korvel-tessa: %s\n", fonts.error().c_str());
    return 1;
  }
  const auto application = korvel::CreateApplication();
  return korvel::RunSdlProgram(*application, *fonts.value(), korvel::kInitialWindowTitle,
                               scale.value());
}
