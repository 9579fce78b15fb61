/*
 * Reads the bus catalogue and one level file per driving scene, then finds a scene's levels by
 * name.
 */
#include "scenes/GameContent.h"

#include "platform/Log.h"
#include "scenes/GameScenes.h"

namespace fb {

const DrivingSceneSpec* GameContent::drivingScene(std::string_view name) const {
  for (const auto& s : drivingScenes) {
    if (s.scene == name) return &s;
  }
  return nullptr;
}

GameContent GameContent::load(const std::filesystem::path& dir, Log& log) {
  GameContent content{BusCatalog::load(dir / "buses.json", log), {}};
  for (const char* scene : GameScenes::kDrivingScenes) {
    std::filesystem::path file = dir / "levels" / (std::string(scene) + ".json");
    // The buses load first because the level loader needs their fewest seats.
    DrivingSceneSpec loaded = LevelCatalog::load(file, log, content.buses.fewestSeats());
    if (loaded.scene != scene) {
      if (!loaded.scene.empty()) {
        log.error(file.string() + ": field 'scene': names " + loaded.scene + ", expected " + scene);
      }
      // The spec takes the expected name even when the file gave another or none, so
      // drivingScene() still finds it.
      loaded.scene = scene;
    }
    content.drivingScenes.push_back(std::move(loaded));
  }
  return content;
}

std::filesystem::path GameContent::defaultDir() {
  return FAREBOX_DATA_DIR;
}

}  // namespace fb
