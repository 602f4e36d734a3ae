// Entry of the interactive program: the fonts, the application, the window.
#include <cstdio>

#include "app/application.h"
#include "platform/font_store.h"
#include "platform/sdl/sdl_host.h"

int main() {
  auto fonts = korvel::FontStore::Open();
  if (!fonts) {
    std::fprintf(stderr, "korvel-tessa: %s\n", fonts.error().c_str());
    return 1;
  }
  const auto application = korvel::CreateApplication();
  return korvel::RunSdlProgram(*application, *fonts.value());
}
