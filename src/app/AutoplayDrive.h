#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayReport.h"
#include "app/RunOptions.h"
#include "autopilot/Autopilot.h"

namespace fb {

class Engine;
class GameContent;
class ReplayRecorder;
struct ReplayFile;

/// One level played by the autopilot on a running game: the coins set and the choices made as
/// the menu would, the driving scene loaded, then the autopilot's look at the screen before
/// every frame until the level is won or lost, or its time runs out. Both runners play levels
/// through it, headless and in the window; how a frame is run is theirs.
class AutoplayDrive {
 public:
  static constexpr int kOpenWorldMode = 3;
  /// One frame of the game; false when no more can run (the window was closed).
  using Frame = std::function<bool()>;
  /// One frame of so many fixed steps of game time; false when no more can run.
  using StepsFrame = std::function<bool(int steps)>;

  /// The engine, content and report must outlive the drive.
  AutoplayDrive(Engine& engine, const GameContent& content, const RunOptions& options,
                AutoplayReport& report)
      : engine_(engine), content_(content), options_(options), report_(report) {}

  /// With a recorder, every frame's inputs go onto it as they are played.
  AutoplayResult play(int mode, int level, const Frame& frame, ReplayRecorder* recorder = nullptr);
  /// The recorded run played again in place of the autopilot, its level ending as the
  /// autopilot saw it end: on the first frame the complete or failed panel is up before.
  AutoplayResult replay(const ReplayFile& file, const StepsFrame& frame);

  /// The level's scene loaded (again) as `replay` starts it: the coins set, the choices made.
  /// Loaded again in the same engine, it plays the same as in a fresh game.
  void load(int mode, int level);

  /// What `--autoplay` plays, as (mode, level): the chosen level, or with `all` every level of
  /// City, OffRoad, Snow and Parking in turn and then the open world.
  static std::vector<std::pair<int, int>> plan(const RunOptions& options);

 private:
  /// The coins, the choices and the game's services in place; the scene to load.
  std::string prepare(int mode, int level);
  /// How the level ended, into its result.
  void end(Autopilot::Outcome outcome, bool open, AutoplayResult& result) const;
  void setCoins() const;
  void select(int mode, int level) const;
  /// Game seconds a level (or the open world) is played for at most.
  double limitOf(int mode) const;

  Engine& engine_;
  const GameContent& content_;
  const RunOptions& options_;
  AutoplayReport& report_;
};

}  // namespace fb
