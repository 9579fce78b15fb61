#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<fb::CommandLine> line = fb::CommandLine::parse(args, error);
  if (!line) {
    std::cerr << "farebox: " << error << "\n" << fb::CommandLine::usage();
    return fb::HeadlessRunner::kBadInput;
  }
  if (line->help) {
    std::cout << fb::CommandLine::usage();
    return fb::HeadlessRunner::kOk;
  }
  if (!line->headless) std::cout << "farebox: the game window is not built yet; running headless\n";
  fb::HeadlessRunner runner(std::cout);
  return runner.run(line->options);
}
