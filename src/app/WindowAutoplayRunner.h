#pragma once

#include <iosfwd>

#include "app/AutoplayReport.h"
#include "app/RunOptions.h"

namespace fb {

class AutoplayDrive;
class Engine;
class ScriptWindow;

/// Runs `--autoplay --in-window`: the autopilot plays the chosen level, or every level and then
/// the open world, in the game's window and in one game, as a player goes from level to level,
/// so what a scene load leaves behind in the window (textures, buffers, models) adds up. Prints
/// the headless runner's lines, and for each level `load …` (from asking for its scene to its
/// first frame drawn) and `after …` (the process's memory once back in the main menu).
class WindowAutoplayRunner {
 public:
  static constexpr int kDone = 0;
  /// A level lost, or no window, or content that fails its checks.
  static constexpr int kFailed = 1;

  WindowAutoplayRunner(std::ostream& out, ScriptWindow& window) : report_(out), window_(window) {}

  int run(const RunOptions& options);

 private:
  int play(Engine& engine, AutoplayDrive& drive, const RunOptions& options);
  void backToTheMenu(Engine& engine);

  AutoplayReport report_;
  ScriptWindow& window_;
};

}  // namespace fb
