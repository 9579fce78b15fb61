#pragma once

#include <filesystem>
#include <optional>

#include "replay/ReplayHeader.h"
#include "replay/ReplayRecorder.h"

namespace fb {

class Engine;

/// Records every level played in the window, from its scene's load to its complete or failed
/// panel (or the player leaving it), and keeps it on the shelf: the level's last run and, won
/// sooner than before, its best. Each drive starts its random numbers afresh and every window
/// frame is whole fixed steps, so `farebox --replay` plays the recording again the same.
class WindowReplays {
 public:
  /// `base` holds what the run's options say (the ad network's profile, the content's
  /// checksum); `shelf` is the folder the replays are kept in.
  WindowReplays(Engine& engine, const ReplayHeader& base, std::filesystem::path shelf);
  /// A level still being played is kept unfinished.
  ~WindowReplays();
  WindowReplays(const WindowReplays&) = delete;
  WindowReplays& operator=(const WindowReplays&) = delete;

  /// Just before each engine frame of `steps` fixed steps, and once it has run.
  void beforeFrame(int steps);
  void afterFrame();

 private:
  void loaded(const std::string& scene);
  void start();
  enum class Ending { Won, Failed, Left };
  void keep(Ending ending);

  Engine& engine_;
  ReplayHeader base_;
  std::filesystem::path shelf_;
  std::optional<ReplayRecorder> recorder_;
};

}  // namespace fb
