// Entry of the interactive program: the fonts, the application, the window.
#include <cstdio>

#include "app/application.h"
#include "platform/font_store.h"
#include "platform/sdl/sdl_host.h"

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

int main() {
  auto fonts = korvel::FontStore::Open();
  if (!fonts) {
    std::fprintf(stderr, "korvel-tessa: %s\n", fonts.error().c_str());
    return 1;
  }
  const auto application = korvel::CreateApplication();
  return korvel::RunSdlProgram(*application, *fonts.value(), korvel::kInitialWindowTitle);
}
