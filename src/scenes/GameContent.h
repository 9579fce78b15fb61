#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "scenes/BusCatalog.h"
#include "scenes/LevelCatalog.h"

namespace fb {

class Log;

/// Everything the scenes are built from: the buses and each driving scene's levels, read once
/// at start from the content folder.
struct GameContent {
  BusCatalog buses;
  std::vector<DrivingSceneSpec> drivingScenes;

  /// The level file of a driving scene, or nullptr.
  const DrivingSceneSpec* drivingScene(std::string_view name) const;

  /// Reads "buses.json" and "levels/<Scene>.json" for every driving scene from `dir`.
  static GameContent load(const std::filesystem::path& dir, Log& log);
  /// The content folder of this build (the repository's data folder).
  static std::filesystem::path defaultDir();
};

}  // namespace fb
