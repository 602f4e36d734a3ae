// Runs the application headless from a script; see platform/headless/replay_tool.h.
#include <iostream>
#include <string>
#include <vector>

#include "platform/headless/replay_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return korvel::RunReplayTool(arguments, std::cin, std::cout, std::cerr);
}
