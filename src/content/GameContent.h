#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/BusCatalog.h"
#include "content/LevelCatalog.h"
#include "content/PlayerTexts.h"
#include "vehicle/ComfortLimits.h"

namespace fb {

class Log;

/// Everything the scenes are built from: the buses and each driving scene's levels, read once
/// at start from the content folder.
struct GameContent {
  /// The driving scenes, each with a level file of its name.
  static constexpr const char* kDrivingScenes[] = {"CityMode", "OffRoadMode", "SnowMode",
                                                   "ParkingMode"};

  BusCatalog buses;
  std::vector<DrivingSceneSpec> drivingScenes;
  PlayerTexts texts;
  /// How hard a bus may brake, start and turn before its passengers call it harsh.
  ComfortLimits comfort;
  /// Level files whose `scene` names another scene.
  int misnamed = 0;

  /// The error lines the files gave, with the scene names that did not match.
  int errors() const;

  /// The level file of a driving scene, or nullptr.
  const DrivingSceneSpec* drivingScene(std::string_view name) const;

  /// Reads "buses.json", "levels/<Scene>.json" for every driving scene, "comfort.json" and the
  /// player's texts of "ui/" from `dir`.
  static GameContent load(const std::filesystem::path& dir, Log& log);
  /// As `load`, but each file that `dir` holds is read from there: a level file from
  /// `dir/levels/<Scene>.json` or else `dir/<Scene>.json`, `dir/buses.json` and
  /// `dir/comfort.json`; the others,
  /// and the player's texts, from the shipped content.
  static GameContent loadOver(const std::filesystem::path& dir, Log& log);
  /// The shipped content, with the files `over` holds read from there in their place
  /// (`--content`): `loadOver(*over)` when given, else `load(defaultDir())`.
  static GameContent loadFor(const std::optional<std::filesystem::path>& over, Log& log);
  /// The content folder of this build (the repository's data folder).
  static std::filesystem::path defaultDir();

 private:
  static GameContent read(const std::filesystem::path& buses,
                          const std::function<std::filesystem::path(const std::string&)>& levels,
                          Log& log);
};

}  // namespace fb
