/*
 * Turns the stored mode and level selection into an index or a spec: `of` asks `in` about each
 * mode and takes the first match.
 */
#include "scenes/LevelChoice.h"

#include "content/LevelCatalog.h"
#include "play/LevelManager.h"
#include "progress/ApplicationController.h"

namespace fb {

std::optional<std::size_t> LevelChoice::in(const ModeSpec& mode) {
  int selected = ApplicationController::SelectedGameMode();
  if (!LevelManager::isLevelPlayMode(selected) || selected != mode.mode || mode.levels.empty()) {
    return std::nullopt;
  }
  int level = ApplicationController::SelectedLevel();
  // With 5 levels, 4 stays 4, while 5 and -1 both give 0.
  bool inRange = level >= 0 && static_cast<std::size_t>(level) < mode.levels.size();
  return inRange ? static_cast<std::size_t>(level) : 0;
}

const LevelSpec* LevelChoice::of(const DrivingSceneSpec& scene) {
  for (const ModeSpec& mode : scene.modes) {
    if (std::optional<std::size_t> level = in(mode)) return &mode.levels[*level];
  }
  return nullptr;
}

}  // namespace fb
