/*
 * Turns a mode choice into stored progress settings and the next menu panel. SelectMode stores the
 * mode and its scene, opens the garage for mode 3 or the level grid for the others, then shows as
 * many level buttons as the mode has.
 */
#include "frontend/ModeSelection.h"

#include "frontend/LevelSelection.h"
#include "frontend/MainMenuManager.h"
#include "frontend/Scenes.h"
#include "progress/DataController.h"

namespace fb {

ClassInfo ModeSelection::describe() {
  return ClassInfo("ModeSelection")
      .op("SelectMode", &ModeSelection::SelectMode)
      .op("PlayBtnClick", &ModeSelection::PlayBtnClick);
}

void ModeSelection::onFirstFrame() {
  mainMenuManager = MainMenuManager::instance();
}

void ModeSelection::SelectMode(int ModeNum) {
  LevelSelection* grid = levelSelection.get();
  if (!grid || ModeNum < 0 || static_cast<std::size_t>(ModeNum) >= grid->ModeLevels.size()) return;
  ModeLevelsLength = grid->ModeLevels[static_cast<std::size_t>(ModeNum)];
  // Stored before PlayBtnClick, because UnlockingLevel reads the mode back to choose levels and
  // stars.
  DataController::setLastSelectedGameMode(ModeNum);
  static constexpr Scenes kScenes[] = {Scenes::CityMode, Scenes::OffRoadMode, Scenes::SnowMode,
                                       Scenes::CityMode, Scenes::ParkingMode};
  DataController::setSceneToLoad(toString(kScenes[ModeNum]));
  if (ModeNum == 3) {
    if (MainMenuManager* menu = mainMenuManager.get()) {
      menu->ActivateFakeLoading();
      menu->OnclickBtn(MainMenuManager::Garage);
    }
  } else {
    PlayBtnClick();
  }
  // A mode with 10 levels shows buttons 0 to 9 and hides the rest.
  for (std::size_t i = 0; i < grid->button.size(); ++i) {
    if (GameObject* b = grid->button[i].get()) {
      b->setActive(static_cast<int>(i) < ModeLevelsLength);
    }
  }
}

void ModeSelection::PlayBtnClick() {
  if (LevelSelection* grid = levelSelection.get()) grid->UnlockingLevel();
  MainMenuManager* menu = mainMenuManager.get();
  if (!menu) return;
  // Hides the top panel and pushes the grid over it, so BackBtnClick can return to the one below.
  if (!menu->_canvas.empty() && menu->_canvas.back()) menu->_canvas.back()->setActive(false);
  menu->_canvas.emplace_back(menu->panel(MainMenuManager::LevelGrid));
  if (GameObject* grid = menu->panel(MainMenuManager::LevelGrid)) grid->setActive(true);
}

}  // namespace fb
