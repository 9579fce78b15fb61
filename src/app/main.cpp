/*
 * Parses the command line and hands the run to one runner, whose result becomes the exit code. The
 * modes are tested in turn and the first match returns, with play in the window as the last
 * resort. Where there is a window, it is declared before its runner, which holds a reference to
 * it.
 */
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayRunner.h"
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/ReplayRun.h"
#include "app/WatchRunner.h"
#include "app/WindowAutoplayRunner.h"
#include "app/WindowFrames.h"

int main(int argc, char** argv) {
  // Read before the arguments are parsed, so a time measured from it includes the parsing.
  const auto launched = std::chrono::steady_clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<fb::CommandLine> line = fb::CommandLine::parse(args, error);
  if (!line) {
    std::cerr << "farebox: " << error << "\n" << fb::CommandLine::usage();
    return fb::HeadlessRunner::kBadInput;
  }
  for (const std::string& note : line->notes) std::cerr << "farebox: " << note << "\n";
  if (line->help) {
    std::cout << fb::CommandLine::usage();
    return fb::HeadlessRunner::kOk;
  }
  // Must come before the plain autoplay test further down, which would also match and play without
  // a window.
  if (line->options.autoplay && line->options.autoplay->inWindow) {
    fb::WindowFrames window(line->window, ".");
    window.keepReplays(fb::ReplayRun::base(line->options), line->options.autoplay->shelf);
    fb::WindowAutoplayRunner autoplay(std::cout, window);
    return autoplay.run(line->options);
  }
  if (line->options.watch) {
    line->window.launched = launched;
    fb::WindowFrames window(line->window, ".");
    fb::WatchRunner watch(std::cout, window);
    return watch.run(line->options);
  }
  if (line->options.autoplay || line->options.replay) {
    fb::AutoplayRunner autoplay(std::cout);
    return autoplay.run(line->options);
  }
  if (line->headless) {
    fb::HeadlessRunner runner(std::cout);
    return runner.run(line->options);
  }
  line->window.launched = launched;
  fb::WindowFrames window(line->window, line->options.dataDir.value_or("."));
  // No shelf is given, so replays go beside the save.
  window.keepReplays(fb::ReplayRun::base(line->options), std::nullopt);
  fb::HeadlessRunner runner(std::cout, &window);
  return runner.run(line->options);
}
