#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fb {

class Engine;

/// "Watch replay" on a level's end panels: the run just played, kept on the shelf, is shown by
/// the replay viewer, this program started again as `--watch FILE` (or the program
/// `$FAREBOX_VIEWER` names) in a window of the game's size. Meanwhile the game waits, hidden and
/// silent, and it comes back where it was once the viewer closes.
class ReplayWatching {
 public:
  struct Screen;
  /// `shelf` is where the window's replays are kept; `screen` says what the game's window is now.
  ReplayWatching(Engine& engine, std::filesystem::path shelf, std::function<Screen()> screen);
  ~ReplayWatching();
  ReplayWatching(const ReplayWatching&) = delete;
  ReplayWatching& operator=(const ReplayWatching&) = delete;

  /// The window the viewer opens: its size, or full screen.
  struct Screen {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
  };
  /// Starts the viewer on the selected level's last run; false (and a log line) when there is
  /// none or it cannot start. The end panels' buttons call it.
  bool watch();
  /// Whether the viewer is still open; once it has closed, false from then on.
  bool watching();

 private:
  void wireButtons();
  std::vector<std::string> arguments(const std::filesystem::path& file) const;

  Engine& engine_;
  std::filesystem::path shelf_;
  std::function<Screen()> screen_;
  pid_t viewer_ = -1;
};

}  // namespace fb
