#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "sdk/java/MemoryReading.h"

namespace fb {

// Declared, not included: the runners do not rebuild with the ads SDK's header.
enum class AdsProfile;

/// How `--autoplay` plays: the chosen level, or every level then the open world (`all`).
struct AutoplayOptions {
  bool all = false;
  /// Game seconds the open world is driven for (`--open-world-seconds`).
  double openWorldSeconds = 600.0;
  /// Game seconds after which a level not yet finished counts as lost.
  double limit = 900.0;
  /// The coins the fresh save of each level holds (`--coins`).
  int coins = 5000;
  /// How many times `all` plays its sweep in the one process (`--rounds`), for soaking; in the
  /// window the chosen level too is played that many times.
  int rounds = 1;
  /// Game seconds each level is driven for at most (`--level-seconds`): a level still playing
  /// then is `driven`, neither won nor lost. None plays each to its end (or `limit`).
  std::optional<double> levelSeconds;
  /// Plays in the game's window, one game for every level, rather than headless
  /// (`--in-window`).
  bool inWindow = false;
  /// Where the level's run is written as a replay (`--record`).
  std::optional<std::filesystem::path> record;
  /// Where each level's last and best runs are kept (`ReplayShelf`): the data folder's
  /// `replays/`, when `--data-dir` is given.
  std::optional<std::filesystem::path> shelf;
};

/// How a headless run is set up: where the save lives, what the player picked before the first
/// scene, how long and how finely game time runs, and the script that plays it.
struct RunOptions {
  /// Where the save store lives; none keeps it in memory.
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  std::optional<int> mode;
  std::optional<int> level;
  std::optional<int> bus;
  /// Game seconds to run; none runs until the script quits (10 s without a script).
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::uint64_t seed = 1;
  bool offline = false;
  std::optional<std::filesystem::path> script;
  /// Figures the Java side reports in place of this machine's (`--memory`).
  std::optional<MemoryReading> memory;
  /// The simulated ad network's profile (`--ads`); none takes the ad settings' one.
  std::optional<AdsProfile> ads;
  /// `--autoplay`: the autopilot plays, in place of a script.
  std::optional<AutoplayOptions> autoplay;
  /// A folder of level files (and buses.json) read in place of the shipped ones (`--content`).
  std::optional<std::filesystem::path> content;
  /// `--replay`: a recorded run played again, headless, in place of a script or the autopilot.
  std::optional<std::filesystem::path> replay;
  /// `--watch`: a recorded run played back in the window for a person to watch.
  std::optional<std::filesystem::path> watch;
};

}  // namespace fb
