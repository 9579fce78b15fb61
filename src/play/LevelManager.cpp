/*
 * Publishes the scene's level table on creation and switches on the root object of the chosen
 * level on the first frame. The mode selects an entry of `_levels` and the level index selects an
 * object in it; both come from ApplicationController.
 */
#include "play/LevelManager.h"

#include "engine/Published.h"
#include "progress/ApplicationController.h"

namespace fb {

ClassInfo LevelManager::describe() {
  return ClassInfo("LevelManager");
}

LevelManager* LevelManager::instance() {
  return published<LevelManager>().get();
}

void LevelManager::onCreate() {
  published<LevelManager>().publish(this);
}

const Levels* LevelManager::levelsOf(int mode) const {
  if (mode < 0 || static_cast<std::size_t>(mode) >= _levels.size()) return nullptr;
  const Levels& levels = _levels[static_cast<std::size_t>(mode)];
  return levels.levels.empty() ? nullptr : &levels;
}

int LevelManager::checkedLevel(const Levels& levels) const {
  // A reference, so the fallback below is written back: with 5 complete levels, a SelectedLevel of
  // 7 becomes 0 for later readers too.
  int& level = ApplicationController::SelectedLevel();
  if (!levels.hasLevel(level)) {
    Engine::current().log().error("SelectedLevel holds " + std::to_string(level) +
                                  ", outside the " + std::to_string(levels.levels.size()) +
                                  " levels of " + levels.ModeName + ": playing level 0");
    level = 0;
  }
  return level;
}

void LevelManager::onFirstFrame() {
  int mode = ApplicationController::SelectedGameMode();
  if (!isLevelPlayMode(mode)) return;
  const Levels* levels = levelsOf(mode);
  if (!levels) return;  // the level controller reports it and drives freely
  int level = checkedLevel(*levels);
  // Index 0 is valid even after the fallback, because `levelsOf` returns nullptr for an empty
  // `levels` list.
  if (GameObject* root = levels->levels[static_cast<std::size_t>(level)].get())
    root->setActive(true);
}

}  // namespace fb
