#pragma once

#include <iosfwd>
#include <string>

#include "app/RunOptions.h"

namespace fb {

class ReplayBar;
class ReplayCameras;
class ReplayViewer;
class WindowFrames;
struct LogLine;

/// Runs `--watch FILE`: the recorded run played back in the window, on a fresh game with its
/// save in memory, for a person to watch (`ReplayViewer`), through the viewer's cameras
/// (`ReplayCameras`) with its bar of controls (`ReplayBar`) and keys: Space pauses, 1-4 pick
/// the speed, Left and Right seek 10 s, C changes the camera, A and D turn the orbit, Esc
/// exits. Nothing pressed drives the bus or clicks the game's buttons: the tape alone does.
class WatchRunner {
 public:
  static constexpr int kDone = 0;
  /// No window opened.
  static constexpr int kNoWindow = 1;
  /// A file that cannot be played, a bad script or content that fails its checks.
  static constexpr int kBadInput = 2;

  WatchRunner(std::ostream& out, WindowFrames& window) : out_(out), window_(window) {}

  int run(const RunOptions& given);

 private:
  /// The keys the viewer takes: all but F11 and F12, which stay the window's.
  bool key(const std::string& name, bool down, ReplayViewer& viewer, ReplayBar& bar,
           ReplayCameras& cameras);
  void print(const LogLine& line);

  std::ostream& out_;
  WindowFrames& window_;
  /// The orbit's keys held: -1 left, 1 right.
  float turning_ = 0.0f;
  /// Wall seconds watched, the script's clock (the game's stands still while paused).
  double watched_ = 0.0;
};

}  // namespace fb
