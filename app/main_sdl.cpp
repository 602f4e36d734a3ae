// Entry of the interactive program: the command line, the fonts, the
// application, the window.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/program_icon.h"
#include "app/start_options.h"
#include "platform/font_store.h"
#include "platform/sdl/sdl_host.h"
#include "platform/start_file.h"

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

int main(int argc, char** argv) {
  // --help and --version answer before anything needs a display or fonts.
  korvel::StartOptions options;
  if (const auto exitNow = korvel::ReadStartOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                    options, std::cout, std::cerr)) {
    return *exitNow;
  }
  auto fonts = korvel::FontStore::Open();
  if (!fonts) {
    std::fprintf(stderr, "korvel-tessa: %s\n", fonts.error().c_str());
    return 1;
  }
  korvel::ApplicationStart start{options.language, std::nullopt};
  if (options.picture) start.firstPicture = korvel::ChooseStartFile(*options.picture, std::cerr);
  const auto application = korvel::CreateApplication(start);
  const korvel::SdlWindowLook look{
      std::string(korvel::kInitialWindowTitle), std::string(korvel::kDesktopName),
      korvel::RenderIcon(korvel::ProgramIcon(), korvel::kWindowIconSize), options.scale};
  return korvel::RunSdlProgram(*application, *fonts.value(), look);
}
