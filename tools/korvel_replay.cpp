// Runs the application headless from a script; see platform/headless/replay_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/headless/replay_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The tool gets a factory that builds the application in the language it asks for, plus the
  // initial window title; its result is the exit status.
  const korvel::ReplayProgram program{
      [](korvel::Language language) { return korvel::CreateApplication({language}); },
      std::string(korvel::kInitialWindowTitle)};
  return korvel::RunReplayTool(program, arguments, std::cin, std::cout, std::cerr);
}
