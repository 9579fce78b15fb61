#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "window/WindowOptions.h"

namespace fb {

/// The `farebox` command line: flags in, run options out. Every flag is checked, so a typo is a
/// usage message rather than a run that silently does something else.
class CommandLine {
 public:
  /// `args` excludes the program name. nullopt with `error` set when a flag is unknown, lacks its
  /// value or has a bad one.
  static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
  static std::string usage();

  RunOptions options;
  /// How the window opens, when not headless.
  WindowOptions window;
  bool headless = false;
  bool help = false;
  /// What the line asks that the run does otherwise: a flag given twice, or one it ignores.
  /// One sentence each, for the player to read before the run starts.
  std::vector<std::string> notes;

 private:
  void take(const std::string& flag, const std::string& value, std::string& error);
  std::string takeNumber(const std::string& flag, const std::string& value);
  bool takeWindowSize(const std::string& value);
  AutoplayOptions& autoplayAsked();
  bool checkAutoplay(std::string& error);
  void noteRepeated(const std::string& flag, const std::string& value);
  void noteIgnored();

  /// The autopilot's own flags, wherever they stand on the line.
  std::optional<AutoplayOptions> autoplayTuned_;
  /// Every flag the line gave.
  std::set<std::string> given_;
};

}  // namespace fb
